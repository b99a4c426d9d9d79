// Frames of "Data/Menu/ShipSelect/ShipSelectMenu.dat".
#pragma once

#include "content/FrameRange.h"

namespace frames::ship_select_menu {

constexpr FrameRange BACKGROUND = singleFrame(1);
// One per ship, in the order of content::ShipRow::portraitSlot; the grid icons
// follow the portraits in the same order.
constexpr FrameRange PORTRAITS{2, 13};
constexpr FrameRange ICONS{14, 25};
constexpr FrameRange PLAYER1_CURSOR{26, 31};
constexpr FrameRange PLAYER2_CURSOR{32, 37};
constexpr FrameRange PLAYER1_READY_MARK = singleFrame(38);
constexpr FrameRange PLAYER2_READY_MARK = singleFrame(39);
// Each rating: the empty bar, then the fill drawn over it as far as the rating reaches.
constexpr FrameRange SPEED_BAR = singleFrame(40);
constexpr FrameRange SPEED_FILL = singleFrame(41);
constexpr FrameRange DEFENSE_BAR = singleFrame(42);
constexpr FrameRange DEFENSE_FILL = singleFrame(43);
constexpr FrameRange POWER_BAR = singleFrame(44);
constexpr FrameRange POWER_FILL = singleFrame(45);
constexpr int FRAME_COUNT = 45;

} // namespace frames::ship_select_menu
