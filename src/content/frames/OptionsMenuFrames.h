// Frames of "Data/Menu/Options/OptionsMenu.dat".
#pragma once

#include "content/FrameRange.h"

namespace frames::options_menu {

constexpr FrameRange BACKGROUND = singleFrame(1);
// The same picture marks the chosen row on both sides.
constexpr FrameRange ROW_MARKER = singleFrame(2);
constexpr int FRAME_COUNT = 2;

} // namespace frames::options_menu
