// The drifting hazards side by side: each enters from a random edge point, crosses
// in a straight line at a random speed and strikes the ship it touches. Frames are
// those of the sector's hazard animation file.
#pragma once

#include "content/FrameRange.h"
#include "content/frames/AsteroidFrames.h"
#include "content/frames/CometFrames.h"
#include "content/frames/EmpMineFrames.h"

// One drifter's numbers.
struct DrifterStats {
    // Frames shown while in play; an asteroid shows one of them, a comet plays them all.
    FrameRange flight{0, 0};
    FrameRange blast{0, 0};
    int damage = 0;
    // Each crossing's speed is slowest + randomBelow(spread) px/s; with no spread it is
    // always the slowest, and nothing is drawn for it.
    int slowestPxPerS = 0;
    int speedSpreadPxPerS = 0;
};

namespace drifters {

constexpr DrifterStats ASTEROID{frames::asteroid::ROCK, frames::asteroid::BLAST, 25, 100, 200};
constexpr DrifterStats COMET{frames::comet::COMET, frames::comet::BLAST, 20, 200, 300};
constexpr DrifterStats EMP_MINE{frames::emp_mine::MINE, frames::emp_mine::BLAST, 15, 20, 0};

} // namespace drifters
