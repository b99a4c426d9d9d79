// Frames of "Data/Ships/Nightmare/Nightmare.dat".
#pragma once

#include "content/FrameRange.h"

namespace frames::nightmare {

constexpr FrameRange IDLE = singleFrame(1);
constexpr FrameRange THRUST{2, 3};
constexpr int HEALTH_FILL = 4;
constexpr int HEALTH_BAR = 5;
constexpr FrameRange DEATH{6, 13};
// Drawn with its own fading alpha; the frame's alpha is not used.
constexpr FrameRange PHANTOM_PROJECTION = singleFrame(14);
constexpr FrameRange PHANTOM_PROJECTION_BLAST{15, 18};
constexpr FrameRange CHAOS_MISSILE{19, 20};
constexpr FrameRange CHAOS_MISSILE_BLAST{21, 23};
constexpr int FRAME_COUNT = 23;

} // namespace frames::nightmare
