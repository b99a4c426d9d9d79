// Turning frames by whole degrees with bilinear smoothing, without a rim of the key colour.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "graphics/PixelRuns.h"

// The size of a frame turned by angleDeg: the frame's own size at 0 degrees, else
// the box around the turned frame measured from its whole-pixel half sides, as
// hit boxes have always been measured.
struct TurnedSize {
    int width = 0;
    int height = 0;
};
TurnedSize turnedSize(int width, int height, int angleDeg);
// The largest turned size of a width x height frame at any angle, in either direction.
int largestTurnedSide(int width, int height);

// Turns frames into PixelRuns. A keyed frame's key pixels count as transparent black
// while smoothing, so colours never bleed toward the key; a turned pixel is drawn,
// at its own colour, where at least half of it is covered. An unkeyed frame is drawn
// whole, black beyond its turned corners. Needs 32-bit frames with a byte to spare.
// The work buffers are sized once, so turning allocates nothing.
class SmoothRotation final {
public:
    // Whether turn can turn frame to size (its turned size at some angle): a 32-bit
    // frame with a byte to spare, no wider turned than the runs can hold.
    static bool canTurn(const SDL_Surface* frame, const TurnedSize& size);

    // Makes room for frames whose turned copies are at most maxSide on a side.
    void reserve(int maxSide);

    // Writes frame turned counter-clockwise by angleDeg (0-359) into out, which must
    // hold PixelRuns::maxWordCount of the turned size. keyPixel is the frame's key in
    // its format, ignored unless keyed. Empty when the frame cannot be turned.
    PixelRuns turn(const SDL_Surface* frame, bool keyed, Uint32 keyPixel, int angleDeg, std::uint32_t* out);

private:
    std::vector<std::uint32_t> rowPixels;
    std::vector<std::uint8_t> rowDrawn;
};
