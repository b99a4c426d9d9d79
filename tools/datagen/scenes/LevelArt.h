// The picture of each sector as the menus show it (level selection carousel,
// staging screen): a small view of the sector's sky with its hazard.
#pragma once

#include <cairo.h>

namespace datagen {

// Draws level levelIndex's picture (0-5) filling the rectangle
// (0, 0, width, height) of cr; any size and aspect ratio works.
void drawLevelPicture(cairo_t* cr, int levelIndex, double width, double height);

} // namespace datagen
