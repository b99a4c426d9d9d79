// Painted deep-space skies: clouds, stars and planets.
#include "scenes/Sky.h"

#include <algorithm>
#include <cmath>

#include "scenes/Noise.h"

namespace datagen {

namespace {

// Clouds are soft, so big pictures compute them on a coarser grid and let the
// bilinear filter fill in; this keeps every picture to about this many samples.
constexpr double CLOUD_SAMPLE_BUDGET = 260000.0;
// The detail pass in paintClouds runs one octave fewer than this, so 5 gives four octaves of
// filaments; the soft masses use a fixed two.
constexpr int CLOUD_OCTAVES = 5;
constexpr double WOBBLE_CELL_PX = 260.0;
constexpr double HALO_WIDTH = 0.14;   // planet halo, share of the radius
constexpr double RING_INNER = 1.32;   // ring radii, share of the planet radius
constexpr double RING_OUTER = 2.05;
constexpr double RING_FLATTEN = 0.26;
constexpr double BIG_STAR_SHARE = 0.015;

// Channels may pass 1 while a colour is being worked out, as the brightened crust of a Molten
// planet can; the pack functions clamp them at the end.
struct Rgbf {
    double r;
    double g;
    double b;
};

Rgbf
toRgb(const Colour& c)
{
    return Rgbf{c.r, c.g, c.b};
}

Rgbf
lerp(const Rgbf& a, const Rgbf& b, double t)
{
    return Rgbf{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Noise whose cell size is nudged so a whole number of cells spans the period.
struct WrappedNoise {
    // With a period of 3000 and a cell size of 420, 7.14 cells round to 7 and the cell becomes
    // 428.6, so the lattice closes exactly at the period. At least one cell is kept when the cell
    // is larger than the period. A period of 0 or less turns wrapping off and keeps the cell size
    // as given.
    WrappedNoise(std::uint64_t seed, double cellSize, double periodX)
        : noise(seed, periodX > 0.0 ? std::max(1, static_cast<int>(std::lround(periodX / cellSize))) : 0),
          cell(periodX > 0.0 ? periodX / std::max(1L, std::lround(periodX / cellSize)) : cellSize)
    {
    }
    double fractal(double x, double y, int octaves) const { return noise.fractal(x / cell, y / cell, octaves); }
    double value(double x, double y) const { return noise.value(x / cell, y / cell); }

    Noise noise;
    double cell;
};

// Builds a pixel for cairo's ARGB32 layout: a native 32-bit word with alpha in the top byte. Full
// alpha means that the colour needs no premultiplying.
std::uint32_t
packOpaque(const Rgbf& c, double dither)
{
    auto channel = [dither](double v) {
        // The cast truncates, so the dither acts as the rounding threshold. A channel of 0.5 gives
        // 127.5: with dither 0.53 it becomes 128, with 0.28 it stays 127, and neighbouring pixels
        // average out to the true shade.
        int value = static_cast<int>(clampUnit(v) * 255.0 + dither);
        return static_cast<std::uint32_t>(std::clamp(value, 0, 255));
    };
    return 0xFF000000u | (channel(c.r) << 16) | (channel(c.g) << 8) | channel(c.b);
}

// ARGB32 expects colour already multiplied by alpha. With both at 0.5 the alpha byte is 128 and
// the channel 64; clamping the channel to 1 first keeps it from exceeding its alpha.
std::uint32_t
packPremultiplied(const Rgbf& c, double alpha)
{
    double a = clampUnit(alpha);
    auto channel = [a](double v) { return static_cast<std::uint32_t>(std::lround(clampUnit(v) * a * 255.0)); };
    return (static_cast<std::uint32_t>(std::lround(a * 255.0)) << 24) | (channel(c.r) << 16) | (channel(c.g) << 8)
           | channel(c.b);
}

// A tiny ordered dither keeps smooth gradients from banding in JPEG.
double
ditherAt(int x, int y)
{
    static const double matrix[4][4] = {
        {0.03, 0.53, 0.16, 0.66}, {0.78, 0.28, 0.91, 0.41}, {0.22, 0.72, 0.09, 0.59}, {0.97, 0.47, 0.84, 0.34}};
    // Masking with 3 repeats the 4 x 4 table over the picture, in the pixels of the surface being
    // filled.
    return matrix[y & 3][x & 3];
}

// Weight of a layer at a point, from 1 on the line or centre down toward 0. Band and Blob divide
// by spread, so it must not be 0 for them.
double
cloudMask(const CloudLayer& layer, const WrappedNoise& wobble, double x, double y)
{
    if (layer.shape == CloudShape::Everywhere)
        return 1.0;
    // The noise pushes the distance in or out by a share of the spread, so the edge of a band or
    // blob wanders instead of following a straight line or circle.
    double shift = layer.spread * 0.45 * wobble.value(x, y);
    double distance;
    if (layer.shape == CloudShape::Band) {
        double radians = layer.angle * PI / 180.0;
        // Signed distance from the line, measured along its normal (-sin, cos). At angle 0 the
        // line is horizontal and this is simply y - centreY.
        distance = (x - layer.centreX) * -std::sin(radians) + (y - layer.centreY) * std::cos(radians);
    } else {
        distance = std::hypot(x - layer.centreX, y - layer.centreY);
    }
    double d = (distance + shift) / layer.spread;
    // A bell curve: 1 at distance 0, about 0.37 at one spread, and under 0.01 beyond about 2.15
    // spreads, where paintClouds skips the layer.
    return std::exp(-d * d);
}

// Draws a picture made in output pixels onto cr whatever cr's transform.
void
paintDeviceSurface(cairo_t* cr, cairo_surface_t* surface, double x, double y, double scale)
{
    cairo_save(cr);
    // The surface already holds output pixels, so the sky transform that may be set on cr must not
    // scale it a second time. The restore below brings that transform back.
    cairo_identity_matrix(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, surface, 0.0, 0.0);
    cairo_pattern_t* pattern = cairo_get_source(cr);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_BILINEAR);
    // Without padding, the bilinear filter would blend the border pixels with transparent black
    // when the surface is enlarged, leaving a faint frame round the picture.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_rectangle(cr, 0.0, 0.0, cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    cairo_fill(cr);
    cairo_restore(cr);
}

// Surface colour before lighting, for a longitude and latitude in radians. Both run from -PI/2 to
// PI/2 across the visible half, with negative latitude at the top of the screen.
Rgbf
planetSurface(const Planet& planet, const Noise& noise, const Noise& detail, double lon, double lat)
{
    Rgbf light = toRgb(planet.light);
    Rgbf dark = toRgb(planet.dark);
    switch (planet.kind) {
    case PlanetKind::Terran: {
        // One height field decides everything on the ground: above 0.08 is land, which reaches its
        // light colour at 0.48, and below it is ocean, darkest from -0.6 down.
        double height = noise.fractal(lon * 1.7, lat * 2.2, 5);
        Rgbf ocean = lerp(Rgbf{0.02, 0.08, 0.22}, Rgbf{0.05, 0.25, 0.45}, clampUnit(height + 0.6));
        Rgbf land = lerp(dark, light, clampUnit((height - 0.08) * 2.5));
        Rgbf ground = height > 0.08 ? land : ocean;
        // Ice starts near 60 degrees of latitude and is complete near 74; adding some height makes
        // the edge of the cap follow the land.
        double cap = smoothStep(1.05, 1.3, std::fabs(lat) + 0.15 * height);
        ground = lerp(ground, Rgbf{0.92, 0.95, 1.0}, cap);
        // Latitude is scaled about four times as strongly as longitude, which draws the clouds out
        // into streaks along the parallels. They are blended last, so they also cross the ice
        // caps.
        double cloud = smoothStep(0.15, 0.7, detail.fractal(lon * 2.2 + 40.0, lat * 9.0, 5));
        return lerp(ground, Rgbf{0.95, 0.97, 1.0}, cloud * 0.75);
    }
    case PlanetKind::Gas: {
        // Noise is added to the latitude before the sine, so the bands bend. Undisturbed, one
        // light and dark pair spans 2 PI / (3.2 * 4.6), about 0.43 radians. The streaks sample the
        // same t and so bend with the bands.
        double t = lat * 3.2 + 0.55 * noise.fractal(lon * 1.4, lat * 5.0, 4);
        double band = 0.5 + 0.5 * std::sin(t * 4.6);
        double streak = 0.5 + 0.5 * detail.fractal(lon * 0.8, t * 3.0, 3);
        return lerp(lerp(dark, light, band), lerp(light, Rgbf{1.0, 0.97, 0.9}, 0.4), streak * 0.35);
    }
    case PlanetKind::Ice: {
        double base = clampUnit(0.5 + 0.5 * noise.fractal(lon * 2.0, lat * 2.4, 4));
        // One minus the absolute noise peaks where the noise crosses zero, which gives thin
        // winding lines. A crack begins where the noise is within 0.1 of zero and is full within
        // 0.015.
        double crack = 1.0 - std::fabs(detail.fractal(lon * 3.5, lat * 4.5, 4));
        Rgbf surface = lerp(dark, light, base);
        return lerp(surface, Rgbf{dark.r * 0.55, dark.g * 0.6, dark.b * 0.75}, smoothStep(0.9, 0.985, crack) * 0.7);
    }
    case PlanetKind::Rocky: {
        double base = clampUnit(0.5 + 0.6 * noise.fractal(lon * 2.2, lat * 2.8, 5));
        // The same zero-crossing trick as for the ice, with a wider window from 0.2 to 0.05, so
        // the marks come out as broad dark patches.
        double pits = 1.0 - std::fabs(detail.fractal(lon * 5.0, lat * 6.0, 3));
        Rgbf surface = lerp(dark, light, base);
        return lerp(surface, Rgbf{surface.r * 0.6, surface.g * 0.6, surface.b * 0.6}, smoothStep(0.8, 0.95, pits));
    }
    // Molten leaves the switch and is coloured by the code below it, which also gives the function
    // a return value after the switch.
    case PlanetKind::Molten:
        break;
    }
    double seam = 1.0 - std::fabs(noise.fractal(lon * 2.6, lat * 3.0, 5));
    double crust = clampUnit(0.5 + 0.5 * detail.fractal(lon * 3.0, lat * 3.0, 3));
    return lerp(lerp(dark, Rgbf{dark.r * 1.6, dark.g * 1.4, dark.b * 1.3}, crust), light, smoothStep(0.82, 0.96, seam));
}

void
ringPath(cairo_t* cr, double radius)
{
    // Starts a separate path, so that no straight line joins an earlier point to the start of the
    // circle.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0.0, 0.0, radius, 0.0, 2.0 * PI);
}

// Half of the ring: the far half (behind the planet) or the near half.
void
paintRingHalf(cairo_t* cr, const Planet& planet, double cx, double cy, double radius, bool nearHalf)
{
    // Both halves seed the generator alike and draw two numbers per strand in the same order, so
    // strand 10 has the same shade and strength in front and behind and the halves join up.
    Random random(planet.seed ^ 0x5157A11ULL);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, planet.ringTilt * PI / 180.0);
    // Circles drawn from here on become flat ellipses in the tilted frame, and the half-plane clip
    // below cuts along the ring's own long axis. Its reach of three radii clears the outer edge at
    // 2.05.
    cairo_scale(cr, 1.0, RING_FLATTEN);
    if (nearHalf)
        cairo_rectangle(cr, -radius * 3.0, 0.0, radius * 6.0, radius * 3.0);
    else
        cairo_rectangle(cr, -radius * 3.0, -radius * 3.0, radius * 6.0, radius * 3.0);
    cairo_clip(cr);
    int strands = 44;
    for (int i = 0; i < strands; ++i) {
        double t = (i + 0.5) / strands;
        double r = radius * (RING_INNER + (RING_OUTER - RING_INNER) * t);
        // Strands with t from 0.62 to 0.7 drop to 15 percent, which leaves a dark gap. With 44
        // strands these are numbers 27 to 30, near 1.8 planet radii.
        double alpha = planet.ringColour.a * (0.45 + 0.55 * random.unit()) * (t < 0.62 || t > 0.7 ? 1.0 : 0.15);
        ringPath(cr, r);
        // Each strand is 1.4 times as wide as its spacing, so neighbours overlap and no sky shows
        // between them.
        cairo_set_line_width(cr, radius * (RING_OUTER - RING_INNER) / strands * 1.4);
        Colour colour = shade(planet.ringColour, 0.85 + 0.3 * random.unit());
        setColour(cr, withAlpha(colour, alpha * (nearHalf ? 1.0 : 0.8)));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

} // namespace

SkyView
coverView(int width, int height)
{
    // The larger ratio fills both sides. For 1920 x 1080 the ratios are 1.2 and 1.08, so the scale
    // is 1.2, the sky becomes 1920 x 1200 and offsetY is -60, cropping 60 pixels at the top and
    // bottom.
    double scale = std::max(width / SKY_WIDTH, height / SKY_HEIGHT);
    return SkyView{width, height, scale, (width - SKY_WIDTH * scale) / 2.0, (height - SKY_HEIGHT * scale) / 2.0};
}

SkyView
heightView(int width, int height)
{
    // A 2400 x 500 strip gets scale 0.5 and shows 4800 virtual pixels from x = 0, three times the
    // normal sky width.
    return SkyView{width, height, height / SKY_HEIGHT, 0.0, 0.0};
}

void
applyView(cairo_t* cr, const SkyView& view)
{
    // The offset is in output pixels, so it has to be applied before the scale. Both multiply the
    // matrix cr already has, so calling this twice would apply the view twice.
    cairo_translate(cr, view.offsetX, view.offsetY);
    cairo_scale(cr, view.scale, view.scale);
}

void
paintClouds(cairo_t* cr, const SkyView& view, const SkyStyle& style)
{
    // For 1920 x 1080 this is about 0.354, giving a 680 x 383 grid. A 400 x 300 picture is under
    // the budget and stays at 1, one sample per pixel.
    double resolution = std::min(1.0, std::sqrt(CLOUD_SAMPLE_BUDGET / (static_cast<double>(view.width) * view.height)));
    int width = static_cast<int>(std::ceil(view.width * resolution));
    int height = static_cast<int>(std::ceil(view.height * resolution));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);

    // These three lists run parallel to style.clouds and are indexed by the same k. The altered
    // seeds keep warp and wobble from following the shape they distort.
    std::vector<WrappedNoise> shapes;
    std::vector<WrappedNoise> warps;
    std::vector<WrappedNoise> wobbles;
    for (const CloudLayer& layer : style.clouds) {
        shapes.emplace_back(layer.seed, layer.featureSize, style.periodX);
        warps.emplace_back(layer.seed ^ 0xA5A5ULL, layer.featureSize * 1.6, style.periodX);
        wobbles.emplace_back(layer.seed ^ 0x3C3CULL, WOBBLE_CELL_PX, style.periodX);
    }
    WrappedNoise dust(style.dustSeed, 150.0, style.periodX);
    WrappedNoise dustPatches(style.dustSeed ^ 0x77ULL, 420.0, style.periodX);
    Rgbf top = toRgb(style.top);
    Rgbf bottom = toRgb(style.bottom);

    for (int j = 0; j < height; ++j) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + j * stride);
        // Takes the centre of the sample to output pixels and then to virtual sky coordinates.
        // With the 1920 x 1080 cover view, row 0 lands near y = 51, just below the cropped strip
        // of 50.
        double y = ((j + 0.5) / resolution - view.offsetY) / view.scale;
        for (int i = 0; i < width; ++i) {
            double x = ((i + 0.5) / resolution - view.offsetX) / view.scale;
            Rgbf colour = lerp(top, bottom, clampUnit(y / SKY_HEIGHT));
            for (std::size_t k = 0; k < style.clouds.size(); ++k) {
                const CloudLayer& layer = style.clouds[k];
                double mask = cloudMask(layer, wobbles[k], x, y);
                if (mask < 0.01)
                    continue;
                double wx = x;
                double wy = y;
                if (layer.warp > 0.0) {
                    double cell = shapes[k].cell;
                    // The warp is given in cells, so it scales with the features. Both shifts read
                    // the unwarped x and y, and the second reads a distant spot so that the two
                    // directions move independently.
                    wx += layer.warp * cell * warps[k].fractal(x, y, 3);
                    wy += layer.warp * cell * warps[k].fractal(x + 531.0, y + 217.0, 3);
                }
                // Soft masses from the low octaves, filaments from the high ones.
                double mass = shapes[k].fractal(wx, wy, 2);
                // Sampled at 2.3 times the frequency and shifted, so the filaments do not line up
                // with the masses they are added to.
                double detail = shapes[k].fractal(wx * 2.3 + 71.0, wy * 2.3 + 13.0, CLOUD_OCTAVES - 1);
                double t = 0.5 + 0.5 * (0.8 * mass + 0.4 * detail);
                // A wide ramp keeps the clouds soft; the square adds bright hearts.
                double ramp = smoothStep(1.0 - layer.coverage - 0.2, 1.0 - layer.coverage + 0.45, t);
                // At a ramp of 0.5 the sum is 0.39 and at 1 it is 1, so the middle tones stay thin
                // while the densest parts keep full strength.
                double density = (0.7 * ramp + 0.3 * ramp * ramp * ramp) * mask;
                double alpha = density * layer.strength;
                // The mask is part of the density, so a cloud turns to its rim colour at the
                // border of its band or blob as well as in its thin places.
                Rgbf tint = lerp(toRgb(layer.rim), toRgb(layer.core), std::pow(density, 1.4));
                // Screen blending: clouds glow onto the sky without clipping to white.
                colour.r = 1.0 - (1.0 - colour.r) * (1.0 - tint.r * alpha);
                colour.g = 1.0 - (1.0 - colour.g) * (1.0 - tint.g * alpha);
                colour.b = 1.0 - (1.0 - colour.b) * (1.0 - tint.b * alpha);
            }
            if (style.dust > 0.0) {
                // Lanes follow the lines where the noise crosses zero, starting within 0.45 of it
                // and full within 0.1. The second, coarser noise limits them to patches. They come
                // after the clouds so that they darken them too.
                double ridge = 1.0 - std::fabs(dust.fractal(x, y, 4));
                double patch = smoothStep(0.0, 0.5, dustPatches.fractal(x, y, 2));
                double lane = smoothStep(0.55, 0.9, ridge) * patch * style.dust;
                colour = Rgbf{colour.r * (1.0 - lane), colour.g * (1.0 - lane), colour.b * (1.0 - lane * 0.9)};
            }
            if (style.vignette > 0.0) {
                double dx = (x / SKY_WIDTH - 0.5) * 2.0;
                double dy = (y / SKY_HEIGHT - 0.5) * 2.0;
                // The squared distance is 1 at the middle of a sky edge and 2 in a corner. With a
                // vignette of 0.4, the edge middle is darkened by 20 percent and the corner by 40.
                double v = 1.0 - style.vignette * smoothStep(0.4, 1.6, dx * dx + dy * dy);
                colour = Rgbf{colour.r * v, colour.g * v, colour.b * v};
            }
            row[i] = packOpaque(colour, ditherAt(i, j));
        }
    }
    // Cairo must be told that the pixels were written directly before it uses the surface as a
    // source.
    cairo_surface_mark_dirty(surface);
    // The grid size was rounded up, so enlarging it by 1 / resolution covers the full picture and
    // may run slightly past it, never short.
    paintDeviceSurface(cr, surface, 0.0, 0.0, 1.0 / resolution);
    cairo_surface_destroy(surface);
}

