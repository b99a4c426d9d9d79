// The parts of the screen changed since they were last shown, and showing just those.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>

// While a set of updates is recording, every blit and fill onto its screen made
// through blitToScreen / fillOnScreen notes its rectangle here. present() then
// hands the window only those rectangles instead of the whole picture: under a
// display without a graphics card, showing the whole window costs many times more
// than drawing a frame. Rectangles that overlap heavily are merged; past a share of
// the screen, or past the table's capacity, the whole window is shown instead.
// Nothing here allocates.
class ScreenUpdates final {
public:
    static constexpr int CAPACITY = 256;
    // Once the noted rectangles cover more than this share of the screen, one update
    // of the whole window is cheaper than many small ones.
    static constexpr int WHOLE_SCREEN_PERCENT = 60;

    ScreenUpdates() = default;
    ScreenUpdates(const ScreenUpdates&) = delete;
    ScreenUpdates& operator=(const ScreenUpdates&) = delete;
    ~ScreenUpdates();

    // Starts noting what is drawn onto screen (forgetting anything noted before) and
    // makes this the set that blitToScreen and fillOnScreen report to; the set
    // recording before goes back to recording when this one stops.
    void startRecording(SDL_Surface* screen);
    void stopRecording();
    bool isRecording() const { return recording; }
    // Makes screen the one that add() notes rectangles of and present() shows, without
    // noting what is drawn: for a caller that knows itself what it changed.
    void setScreen(SDL_Surface* target) { screen = target; }

    // Notes area, clipped to the screen; an area wholly off the screen is ignored.
    void add(const SDL_Rect& area);
    // The next present() shows the whole window.
    void addWholeScreen() { wholeScreen = true; }

    // Shows what was noted since the last present and forgets it; with nothing noted,
    // shows nothing.
    void present();
    void clear();

    bool isWholeScreen() const { return wholeScreen; }
    int getCount() const { return count; }
    const SDL_Rect& getRect(int index) const { return rects[static_cast<std::size_t>(index)]; }

    // Reports a change of target's pixels to the set recording for target, if any.
    static void note(SDL_Surface* target, const SDL_Rect& area);
    // Microseconds spent handing frames to the window by every set since the
    // program started, for the benchmark.
    static std::uint64_t getPresentMicroseconds();

private:
    // Merges the rectangle at index with every other it overlaps heavily, until none does.
    void settle(int index);
    void removeAt(int index);
    void addCoveredArea(const SDL_Rect& area);

    SDL_Surface* screen = nullptr;
    bool recording = false;
    ScreenUpdates* previous = nullptr;
    std::array<SDL_Rect, CAPACITY> rects{};
    int count = 0;
    bool wholeScreen = false;
    // The sum of the kept rectangles' areas: overlaps are counted twice, which errs
    // toward showing the whole window.
    long coveredArea = 0;

    static ScreenUpdates* active;
};

// SDL_BlitSurface onto target, noting the area it covers for the recording updates.
int blitToScreen(SDL_Surface* image, SDL_Rect* source, SDL_Surface* target, SDL_Rect* destination);
// SDL_FillRect of area (the whole surface when null), noted likewise.
int fillOnScreen(SDL_Surface* target, SDL_Rect* area, Uint32 pixel);
