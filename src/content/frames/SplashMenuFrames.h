// Frames of "Data/Menu/Splash/SplashMenu.dat".
#pragma once

#include "content/FrameRange.h"

namespace frames::splash_menu {

// The screen fades it in and out; the frame's own alpha is not used.
constexpr FrameRange PICTURE = singleFrame(1);
constexpr int FRAME_COUNT = 1;

} // namespace frames::splash_menu
