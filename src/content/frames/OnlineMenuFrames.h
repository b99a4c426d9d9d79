// Frames of "Data/Menu/Online/OnlineMenu.dat".
#pragma once

#include "content/FrameRange.h"

namespace frames::online_menu {

constexpr FrameRange BACKGROUND = singleFrame(1);
// The same picture marks the chosen row on both sides.
constexpr FrameRange ROW_MARKER = singleFrame(2);
constexpr int FRAME_COUNT = 2;

} // namespace frames::online_menu
