// Frames of "Data/Menu/Instructions/InstructionsMenu.dat".
#pragma once

#include "content/FrameRange.h"

namespace frames::instructions_menu {

// The title, the paragraph and the controls are text drawn over it.
constexpr FrameRange BACKGROUND = singleFrame(1);
constexpr int FRAME_COUNT = 1;

} // namespace frames::instructions_menu
