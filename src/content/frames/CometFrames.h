// Frames of "Data/Obstacles/CometTrap/Comet.dat".
#pragma once

#include "content/FrameRange.h"

namespace frames::comet {

// Drawn turned along its path: the unturned picture travels toward the right.
constexpr FrameRange COMET{1, 2};
constexpr FrameRange BLAST{3, 6};
constexpr int FRAME_COUNT = 6;

} // namespace frames::comet
