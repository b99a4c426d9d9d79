// The integer rectangle behind every collision test of the game.
#pragma once

#include <cstdint>

class Box final {
public:
    Box() = default;

    void setPosition(int newX, int newY);
    void setSize(int newW, int newH);
    int getX() const { return x; }
    int getY() const { return y; }
    int getW() const { return w; }
    int getH() const { return h; }

    // Inclusive test: boxes whose edges only touch count as overlapping.
    bool intersects(const Box& other) const;

private:
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t w = 0;
    std::int32_t h = 0;
};
