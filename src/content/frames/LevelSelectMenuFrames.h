// Frames of "Data/Menu/LevelSelect/LevelSelectMenu.dat".
#pragma once

#include <array>

#include "content/FrameRange.h"
#include "content/SectorTable.h"

namespace frames::level_select_menu {

constexpr FrameRange BACKGROUND = singleFrame(1);
// One per level, in level order.
constexpr FrameRange LEVEL_PICTURES{2, 7};
// Round the chosen picture, drawn over it.
constexpr FrameRange HIGHLIGHT{8, 13};
// Border of the middle slot, drawn under the pictures.
constexpr FrameRange CENTRE_FRAME = singleFrame(14);
constexpr FrameRange SECTOR_PANEL = singleFrame(15);
// Drawn over the preview, which shows through its opening.
constexpr FrameRange HAZARD_PANEL = singleFrame(16);
// The hazard previews, in file order.
constexpr FrameRange ASTEROIDS_PREVIEW{17, 41};
constexpr FrameRange COMETS_PREVIEW{42, 68};
constexpr FrameRange MINES_PREVIEW{69, 104};
constexpr FrameRange NO_THREAT_PREVIEW{105, 117};
constexpr FrameRange WORMHOLES_PREVIEW{118, 144};
constexpr FrameRange LASER_ARRAY_PREVIEW{145, 162};
constexpr int FRAME_COUNT = 162;

// The preview of each level, by level index.
inline constexpr std::array<FrameRange, content::SECTOR_COUNT> PREVIEW_OF_LEVEL{{
    ASTEROIDS_PREVIEW,   // GAEA_ASTEROID_BELT
    WORMHOLES_PREVIEW,   // CALTAR_DIMENSIONAL_RIFT
    MINES_PREVIEW,       // JUNKYARD
    NO_THREAT_PREVIEW,   // LOREN_GALAXY
    COMETS_PREVIEW,      // NORTHERN_EDGE
    LASER_ARRAY_PREVIEW, // SECTOR_X1_AV8
}};

} // namespace frames::level_select_menu