void
paintStars(cairo_t* cr, Random& random, int count, double brightness, double periodX)
{
    static const Colour tints[] = {hexColour(0xd8e4ff), hexColour(0xffffff), hexColour(0xfff0d0),
                                   hexColour(0xffd2a8), hexColour(0xbcd0ff)};
    double spanX = periodX > 0.0 ? periodX : SKY_WIDTH;
    for (int i = 0; i < count; ++i) {
        // The draws for position, size, brightness and tint come in a fixed order from the
        // caller's generator. Adding or moving one changes the stars that follow it.
        double x = random.range(0.0, spanX);
        double y = random.range(0.0, SKY_HEIGHT);
        bool big = random.chance(BIG_STAR_SHARE);
        // The fourth power keeps small stars in the majority: a draw of 0.5 adds just 0.05 to the
        // base radius of 0.45, and half of them fall below that.
        double radius = big ? random.range(1.1, 1.7) : 0.45 + 0.75 * std::pow(random.unit(), 4.0);
        double bright = brightness * (big ? 1.0 : 0.3 + 0.7 * std::pow(random.unit(), 1.5));
        Colour tint = tints[random.between(0, 4)];
        // In a repeating sky each star is drawn one period to the left and right as well, so a
        // halo or flare cut off at one edge continues at the other.
        for (int copy = -1; copy <= 1; ++copy) {
            if (copy != 0 && periodX <= 0.0)
                continue;
            double sx = x + copy * periodX;
            if (big) {
                glow(cr, sx, y, radius * 7.0, withAlpha(tint, 0.3 * bright), 1.0);
                cairo_set_line_width(cr, 0.7);
                setColour(cr, withAlpha(tint, 0.4 * bright));
                cairo_move_to(cr, sx - radius * 9.0, y);
                cairo_line_to(cr, sx + radius * 9.0, y);
                cairo_move_to(cr, sx, y - radius * 9.0);
                cairo_line_to(cr, sx, y + radius * 9.0);
                // Both arms go into one stroke, so the translucent colour is not laid down twice
                // where they cross.
                cairo_stroke(cr);
            }
            setColour(cr, withAlpha(tint, std::min(1.0, bright)));
            cairo_arc(cr, sx, y, radius, 0.0, 2.0 * PI);
            cairo_fill(cr);
        }
    }
}

