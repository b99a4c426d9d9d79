// Collecting the changed rectangles of a frame and showing only them.
#include "graphics/ScreenUpdates.h"

#include <algorithm>
#include <atomic>
#include <chrono>

// Gathers the areas drawn on a screen into a small table and, once a frame, hands them to SDL.
// blitToScreen and fillOnScreen pass each area to note(), which forwards it to the active set if
// that set's screen is the target. add() clips the area, stores it and lets settle() merge it with
// its neighbours. present() then shows either the table or the whole screen and empties the table
// for the next frame. The active pointer is shared by all sets, and each set remembers the one it
// displaced.
ScreenUpdates* ScreenUpdates::active = nullptr;

namespace {

constexpr int PERCENT = 100;

std::atomic<std::uint64_t> presentMicroseconds{0};

long
areaOf(const SDL_Rect& rect)
{
    return static_cast<long>(rect.w) * static_cast<long>(rect.h);
}

SDL_Rect
unionOf(const SDL_Rect& a, const SDL_Rect& b)
{
    const int left = std::min<int>(a.x, b.x);
    const int top = std::min<int>(a.y, b.y);
    const int right = std::max(a.x + a.w, b.x + b.w);
    const int bottom = std::max(a.y + a.h, b.y + b.h);
    return SDL_Rect{static_cast<Sint16>(left), static_cast<Sint16>(top), static_cast<Uint16>(right - left),
                    static_cast<Uint16>(bottom - top)};
}

// Two rectangles are worth one when their bounding box covers no more than the
// two of them do apart: the pixels it adds are no more than those they share.
// Rectangles that only touch along an edge merge too.
bool
overlapsHeavily(const SDL_Rect& a, const SDL_Rect& b)
{
    // Two 10x10 squares 5 pixels apart along one axis merge, since the box is 150 against 200.
    // Shifted by 5 on both axes they stay apart, at 225 against 200.
    return areaOf(unionOf(a, b)) <= areaOf(a) + areaOf(b);
}

} // namespace

ScreenUpdates::~ScreenUpdates()
{
    // Otherwise active would keep pointing at a set destroyed while recording.
    stopRecording();
}

void
ScreenUpdates::startRecording(SDL_Surface* target)
{
    // A restart must keep the first previous: saving active again would make the set its own
    // predecessor, and stopping would leave it active.
    if (!recording) {
        previous = active;
    }
    active = this;
    recording = true;
    screen = target;
    clear();
}

void
ScreenUpdates::stopRecording()
{
    if (!recording) {
        return;
    }
    if (active == this) {
        active = previous;
    }
    previous = nullptr;
    recording = false;
}

void
ScreenUpdates::add(const SDL_Rect& area)
{
    if (screen == nullptr || wholeScreen) {
        return;
    }
    // SDL_UpdateRects does no clipping itself, so each stored rectangle must already lie within
    // the screen.
    const int left = std::max<int>(area.x, 0);
    const int top = std::max<int>(area.y, 0);
    const int right = std::min(area.x + area.w, screen->w);
    const int bottom = std::min(area.y + area.h, screen->h);
    if (right <= left || bottom <= top) {
        return;
    }
    if (count == CAPACITY) {
        wholeScreen = true;
        return;
    }
    rects[static_cast<std::size_t>(count)] = SDL_Rect{static_cast<Sint16>(left), static_cast<Sint16>(top),
                                                      static_cast<Uint16>(right - left),
                                                      static_cast<Uint16>(bottom - top)};
    coveredArea += areaOf(rects[static_cast<std::size_t>(count)]);
    ++count;
    settle(count - 1);
    const long screenArea = static_cast<long>(screen->w) * static_cast<long>(screen->h);
    // Multiplying both sides avoids a rounded division. On an 800x600 screen the limit is 288,000
    // pixels, and exactly that much still goes out as rectangles.
    if (coveredArea * PERCENT > screenArea * WHOLE_SCREEN_PERCENT) {
        wholeScreen = true;
    }
}

void
ScreenUpdates::settle(int index)
{
    bool merged = true;
    // The scan starts over after each merge, because the grown rectangle may now overlap one
    // already passed over. Each merge removes an entry, so the loop ends.
    while (merged) {
        merged = false;
        for (int other = 0; other < count; ++other) {
            SDL_Rect& grown = rects[static_cast<std::size_t>(index)];
            const SDL_Rect& candidate = rects[static_cast<std::size_t>(other)];
            if (other == index || !overlapsHeavily(grown, candidate)) {
                continue;
            }
            // Copied before the table changes, since grown and candidate refer to entries in it.
            const SDL_Rect both = unionOf(grown, candidate);
            coveredArea += areaOf(both) - areaOf(grown) - areaOf(candidate);
            grown = both;
            // The last rectangle moves into the freed place; follow it if it is ours.
            const bool movingOurs = index == count - 1;
            removeAt(other);
            if (movingOurs) {
                index = other;
            }
            merged = true;
            break;
        }
    }
}

void
ScreenUpdates::removeAt(int index)
{
    rects[static_cast<std::size_t>(index)] = rects[static_cast<std::size_t>(count - 1)];
    --count;
}

void
ScreenUpdates::present()
{
    const auto start = std::chrono::steady_clock::now();
    if (screen != nullptr) {
        // A double-buffered screen can only be shown whole.
        if (wholeScreen || (count > 0 && (screen->flags & SDL_DOUBLEBUF) != 0)) {
            SDL_Flip(screen);
        } else if (count > 0) {
            SDL_UpdateRects(screen, count, rects.data());
        }
    }
    clear();
    const auto spent = std::chrono::steady_clock::now() - start;
    presentMicroseconds += static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(spent).count());
}

std::uint64_t
ScreenUpdates::getPresentMicroseconds()
{
    return presentMicroseconds.load();
}

void
ScreenUpdates::clear()
{
    count = 0;
    coveredArea = 0;
    wholeScreen = false;
}

void
ScreenUpdates::note(SDL_Surface* target, const SDL_Rect& area)
{
    if (active != nullptr && active->screen == target && target != nullptr) {
        active->add(area);
    }
}

int
blitToScreen(SDL_Surface* image, SDL_Rect* source, SDL_Surface* target, SDL_Rect* destination)
{
    if (image != nullptr && target != nullptr) {
        SDL_Rect area{0, 0, static_cast<Uint16>(image->w), static_cast<Uint16>(image->h)};
        if (source != nullptr) {
            area.w = source->w;
            area.h = source->h;
        }
        if (destination != nullptr) {
            area.x = destination->x;
            area.y = destination->y;
        }
        // Noted before the blit, because SDL overwrites destination with the clipped rectangle.
        ScreenUpdates::note(target, area);
    }
    return SDL_BlitSurface(image, source, target, destination);
}

int
fillOnScreen(SDL_Surface* target, SDL_Rect* area, Uint32 pixel)
{
    if (target != nullptr) {
        const SDL_Rect whole{0, 0, static_cast<Uint16>(target->w), static_cast<Uint16>(target->h)};
        ScreenUpdates::note(target, area != nullptr ? *area : whole);
    }
    return SDL_FillRect(target, area, pixel);
}
