// Frames of "Data/Ships/Valkyrie/Valkyrie.dat". Thrust comes first; the idle
// frame is also the first death frame, so the ship looks whole while its bursts go off.
#pragma once

#include "content/FrameRange.h"

namespace frames::valkyrie {

constexpr FrameRange THRUST{1, 2};
constexpr int HEALTH_FILL = 3;
constexpr int HEALTH_BAR = 4;
constexpr FrameRange IDLE = singleFrame(5);
// Bursts start while the first death frame shows, so its delay sets how many.
constexpr FrameRange DEATH{5, 8};
constexpr FrameRange MACHINE_GUN = singleFrame(9);
constexpr FrameRange MACHINE_GUN_BLAST{10, 12};
constexpr FrameRange STINGER_MISSILE{13, 14};
constexpr FrameRange STINGER_MISSILE_BLAST{15, 18};
constexpr FrameRange MINE_BLAST = STINGER_MISSILE_BLAST;
constexpr FrameRange MINE{19, 22};
constexpr FrameRange DEATH_BURST_A{23, 25};
constexpr FrameRange DEATH_BURST_B{26, 29};
constexpr int FRAME_COUNT = 29;

} // namespace frames::valkyrie
