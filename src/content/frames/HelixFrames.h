// Frames of "Data/Ships/Helix/Helix.dat".
#pragma once

#include "content/FrameRange.h"

namespace frames::helix {

// The same three frames serve idle and thrust.
constexpr FrameRange SHIP{1, 3};
constexpr int HEALTH_FILL = 4;
constexpr int HEALTH_BAR = 5;
constexpr FrameRange DEATH{6, 13};
constexpr FrameRange LASER_BOLT = singleFrame(14);
constexpr FrameRange ICE_BEAM{15, 17};
constexpr FrameRange LASER_BOLT_BLAST{18, 19};
constexpr FrameRange ICE_BEAM_BLAST{20, 23};
constexpr FrameRange STEERING_MARKER = singleFrame(24);
constexpr int FRAME_COUNT = 24;

} // namespace frames::helix
