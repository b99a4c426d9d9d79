// Frames of "Data/Other/Countdown/Countdown.dat": one piece each, never advanced.
#pragma once

#include "content/FrameRange.h"

namespace frames::countdown {

// Left side as drawn, right side turned half a turn; the two meet at the centre.
constexpr FrameRange SIDE_PIECE = singleFrame(1);
// Shown only in the last half second.
constexpr FrameRange FINAL_PIECE = singleFrame(2);
// The turning pieces settle one after another: after 500, 1000 and 1500 ms.
constexpr FrameRange TURNING_PIECE_1 = singleFrame(3);
constexpr FrameRange TURNING_PIECE_2 = singleFrame(4);
constexpr FrameRange TURNING_PIECE_3 = singleFrame(5);
constexpr int FRAME_COUNT = 5;

} // namespace frames::countdown
