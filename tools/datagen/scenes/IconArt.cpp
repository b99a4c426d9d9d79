// The icon: a cyan arc over the display face's "V" on deep blue.
#include "scenes/IconArt.h"

#include "core/Fonts.h"
#include "core/Paint.h"

namespace datagen {

namespace {

// The art is laid out on a square of this side and scaled to the size asked for.
constexpr double ART_SIDE_PX = 32.0;
constexpr double ARC_WIDTH_PX = 3.0;
constexpr double ARC_DROP_PX = 22.0;
constexpr double ARC_RADIUS_PX = 26.0;
constexpr double ARC_HALF_ANGLE = 0.75;
constexpr double LETTER_PX = 22.0;
constexpr double LETTER_DROP_PX = 2.0;
const Colour BACKGROUND = hexColour(0x040a12);
const Colour ARC = hexColour(0x0096c8);
const Colour LETTER = hexColour(0xe8fbff);

} // namespace

void
paintIcon(cairo_t* cr, int sizePx)
{
    cairo_save(cr);
    const double scale = sizePx / ART_SIDE_PX;
    cairo_scale(cr, scale, scale);
    const double c = ART_SIDE_PX / 2.0;
    setColour(cr, BACKGROUND);
    cairo_paint(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, ARC_WIDTH_PX);
    setColour(cr, ARC);
    cairo_arc(cr, c, c + ARC_DROP_PX, ARC_RADIUS_PX, PI * 1.5 - ARC_HALF_ANGLE, PI * 1.5 + ARC_HALF_ANGLE);
    cairo_stroke(cr);
    textCentred(cr, displayFace(), LETTER_PX, "V", c, c + LETTER_DROP_PX, LETTER);
    cairo_restore(cr);
}

} // namespace datagen
