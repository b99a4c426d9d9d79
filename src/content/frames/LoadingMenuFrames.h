// Frames of "Data/Menu/Loading/LoadingMenu.dat".
#pragma once

#include "content/FrameRange.h"

namespace frames::loading_menu {

// The loading picture; text and the progress bar are drawn over it.
constexpr FrameRange PICTURE = singleFrame(1);
constexpr int FRAME_COUNT = 1;

} // namespace frames::loading_menu
