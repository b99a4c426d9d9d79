// Frames of "Data/Ships/Blade/Blade.dat".
#pragma once

#include "content/FrameRange.h"

namespace frames::blade {

constexpr FrameRange IDLE = singleFrame(1);
constexpr FrameRange THRUST{2, 3};
constexpr int HEALTH_FILL = 4;
constexpr int HEALTH_BAR = 5;
// Bursts start while the first death frame shows, so its delay sets how many.
constexpr FrameRange DEATH{6, 9};
// The streak left behind by a dash, drawn turned with the ship.
constexpr FrameRange DASH_FLASH = singleFrame(10);
constexpr FrameRange NINJASTAR{11, 13};
// The blades a dash leaves along the stretch it crossed.
constexpr FrameRange DASH_AND_RAM = singleFrame(14);
constexpr FrameRange DASH_AND_RAM_BLAST = singleFrame(15);
constexpr FrameRange NINJASTAR_BLAST = DASH_AND_RAM_BLAST;
// Folded shell of Contract: both idle and thrust while it lasts; the collision box follows its size.
constexpr FrameRange CONTRACTED = singleFrame(16);
constexpr FrameRange DEATH_BURST_A{17, 19};
constexpr FrameRange DEATH_BURST_B{20, 23};
constexpr int FRAME_COUNT = 23;

} // namespace frames::blade
