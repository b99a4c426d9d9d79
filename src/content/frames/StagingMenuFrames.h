// Frames of "Data/Menu/Staging/StagingMenu.dat". Nothing on this screen animates.
#pragma once

#include "content/FrameRange.h"

namespace frames::staging_menu {

constexpr FrameRange BACKGROUND = singleFrame(1);
// One per level, in level order.
constexpr FrameRange SECTOR_PICTURES{2, 7};
// One per ship, in the order of content::ShipRow::stagingSlot; the same picture
// serves either side.
constexpr FrameRange SHIP_PICTURES{8, 19};
constexpr int FRAME_COUNT = 19;

} // namespace frames::staging_menu
