// What an X server shows on its whole root window, read back pixel by pixel.
#pragma once

#include <vector>

// Kept apart from the game's headers: the X headers' names clash with the game's.
class RootCapture final {
public:
    // Connects to the X server DISPLAY names.
    RootCapture();
    ~RootCapture();
    RootCapture(const RootCapture&) = delete;
    RootCapture& operator=(const RootCapture&) = delete;

    bool isOpen() const { return display != nullptr; }
    // Every pixel of the root window, row by row; empty when it cannot be read.
    std::vector<unsigned long> take() const;
    // The root window's width in pixels (0 without a display).
    int getWidth() const;

private:
    void* display;
};
