// The six sector skies behind the fights, painted at any size: the match
// backgrounds and the level pictures of the menus show the same places.
#pragma once

#include <cairo.h>

namespace datagen {

// Paints sector level (a content::SectorId) over the whole width x height output of cr.
void paintSector(cairo_t* cr, int level, int width, int height);

} // namespace datagen
