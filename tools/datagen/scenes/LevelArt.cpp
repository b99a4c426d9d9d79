// The picture of each sector as the menus show it.
#include "scenes/LevelArt.h"

#include <cmath>

#include "core/Paint.h"
#include "scenes/HazardArt.h"
#include "scenes/SectorArt.h"
#include "scenes/Sky.h"

namespace datagen {

namespace {

constexpr double EDGE_PX = 2.0;

// The sector's hazard, large in the foreground (virtual sky coordinates).
void
drawHazardMotif(cairo_t* cr, int levelIndex)
{
    // The literals are level indices, so reordering the sectors means reordering these cases. Case
    // 3 leaves the sky bare; default serves index 5 but also takes any value out of range.
    switch (levelIndex) {
    case 0:
        drawAsteroid(cr, 330.0, 300.0, 60.0, RockLook::Stony, 0x1E7E1);
        drawAsteroid(cr, 900.0, 330.0, 85.0, RockLook::Iron, 0x1E7E2);
        drawAsteroid(cr, 560.0, 640.0, 130.0, RockLook::Stony, 0x1E7E3);
        break;
    case 1:
        drawWormhole(cr, 1040.0, 620.0, 190.0, 0.1);
        drawWormhole(cr, 420.0, 330.0, 95.0, 0.6);
        break;
    case 2:
        drawMineTower(cr, 520.0, 560.0, 520.0, 0.0);
        drawMine(cr, 860.0, 380.0, 46.0, true);
        drawMine(cr, 1080.0, 560.0, 40.0, false);
        drawMine(cr, 1240.0, 300.0, 34.0, true);
        break;
    case 3:
        break;
    case 4:
        for (int i = 0; i < 2; ++i) {
            cairo_save(cr);
            cairo_translate(cr, i == 0 ? 980.0 : 540.0, i == 0 ? 520.0 : 760.0);
            // y grows downward, so the negative angle points the nose up and to the right. The
            // scale also stretches the tail: 92 becomes 460 units for the first comet and about
            // 294 for the second.
            cairo_rotate(cr, -0.35);
            cairo_scale(cr, i == 0 ? 5.0 : 3.2, i == 0 ? 5.0 : 3.2);
            drawComet(cr, 0.0, 0.0, 92.0, 9.0, i * 0.5);
            cairo_restore(cr);
        }
        break;
    default:
        drawBeam(cr, 0.0, 520.0, SKY_WIDTH, 30.0, true, 0.3);
        cairo_save(cr);
        cairo_translate(cr, 760.0, 0.0);
        // The quarter turn makes +x point down, so this beam runs from the top of the sky to the
        // bottom at x 760. The emitter comes last to cover the crossing.
        cairo_rotate(cr, PI / 2.0);
        drawBeam(cr, 0.0, 0.0, SKY_HEIGHT, 30.0, true, 0.6);
        cairo_restore(cr);
        drawEmitter(cr, 760.0, 520.0, 120.0, 0.2);
        break;
    }
}

} // namespace

void
drawLevelPicture(cairo_t* cr, int levelIndex, double width, double height)
{
    // Rounded up so that the picture covers a fractional size: 299.2 becomes 300, and the clip
    // below cuts off the excess.
    const int pixelWidth = static_cast<int>(std::ceil(width));
    const int pixelHeight = static_cast<int>(std::ceil(height));
    if (pixelWidth <= 0 || pixelHeight <= 0)
        return;
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelWidth, pixelHeight);
    cairo_t* pc = cairo_create(picture);
    paintSector(pc, levelIndex, pixelWidth, pixelHeight);
    const SkyView view = coverView(pixelWidth, pixelHeight);
    cairo_save(pc);
    applyView(pc, view);
    drawHazardMotif(pc, levelIndex);
    cairo_restore(pc);
    cairo_destroy(pc);

    cairo_save(cr);
    cairo_rectangle(cr, 0.0, 0.0, width, height);
    cairo_clip(cr);
    cairo_set_source_surface(cr, picture, 0.0, 0.0);
    cairo_paint(cr);
    // A stroke lies half on each side of its path, so the path is inset by 1 px; otherwise the
    // clip would cut away half the line.
    cairo_rectangle(cr, EDGE_PX / 2.0, EDGE_PX / 2.0, width - EDGE_PX, height - EDGE_PX);
    cairo_set_line_width(cr, EDGE_PX);
    setColour(cr, hexColour(0x0a1a26, 0.9));
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_surface_destroy(picture);
}

} // namespace datagen
