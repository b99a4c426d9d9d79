// Frames of an EMP mine's animation set. No sector lays EMP mines yet, so no data
// file carries them.
#pragma once

#include "content/FrameRange.h"

namespace frames::emp_mine {

constexpr FrameRange MINE{1, 4};
constexpr FrameRange BLAST{5, 9};
constexpr int FRAME_COUNT = 9;

} // namespace frames::emp_mine
