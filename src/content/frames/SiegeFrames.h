// Frames of "Data/Ships/Siege/Siege.dat".
#pragma once

#include "content/FrameRange.h"

namespace frames::siege {

// No break-up of its own: the hull stays while the bursts go off, so the idle
// frame's delay is the whole death and sets how many bursts start.
constexpr FrameRange IDLE = singleFrame(1);
constexpr FrameRange DEATH = IDLE;
constexpr FrameRange THRUST{2, 5};
constexpr int HEALTH_FILL = 6;
constexpr int HEALTH_BAR = 7;
constexpr FrameRange SIEGE_MISSILE{8, 9};
constexpr FrameRange SIEGE_MISSILE_BLAST{10, 12};
constexpr FrameRange ANNIHILATOR_BEAM{13, 15};
constexpr FrameRange ANNIHILATOR_BEAM_BLAST{16, 20};
constexpr FrameRange DEATH_BURST = ANNIHILATOR_BEAM_BLAST;
// Idle and thrust while the Annihilator charges; reaching the last frame ends the pose.
constexpr FrameRange CHARGE_POSE{21, 41};
constexpr FrameRange SPLIT_MINE_LARGE{42, 43};
constexpr FrameRange SPLIT_MINE_SMALL{44, 45};
// Both sizes of mine.
constexpr FrameRange SPLIT_MINE_BLAST{46, 49};
constexpr int FRAME_COUNT = 49;

} // namespace frames::siege
