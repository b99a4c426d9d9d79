// Frames of "Data/Menu/Credits/CreditsMenu.dat".
#pragma once

#include "content/FrameRange.h"

namespace frames::credits_menu {

// Headings and names are text drawn over it.
constexpr FrameRange BACKGROUND = singleFrame(1);
constexpr int FRAME_COUNT = 1;

} // namespace frames::credits_menu
