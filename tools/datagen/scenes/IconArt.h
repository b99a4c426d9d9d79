// The game's icon, drawable at any size: the window icon and the desktop's icons
// are the same picture.
#pragma once

#include <cairo.h>

namespace datagen {

// Paints the icon over the whole square of side sizePx, opaque.
void paintIcon(cairo_t* cr, int sizePx);

} // namespace datagen
