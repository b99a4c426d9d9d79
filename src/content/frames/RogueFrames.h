// Frames of "Data/Ships/Rogue/Rogue.dat". The ship has a normal and a war form
// and a transformation each way; each state has its own idle, thrust and death.
#pragma once

#include "content/FrameRange.h"

namespace frames::rogue {

// Normal form. No break-up of its own: the hull stays while the bursts go off,
// so the idle frame's delay is the whole death and sets how many bursts start.
constexpr FrameRange IDLE = singleFrame(1);
constexpr FrameRange DEATH = IDLE;
constexpr FrameRange THRUST{2, 3};
constexpr int HEALTH_FILL = 4;
constexpr int HEALTH_BAR = 5;
constexpr FrameRange VULCAN_GUN = singleFrame(6);
constexpr FrameRange VULCAN_GUN_BLAST{7, 9};
constexpr FrameRange BOLT_BLAST = VULCAN_GUN_BLAST;
// The turrets' shots.
constexpr FrameRange BOLT = singleFrame(10);
// A turret fires a bolt each time its frame becomes even, so these delays set its rate of fire.
constexpr FrameRange TURRET{11, 31};
// Each transformation completes when it reaches its last frame.
constexpr FrameRange TO_WAR_FORM_IDLE{32, 34};
constexpr FrameRange WAR_FORM_IDLE = singleFrame(34);
constexpr FrameRange WAR_FORM_DEATH = WAR_FORM_IDLE;
constexpr FrameRange TO_NORMAL_FORM_IDLE{35, 37};
constexpr FrameRange TURRET_BLAST{42, 45};
constexpr FrameRange WAR_FORM_THRUST{46, 47};
constexpr FrameRange TO_WAR_FORM_THRUST{48, 50};
constexpr FrameRange TO_NORMAL_FORM_THRUST{51, 53};
// The three bursts a death picks from at random, in the order of the pick.
constexpr FrameRange DEATH_BURST_A = VULCAN_GUN_BLAST;
constexpr FrameRange DEATH_BURST_B = TURRET_BLAST;
constexpr FrameRange DEATH_BURST_C{38, 41};
constexpr int FRAME_COUNT = 53;

} // namespace frames::rogue
