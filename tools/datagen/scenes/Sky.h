// Painted deep-space skies: nebula clouds from seeded noise, star fields and
// lit planets, composed on a virtual 1600 x 1000 sky that is mapped onto
// pictures of any size (full backgrounds, menu pictures, small previews).
#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

#include "core/Paint.h"
#include "core/Random.h"

namespace datagen {

constexpr double SKY_WIDTH = 1600.0;
constexpr double SKY_HEIGHT = 1000.0;

// Maps virtual sky coordinates onto output pixels: out = sky * scale + offset.
struct SkyView {
    int width;
    int height;
    double scale;
    double offsetX;
    double offsetY;
};

// Scales the virtual sky uniformly so it covers width x height, centred (the
// longer side is cropped).
SkyView coverView(int width, int height);
// Scales the virtual sky's height onto height, the width following (for strips
// longer than the sky, e.g. a band that wraps around).
SkyView heightView(int width, int height);
// Sets cr's transform so that drawing uses virtual sky coordinates.
void applyView(cairo_t* cr, const SkyView& view);

enum class CloudShape {
    Everywhere,
    Band, // along a line through (centreX, centreY) at angle degrees
    Blob, // around (centreX, centreY)
};

struct CloudLayer {
    std::uint64_t seed;
    double featureSize; // virtual pixels per noise cell
    Colour core;        // colour where the cloud is dense
    Colour rim;         // colour at its thin edges
    double coverage;    // 0..1, share of the sky the cloud covers
    double strength;    // 0..1, opacity of the dense parts
    double warp;        // how much the cloud is swirled (noise cells)
    CloudShape shape;
    double centreX;
    double centreY;
    double angle;
    double spread; // width of the band or radius of the blob, virtual pixels
};

struct SkyStyle {
    Colour top;    // deep space colour at the top of the sky
    Colour bottom; // ... and at the bottom
    std::vector<CloudLayer> clouds;
    double dust;             // 0..1, strength of dark dust lanes
    std::uint64_t dustSeed;
    double vignette;         // 0..1, darkening toward the corners
    double periodX;          // > 0: the sky repeats every periodX virtual pixels along x
};

// Paints the gradient, clouds and dust lanes over the whole output picture.
void paintClouds(cairo_t* cr, const SkyView& view, const SkyStyle& style);

// Stars in virtual coordinates (cr in sky coordinates, see applyView):
// mostly faint points, a few bright ones with a halo and a cross flare.
// count is per whole virtual sky; periodX > 0 wraps them like the clouds.
void paintStars(cairo_t* cr, Random& random, int count, double brightness, double periodX = 0.0);

enum class PlanetKind {
    Terran,  // oceans, continents and cloud streaks
    Gas,     // banded giant
    Ice,     // pale, cracked
    Rocky,   // dusty, mottled
    Molten,  // dark crust with glowing seams
};

struct Planet {
    PlanetKind kind;
    std::uint64_t seed;
    double x; // centre, virtual pixels
    double y;
    double radius;
    Colour light;      // main surface colour
    Colour dark;       // second surface colour
    Colour atmosphere; // limb and halo colour (alpha 0 for none)
    double lightX;     // direction toward the sun, screen axes (y down)
    double lightY;
    bool ring;
    Colour ringColour;
    double ringTilt; // degrees
};

// A lit sphere with its surface pattern, limb glow and optional ring; drawn at
// output resolution whatever the view.
void paintPlanet(cairo_t* cr, const SkyView& view, const Planet& planet);

} // namespace datagen
