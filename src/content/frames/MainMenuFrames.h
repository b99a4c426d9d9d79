// Frames of "Data/Menu/Main/MainMenu.dat".
#pragma once

#include "content/FrameRange.h"

namespace frames::main_menu {

// The long strip that scrolls behind the title; both copies of it show this frame.
constexpr FrameRange BAND = singleFrame(1);
constexpr FrameRange TITLE = singleFrame(2);
// Each entry is two frames: first as it normally shows, last when highlighted.
constexpr FrameRange PLAY_ENTRY{3, 4};
constexpr FrameRange INSTRUCTIONS_ENTRY{5, 6};
constexpr FrameRange OPTIONS_ENTRY{7, 8};
constexpr FrameRange CREDITS_ENTRY{9, 10};
constexpr FrameRange QUIT_ENTRY{11, 12};
// Drawn under the title.
constexpr FrameRange TITLE_BACKDROP = singleFrame(13);
// The entry added last, after the title's backdrop, so that the frames before it keep their numbers.
constexpr FrameRange ONLINE_ENTRY{14, 15};
constexpr int FRAME_COUNT = 15;

} // namespace frames::main_menu
