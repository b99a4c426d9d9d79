// Frames of "Data/Ships/Onslaught/Onslaught.dat".
#pragma once

#include "content/FrameRange.h"

namespace frames::onslaught {

constexpr FrameRange IDLE = singleFrame(1);
// No break-up of its own: the hull stays while the bursts go off, so the idle
// frame's delay is the whole death and sets how many bursts start.
constexpr FrameRange DEATH = IDLE;
constexpr FrameRange THRUST{2, 3};
constexpr int HEALTH_FILL = 4;
constexpr int HEALTH_BAR = 5;
constexpr FrameRange DEVASTATION_MISSILE{6, 7};
constexpr FrameRange DEVASTATION_MISSILE_BLAST{8, 11};
constexpr FrameRange TRACKER = singleFrame(12);
// The marking hit.
constexpr FrameRange TRACKER_BLAST{13, 18};
// The three bursts a death picks from at random, in the order of the pick.
constexpr FrameRange DEATH_BURST_A{19, 22};
constexpr FrameRange DEATH_BURST_B = DEVASTATION_MISSILE_BLAST;
constexpr FrameRange DEATH_BURST_C{23, 25};
constexpr int FRAME_COUNT = 25;

} // namespace frames::onslaught
