// Shared pieces of the menu screens: the game's title lettering, calm painted
// backdrops that keep room for the labels drawn over them, and panel plates.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>

#include "core/Paint.h"
#include "scenes/Sky.h"

namespace datagen {

// Menu backdrops cover the largest screen of either side the options offer
// (1440 wide, 1024 high); smaller screens show their middle.
constexpr int MENU_WIDTH_PX = 1440;
constexpr int MENU_HEIGHT_PX = 1024;

struct MenuMood {
    std::uint64_t seed;
    Colour deep;      // sky colour
    Colour cloud;     // main nebula colour
    Colour cloudRim;  // its thin edges
    Colour accent;    // HUD lines and trims
    double calm;      // 0..1, how much the middle is darkened for labels
};

// What a screen's backdrop shows of its own over the sky and under the darkened
// middle (cr in output pixels, as paintPlanet takes it).
using MenuScenery = std::function<void(cairo_t* cr, const SkyView& view)>;

// Sky, clouds, stars, an optional planet off to a side (virtual sky
// coordinates), the optional scenery, a darkened middle and thin frame lines
// around the 1024 x 720 area every screen shows.
void paintMenuBackdrop(cairo_t* cr, int width, int height, const MenuMood& mood, const Planet* planet = nullptr,
                       const MenuScenery& scenery = {});

// "VOIDARC" with its sweeping arc, centred on (cx, cy), letters size px high.
void drawTitleLogo(cairo_t* cr, double cx, double cy, double size);
// Width of the lettering at that size.
double titleLogoWidth(cairo_t* cr, double size);

// A dark glass plate with a lit rim and cut corners.
void drawPanelPlate(cairo_t* cr, double x, double y, double width, double height, double cut, const Colour& accent,
                    double glassAlpha = 1.0);

} // namespace datagen