void
paintPlanet(cairo_t* cr, const SkyView& view, const Planet& planet)
{
    double cx = planet.x * view.scale + view.offsetX;
    double cy = planet.y * view.scale + view.offsetY;
    double radius = planet.radius * view.scale;
    // The extra 2 pixels leave room for the smoothed edge. The box is then cut to the picture, so
    // a planet partly outside costs work for its visible part alone.
    double reach = radius * (1.0 + HALO_WIDTH) + 2.0;
    int x0 = std::max(0, static_cast<int>(std::floor(cx - reach)));
    int y0 = std::max(0, static_cast<int>(std::floor(cy - reach)));
    int x1 = std::min(view.width, static_cast<int>(std::ceil(cx + reach)));
    int y1 = std::min(view.height, static_cast<int>(std::ceil(cy + reach)));

    cairo_save(cr);
    cairo_identity_matrix(cr);
    // The order makes the depth: far half of the ring, then the sphere, then the near half. The
    // centre and radius are in output pixels, hence the identity matrix.
    if (planet.ring)
        paintRingHalf(cr, planet, cx, cy, radius, false);
    cairo_restore(cr);

    // A sphere wholly outside the picture is skipped, while its ring is still drawn, since it
    // reaches further out.
    if (x1 > x0 && y1 > y0) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, x1 - x0, y1 - y0);
        cairo_surface_flush(surface);
        unsigned char* data = cairo_image_surface_get_data(surface);
        int stride = cairo_image_surface_get_stride(surface);
        Noise noise(planet.seed, 0);
        Noise detail(planet.seed ^ 0xDE7A11ULL, 0);
        // The 0.2 is the squared share of light coming from the viewer's side. A direction of
        // (-0.6, -0.8) gives the unit vector (-0.55, -0.73, 0.41); with (0, 0) the light falls
        // straight onto the visible face.
        double lightLength = std::sqrt(planet.lightX * planet.lightX + planet.lightY * planet.lightY + 0.2);
        double lx = planet.lightX / lightLength;
        double ly = planet.lightY / lightLength;
        double lz = std::sqrt(0.2) / lightLength;
        double flat = std::hypot(planet.lightX, planet.lightY);
        Rgbf air = toRgb(planet.atmosphere);
        for (int j = y0; j < y1; ++j) {
            auto* row = reinterpret_cast<std::uint32_t*>(data + (j - y0) * stride);
            for (int i = x0; i < x1; ++i) {
                double dx = (i + 0.5 - cx) / radius;
                double dy = (j + 0.5 - cy) / radius;
                double d = std::sqrt(dx * dx + dy * dy);
                // Smooths the rim over one pixel: half covered at d = 1, full half a pixel inside
                // and nothing half a pixel outside.
                double coverage = clampUnit((1.0 - d) * radius + 0.5);
                Rgbf colour{0.0, 0.0, 0.0};
                double alpha = 0.0;
                if (coverage > 0.0) {
                    // Depth part of the sphere's normal. Rim pixels can lie just beyond d = 1, so
                    // the value under the root is held at 0 or above.
                    double nz = std::sqrt(std::max(0.0, 1.0 - std::min(1.0, d * d)));
                    double facing = dx * lx + dy * ly + nz * lz;
                    // Light fades in from slightly behind the terminator, at -0.12, so the day
                    // edge is soft. Facing 0.215 is the middle of that ramp and gives about 0.23;
                    // facing 1 gives 1.
                    double lit = smoothStep(-0.12, 0.55, facing) * (0.3 + 0.7 * std::max(0.0, facing));
                    double lon = std::atan2(dx, nz);
                    double lat = std::asin(std::clamp(dy, -1.0, 1.0));
                    Rgbf ground = planetSurface(planet, noise, detail, lon, lat);
                    // Where red exceeds blue by more than 0.5, the ground counts as a hot seam and
                    // keeps glowing on the night side. Green follows at 60 percent and blue not at
                    // all, which turns the glow orange.
                    double glowOwn = planet.kind == PlanetKind::Molten
                                         ? 0.55 * smoothStep(0.5, 1.0, ground.r - ground.b)
                                         : 0.0;
                    double shadeFactor = 0.025 + 0.975 * lit;
                    colour = Rgbf{ground.r * std::max(shadeFactor, glowOwn), ground.g * std::max(shadeFactor, glowOwn * 0.6),
                                  ground.b * shadeFactor};
                    double limb = std::pow(1.0 - nz, 2.2) * planet.atmosphere.a * (0.15 + lit);
                    colour = lerp(colour, air, clampUnit(limb));
                    alpha = coverage;
                }
                // Starting just inside the rim lets the halo fill in behind the half-covered edge
                // pixels, so no dark line separates planet and air.
                if (d > 0.98 && planet.atmosphere.a > 0.0) {
                    double t = clampUnit((d - 1.0) / HALO_WIDTH);
                    // Cosine between the pixel's direction and the light on the screen. The halo
                    // has full strength toward the sun, 0.6 at right angles and 0.2 opposite. A
                    // light with no sideways part gives 0.6 all round.
                    double toward = flat > 0.0 ? (dx * planet.lightX + dy * planet.lightY) / (d * flat) : 0.0;
                    double haloAlpha = std::pow(1.0 - t, 2.4) * planet.atmosphere.a * clampUnit(0.2 + 0.8 * (0.5 + 0.5 * toward));
                    if (alpha < 1.0) {
                        // The sphere is laid over the halo. With sphere alpha 0.5 and halo 0.6 the
                        // total is 0.8, and the surface colour weighs 0.5 / 0.8 = 0.625 against
                        // the air.
                        double total = alpha + haloAlpha * (1.0 - alpha);
                        if (total > 0.0)
                            colour = lerp(air, colour, alpha / total);
                        alpha = total;
                    }
                }
                row[i - x0] = packPremultiplied(colour, alpha);
            }
        }
        cairo_surface_mark_dirty(surface);
        paintDeviceSurface(cr, surface, x0, y0, 1.0);
        cairo_surface_destroy(surface);
    }

    cairo_save(cr);
    cairo_identity_matrix(cr);
    if (planet.ring)
        paintRingHalf(cr, planet, cx, cy, radius, true);
    cairo_restore(cr);
}

} // namespace datagen
