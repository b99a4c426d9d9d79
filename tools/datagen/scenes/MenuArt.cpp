// Shared pieces of the menu screens.
#include "scenes/MenuArt.h"

#include <algorithm>
#include <cmath>

#include "core/Fonts.h"
#include "core/Random.h"

namespace datagen {

namespace {

// Paints what the menu pictures share, straight onto the cairo context it is given. The backdrop
// goes from back to front, clouds, stars, planet, the caller's scenery, then a dark ellipse and
// the frame lines, so labels later land on calm ground while the frame stays undimmed. The title
// is measured and drawn from one string, arc first and letters over it. The title drawing restores
// the context's state at its end, while backdrop and plate leave their last colour and line width
// set.
constexpr const char* TITLE = "VOIDARC";
constexpr double SAFE_WIDTH_PX = 1024.0; // the smallest screen the options offer
constexpr double SAFE_HEIGHT_PX = 720.0;

// Adds an eight-sided outline to the current path and leaves filling or stroking to the caller.
// cut is taken off both sides of each corner, so 0 gives a plain rectangle, and more than half the
// shorter side makes the edges cross.
void
cutCornerPath(cairo_t* cr, double x, double y, double width, double height, double cut)
{
    cairo_move_to(cr, x + cut, y);
    cairo_line_to(cr, x + width - cut, y);
    cairo_line_to(cr, x + width, y + cut);
    cairo_line_to(cr, x + width, y + height - cut);
    cairo_line_to(cr, x + width - cut, y + height);
    cairo_line_to(cr, x + cut, y + height);
    cairo_line_to(cr, x, y + height - cut);
    cairo_line_to(cr, x, y + cut);
    cairo_close_path(cr);
}

// dx and dy are 1 or -1 and point from the corner into the frame: the top right one takes -1 and
// 1.
void
cornerBracket(cairo_t* cr, double x, double y, double dx, double dy, double length)
{
    cairo_move_to(cr, x + dx * length, y);
    cairo_line_to(cr, x, y);
    cairo_line_to(cr, x, y + dy * length);
}

} // namespace

void
paintMenuBackdrop(cairo_t* cr, int width, int height, const MenuMood& mood, const Planet* planet,
                  const MenuScenery& scenery)
{
    const SkyView view = coverView(width, height);
    SkyStyle style{shade(mood.deep, 1.2), shade(mood.deep, 0.7),
                   {CloudLayer{mood.seed, 300.0, mood.cloud, mood.cloudRim, 0.5, 0.5, 0.9, CloudShape::Everywhere,
                               0.0, 0.0, 0.0, 1.0},
                    CloudLayer{mood.seed + 1, 160.0, shade(mood.cloud, 1.3), mood.cloudRim, 0.25, 0.3, 1.2,
                               CloudShape::Everywhere, 0.0, 0.0, 0.0, 1.0}},
                   0.4, mood.seed + 2, 0.3, 0.0};
    paintClouds(cr, view, style);
    // The view applies to the stars alone; after the restore cr is back in output pixels, as
    // paintPlanet and the scenery take it.
    cairo_save(cr);
    applyView(cr, view);
    Random random(mood.seed * 7919 + 3);
    paintStars(cr, random, 1300, 0.8);
    cairo_restore(cr);
    if (planet != nullptr)
        paintPlanet(cr, view, *planet);
    // An empty std::function throws when called, so a screen without scenery must skip this.
    if (scenery)
        scenery(cr, view);

    const double cx = width / 2.0;
    const double cy = height / 2.0;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Flattens the round gradient to an ellipse: at 1440 px wide it reaches 720 px sideways and
    // 540 px up and down, fading to nothing so the corners keep their brightness.
    cairo_scale(cr, 1.0, 0.75);
    cairo_pattern_t* calm = cairo_pattern_create_radial(0.0, 0.0, 0.0, 0.0, 0.0, width * 0.5);
    addStop(calm, 0.0, Colour{0.0, 0.0, 0.0, 0.75 * mood.calm});
    addStop(calm, 0.6, Colour{0.0, 0.0, 0.0, 0.55 * mood.calm});
    addStop(calm, 1.0, Colour{0.0, 0.0, 0.0, 0.0});
    cairo_set_source(cr, calm);
    cairo_paint(cr);
    cairo_pattern_destroy(calm);
    cairo_restore(cr);

    // Thin frame lines just inside the area that every screen size shows.
    const double left = cx - SAFE_WIDTH_PX / 2.0 + 12.0;
    // On the full 1440 x 1024 picture the frame runs from 220 to 1220 across and from 162 to 862
    // down.
    const double right = cx + SAFE_WIDTH_PX / 2.0 - 12.0;
    const double top = cy - SAFE_HEIGHT_PX / 2.0 + 10.0;
    const double bottom = cy + SAFE_HEIGHT_PX / 2.0 - 10.0;
    cairo_set_line_width(cr, 2.0);
    setColour(cr, withAlpha(mood.accent, 0.55));
    cornerBracket(cr, left, top, 1.0, 1.0, 60.0);
    cornerBracket(cr, right, top, -1.0, 1.0, 60.0);
    cornerBracket(cr, left, bottom, 1.0, -1.0, 60.0);
    cornerBracket(cr, right, bottom, -1.0, -1.0, 60.0);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1.0);
    setColour(cr, withAlpha(mood.accent, 0.18));
    cairo_move_to(cr, left + 80.0, top);
    cairo_line_to(cr, right - 80.0, top);
    cairo_move_to(cr, left + 80.0, bottom);
    cairo_line_to(cr, right - 80.0, bottom);
    cairo_move_to(cr, left, top + 80.0);
    cairo_line_to(cr, left, bottom - 80.0);
    cairo_move_to(cr, right, top + 80.0);
    cairo_line_to(cr, right, bottom - 80.0);
    cairo_stroke(cr);
    setColour(cr, withAlpha(mood.accent, 0.45));
    for (int i = 0; i < 5; ++i) {
        cairo_rectangle(cr, left - 4.0, cy - 40.0 + i * 20.0, 8.0, 3.0);
        cairo_rectangle(cr, right - 4.0, cy - 40.0 + i * 20.0, 8.0, 3.0);
    }
    cairo_fill(cr);
}

