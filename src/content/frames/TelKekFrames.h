// Frames of "Data/Ships/TelKek/TelKek.dat".
#pragma once

#include "content/FrameRange.h"

namespace frames::tel_kek {

constexpr FrameRange IDLE = singleFrame(1);
constexpr FrameRange THRUST{2, 3};
constexpr int HEALTH_FILL = 4;
constexpr int HEALTH_BAR = 5;
// One pulse-beam segment struck.
constexpr FrameRange LASER_BLAST{6, 9};
// Declared for the shield, never shown: the shield cannot be hit.
constexpr FrameRange BUBBLE_SHIELD_BLAST = singleFrame(7);
// One segment of the pulse beam; segments stand 34 px apart.
constexpr FrameRange LASER{10, 14};
// While it is up, its size is the ship's collision box.
constexpr FrameRange BUBBLE_SHIELD{15, 22};
// Idle and thrust while teleporting: the ship jumps on reaching the last
// vanishing frame and is back to normal on reaching the last appearing frame.
constexpr FrameRange TELEPORT_VANISH{23, 31};
constexpr FrameRange TELEPORT_APPEAR{32, 40};
constexpr FrameRange DEATH{41, 46};
constexpr int FRAME_COUNT = 46;

} // namespace frames::tel_kek
