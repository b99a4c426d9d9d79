// Frames of "Data/Obstacles/MineTrap/Mine.dat": the two towers and the mines they launch.
#pragma once

#include "content/FrameRange.h"

namespace frames::mine {

constexpr FrameRange MINE{1, 2};
constexpr FrameRange MINE_BLAST{3, 6};
// Drawn unturned; never struck and never strikes.
constexpr FrameRange TOWER{7, 11};
// Declared for the towers, never shown: towers never explode.
constexpr FrameRange TOWER_BLAST = MINE_BLAST;
constexpr int FRAME_COUNT = 11;

} // namespace frames::mine