double
titleLogoWidth(cairo_t* cr, double size)
{
    return textWidth(cr, displayFace(), size, TITLE);
}

void
drawTitleLogo(cairo_t* cr, double cx, double cy, double size)
{
    cairo_font_face_t* face = displayFace();
    cairo_save(cr);
    if (face != nullptr)
        cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, TITLE, &extents);
    // The bearings lead from the text origin to the ink, so taking them off centres the visible
    // letters instead of the baseline.
    const double x = cx - extents.width / 2.0 - extents.x_bearing;
    const double y = cy - extents.height / 2.0 - extents.y_bearing;
    const double top = cy - extents.height / 2.0;
    const double bottom = cy + extents.height / 2.0;

    // The sweeping arc under the letters: a crescent, thickest in the middle.
    const double arcRadius = extents.width * 3.0;
    const double thickness = size * 0.13;
    // Puts the circle's centre far above, with its lowest point 0.82 letter heights below cy,
    // which is 0.32 under the letters.
    const double arcCentreY = cy + extents.height * 0.82 - arcRadius;
    const double span = extents.width * 0.57 / arcRadius;
    cairo_new_path(cr);
    cairo_arc(cr, cx, arcCentreY, arcRadius, PI / 2.0 - span, PI / 2.0 + span);
    cairo_arc_negative(cr, cx, arcCentreY - thickness, arcRadius, PI / 2.0 + span * 0.98, PI / 2.0 - span * 0.98);
    cairo_close_path(cr);
    cairo_pattern_t* sweep = cairo_pattern_create_linear(cx - extents.width / 2.0, 0.0, cx + extents.width / 2.0, 0.0);
    addStop(sweep, 0.0, hexColour(0x0a4a70));
    addStop(sweep, 0.5, hexColour(0x8ae8ff));
    addStop(sweep, 1.0, hexColour(0x0a4a70));
    cairo_set_source(cr, sweep);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(sweep);
    cairo_set_line_width(cr, std::max(1.0, size * 0.025));
    setColour(cr, hexColour(0x03101c));
    cairo_stroke(cr);

    cairo_move_to(cr, x, y);
    cairo_text_path(cr, TITLE);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, hexColour(0x03101c));
    cairo_set_line_width(cr, size * 0.11);
    // Half of this stroke falls inside the letters and the metal fill covers it, leaving a dark
    // edge of 5.5 px at size 100.
    cairo_stroke_preserve(cr);
    cairo_pattern_t* metal = cairo_pattern_create_linear(0.0, top, 0.0, bottom);
    addStop(metal, 0.0, hexColour(0xffffff));
    addStop(metal, 0.45, hexColour(0xbfe6f6));
    addStop(metal, 0.52, hexColour(0x3d8fb8));
    addStop(metal, 1.0, hexColour(0x9ad8f0));
    cairo_set_source(cr, metal);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(metal);
    cairo_set_line_width(cr, std::max(1.0, size * 0.015));
    setColour(cr, hexColour(0xe8fbff));
    cairo_stroke(cr);
    cairo_restore(cr);
}

void
drawPanelPlate(cairo_t* cr, double x, double y, double width, double height, double cut, const Colour& accent,
               double glassAlpha)
{
    cutCornerPath(cr, x, y, width, height, cut);
    cairo_pattern_t* glass = cairo_pattern_create_linear(x, y, x, y + height);
    addStop(glass, 0.0, withAlpha(hexColour(0x13202e), glassAlpha));
    addStop(glass, 1.0, withAlpha(hexColour(0x070c14), glassAlpha));
    cairo_set_source(cr, glass);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(glass);
    cairo_set_line_width(cr, 4.0);
    setColour(cr, hexColour(0x2a3644));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 1.6);
    setColour(cr, accent);
    cairo_stroke(cr);
    // Taking 3 off the cut for an inset of 5 keeps the slanted sides about as far from the rim as
    // the straight ones. The floor at 0 stops small cuts from turning the corners outward.
    cutCornerPath(cr, x + 5.0, y + 5.0, width - 10.0, height - 10.0, std::max(0.0, cut - 3.0));
    cairo_set_line_width(cr, 1.0);
    setColour(cr, withAlpha(accent, 0.35));
    cairo_stroke(cr);
}

} // namespace datagen
