// SDL rectangles from int positions and sizes.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <limits>

namespace rects {

// SDL rectangles hold 16-bit corners; far-off positions are pinned rather than
// wrapped around onto the screen.
inline Sint16 toCorner(int value)
{
    return static_cast<Sint16>(
        std::clamp(value, int{std::numeric_limits<Sint16>::min()}, int{std::numeric_limits<Sint16>::max()}));
}

// A side below 0 is empty; one past the 16-bit range is pinned to it.
inline Uint16 toExtent(int value)
{
    return static_cast<Uint16>(std::clamp(value, 0, int{std::numeric_limits<Uint16>::max()}));
}

// The rectangle with its top-left corner at (left, top), pinned as above.
inline SDL_Rect screenRect(int left, int top, int width, int height)
{
    return SDL_Rect{toCorner(left), toCorner(top), toExtent(width), toExtent(height)};
}

} // namespace rects
