// The six sector skies.
#include "scenes/SectorArt.h"

#include <cmath>
#include <vector>

#include "core/Paint.h"
#include "core/Random.h"
#include "scenes/HazardArt.h"
#include "scenes/Sky.h"

namespace datagen {

namespace {

// Builds a cloud layer that is not confined to a place. The shape, centre, angle and spread set
// here are defaults that shaped() replaces when a sky wants a band or a blob.
CloudLayer
layer(std::uint64_t seed, double size, unsigned core, unsigned rim, double coverage, double strength, double warp)
{
    return CloudLayer{seed, size, hexColour(core), hexColour(rim), coverage, strength, warp,
                      CloudShape::Everywhere, 0.0, 0.0, 0.0, 1.0};
}

// Works on its own copy of the layer, so it can wrap a layer() call directly inside a style's
// list. Seed, size, colours, coverage, strength and warp pass through unchanged.
CloudLayer
shaped(CloudLayer base, CloudShape shape, double x, double y, double angle, double spread)
{
    base.shape = shape;
    base.centreX = x;
    base.centreY = y;
    base.angle = angle;
    base.spread = spread;
    return base;
}

// Paints what follows (until the matching endDistance) at reduced strength,
// so far-off things stay behind the play.
void
beginDistance(cairo_t* cr)
{
    // Redirects drawing to a temporary group. Cairo also saves the graphics state here and
    // restores it when the group is popped, so each call needs its endDistance at the same save
    // level.
    cairo_push_group(cr);
}

void
endDistance(cairo_t* cr, double strength)
{
    // The group is faded as one finished picture. Fading each shape by itself would let the parts
    // underneath show through wherever shapes overlap.
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, strength);
}

void
distantRocks(cairo_t* cr, Random& random, int count, double bandY, double slope, double spread)
{
    beginDistance(cr);
    for (int i = 0; i < count; ++i) {
        double x = random.range(-20.0, SKY_WIDTH + 20.0);
        // The line pivots at the middle of the sky, where its height is bandY. Multiplying two
        // random numbers crowds the rocks near that line while still letting a few stray up to
        // spread away from it.
        double y = bandY + slope * (x - SKY_WIDTH / 2.0) + random.range(-1.0, 1.0) * random.range(0.0, spread);
        // Cubing favours small rocks: a draw of 0.5 gives a radius of about 3.1, while the largest
        // approach 11.
        double r = 2.0 + 9.0 * std::pow(random.unit(), 3.0);
        drawAsteroid(cr, x, y, r, random.chance(0.3) ? RockLook::Iron : RockLook::Stony, random.next());
    }
    endDistance(cr, 0.6);
}

// Draws a beam centred on x, y. The shape is laid out along the local x axis after the rotation,
// so its shading and bracing turn with it. The angle is in radians.
void
girder(cairo_t* cr, double x, double y, double length, double width, double angle)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_rectangle(cr, -length / 2.0, -width / 2.0, length, width);
    fillGradient(cr, hexColour(0x5a6068), hexColour(0x1a1d22), 0.0, -width / 2.0, 0.0, width / 2.0);
    strokeOutline(cr, 1.2);
    cairo_set_line_width(cr, std::max(0.8, width * 0.12));
    setColour(cr, hexColour(0x2a2e34));
    // Adds one diagonal per square section and stops before one would reach past the end. A length
    // of 100 and width of 12 give eight, the last running from 34 to 46. The width must be
    // positive, or s would not advance.
    for (double s = -length / 2.0; s + width < length / 2.0; s += width) {
        cairo_move_to(cr, s, -width / 2.0);
        cairo_line_to(cr, s + width, width / 2.0);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

void
hullPlate(cairo_t* cr, Random& random, double x, double y, double size)
{
    std::vector<Point> points;
    int corners = random.between(4, 7);
    for (int i = 0; i < corners; ++i) {
        // The jitter of 0.3 radians is less than half the smallest corner spacing, about 0.9 for
        // seven corners. The corners therefore keep their order around the centre and the outline
        // does not cross itself.
        double a = 2.0 * PI * i / corners + random.range(-0.3, 0.3);
        double r = size * random.range(0.55, 1.0);
        // Heights are squeezed to 70 percent, so the plate looks seen at a slant.
        points.push_back(Point{x + std::cos(a) * r, y + std::sin(a) * r * 0.7});
    }
    polygonPath(cr, points);
    Colour metal = random.chance(0.3) ? hexColour(0x6a4a36) : hexColour(0x4c545e);
    fillGradient(cr, shade(metal, 1.25), shade(metal, 0.35), x - size, y - size, x + size, y + size);
    strokeOutline(cr, 1.2);
    cairo_set_line_width(cr, 0.8);
    setColour(cr, withAlpha(shade(metal, 0.5), 0.8));
    cairo_move_to(cr, x - size * 0.5, y - size * 0.1);
    cairo_line_to(cr, x + size * 0.45, y + size * 0.05);
    cairo_stroke(cr);
}

void
brokenStation(cairo_t* cr, double x, double y, double radius)
{
    // A torn ring station: arcs of hull with a dark gap, lit windows, a hub.
    for (int i = 0; i < 3; ++i) {
        // The three hull arcs span 0.3 to 1.8, 2.4 to 3.9 and 4.5 to 6.0 radians, leaving gaps of
        // about 0.6 between them.
        double from = i * 2.1 + 0.3;
        double to = from + 1.5;
        // A fresh sub-path keeps cairo from joining the arc to an earlier point. The outer edge
        // then runs forward and the inner edge back, which closes into a curved strip.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, radius, from, to);
        cairo_arc_negative(cr, x, y, radius * 0.8, to, from);
        cairo_close_path(cr);
        fillGradient(cr, hexColour(0x6a7480), hexColour(0x15181d), x - radius, y - radius, x + radius, y + radius);
        strokeOutline(cr, 1.6);
        for (int w = 0; w < 9; ++w) {
            double a = from + (to - from) * (w + 0.5) / 9.0;
            // Adding the arc number shifts the pattern: windows 0, 3 and 6 are lit on the first
            // arc, 2, 5 and 8 on the second, 1, 4 and 7 on the third.
            setColour(cr, (w + i) % 3 == 0 ? hexColour(0xffd890) : hexColour(0x3a4048));
            cairo_arc(cr, x + std::cos(a) * radius * 0.9, y + std::sin(a) * radius * 0.9, radius * 0.025, 0.0,
                      2.0 * PI);
            cairo_fill(cr);
        }
    }
    for (int i = 0; i < 4; ++i) {
        double a = i * PI / 2.0 + 0.5;
        // Each spoke reaches from 0.09 to 0.81 of the radius. Its outer end just meets the ring's
        // inner edge at 0.8, and its inner end is covered by the hub, which must therefore be
        // drawn afterwards.
        girder(cr, x + std::cos(a) * radius * 0.45, y + std::sin(a) * radius * 0.45, radius * 0.72, radius * 0.07, a);
    }
    shadedBall(cr, x, y, radius * 0.2, hexColour(0x5a6470));
    cairo_arc(cr, x, y, radius * 0.2, 0.0, 2.0 * PI);
    strokeOutline(cr, 1.4);
}

void
outpost(cairo_t* cr, double x, double y, double size)
{
    // A hexagonal military outpost with its warning beacons.
    std::vector<Point> hex;
    for (int i = 0; i < 6; ++i) {
        double a = i * PI / 3.0;
        hex.push_back(Point{x + std::cos(a) * size, y + std::sin(a) * size * 0.6});
    }
    // Three beams through the centre make six arms, each reaching 1.6 times size. They come before
    // the hull so that it hides their crossing.
    for (int i = 0; i < 3; ++i) {
        double a = i * PI / 3.0 + PI / 6.0;
        girder(cr, x, y, size * 3.2, size * 0.1, a);
    }
    polygonPath(cr, hex);
    fillGradient(cr, hexColour(0x6e5a58), hexColour(0x1a1212), x - size, y - size, x + size, y + size);
    strokeOutline(cr, 1.6);
    roundedRectPath(cr, x - size * 0.45, y - size * 0.9, size * 0.9, size * 0.5, size * 0.1);
    fillGradient(cr, hexColour(0x8a7470), hexColour(0x2a2020), x, y - size, x, y - size * 0.4);
    strokeOutline(cr, 1.2);
    for (int i = 0; i < 6; ++i) {
        setColour(cr, i % 2 == 0 ? hexColour(0xff3020) : hexColour(0xffb060));
        cairo_arc(cr, hex[static_cast<std::size_t>(i)].x, hex[static_cast<std::size_t>(i)].y, size * 0.05, 0.0,
                  2.0 * PI);
        cairo_fill(cr);
    }
    // Marks the tip of the arm at 30 degrees, using the same 1.6 reach as the beams. For size 70
    // that is about 97 to the right and 56 down, so beam length and glow must change together.
    glow(cr, x + size * 1.6 * std::cos(PI / 6.0), y + size * 1.6 * std::sin(PI / 6.0), size * 0.25,
         hexColour(0xff4030, 0.8));
}

void
spiralGalaxy(cairo_t* cr, Random& random, double x, double y, double radius, double tilt)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, tilt);
    // Scaling after the rotation flattens the disc across its own axis and then tilts the result.
    // The other order would skew it.
    cairo_scale(cr, 1.0, 0.45);
    glow(cr, 0.0, 0.0, radius * 0.9, hexColour(0x8a7ab0, 0.35));
    for (int i = 0; i < 2600; ++i) {
        int arm = i % 2;
        // The exponent below 1 moves stars outward: a draw of 0.5 lands at about 0.62 of the way
        // along the arm, so the long outer parts do not look empty.
        double s = std::pow(random.unit(), 0.7);
        // The two arms start half a turn apart and wind 5.5 radians from core to rim. The sideways
        // scatter narrows from 0.45 radians at the core to 0.27 at the rim.
        double a = arm * PI + s * 5.5 + random.range(-0.45, 0.45) * (1.0 - s * 0.4);
        double r = radius * (0.06 + 0.94 * s) + random.range(-8.0, 8.0);
        Colour c = mix(hexColour(0xfff0d0), hexColour(0x8ab8ff), s);
        setColour(cr, withAlpha(c, 0.3 * (1.0 - s * 0.5)));
        cairo_arc(cr, std::cos(a) * r, std::sin(a) * r, random.range(1.0, 3.2), 0.0, 2.0 * PI);
        cairo_fill(cr);
    }
    // Drawn after the stars so the bright core lies over the inner ends of the arms.
    glow(cr, 0.0, 0.0, radius * 0.25, hexColour(0xfff4d8, 0.9));
    cairo_restore(cr);
}

void
riftTear(cairo_t* cr, Random& random, double x0, double y0, double x1, double y1)
{
    std::vector<Point> path;
    const int steps = 34;
    for (int i = 0; i <= steps; ++i) {
        double t = static_cast<double>(i) / steps;
        // The ends are not displaced, so the tear starts and stops exactly at the given points.
        double wobble = (i == 0 || i == steps) ? 0.0 : random.range(-22.0, 22.0);
        // Lifts the middle by up to 90 units, since y grows downward. Between (140, 160) and
        // (1480, 840) the midpoint moves from y = 500 to 410 before the wobble.
        double bow = std::sin(t * PI) * 90.0;
        path.push_back(Point{x0 + (x1 - x0) * t + wobble * 0.4, y0 + (y1 - y0) * t + wobble - bow});
    }
    struct Pass {
        double width;
        unsigned colour;
        double alpha;
    };
    // Teal, so the violet wormholes never blend into it.
    const Pass passes[] = {{150.0, 0x0a4a5a, 0.1}, {80.0, 0x1a8a9a, 0.13}, {36.0, 0x40d0e0, 0.22},
                           {14.0, 0xa0f4ff, 0.45}, {4.0, 0xffffff, 0.7}};
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Strokes the same path from widest and faintest to narrowest and brightest. The order
    // matters: the translucent layers build up a halo and the white core ends on top.
    for (const Pass& pass : passes) {
        cairo_move_to(cr, path.front().x, path.front().y);
        for (const Point& p : path)
            cairo_line_to(cr, p.x, p.y);
        cairo_set_line_width(cr, pass.width);
        setColour(cr, hexColour(pass.colour, pass.alpha));
        cairo_stroke(cr);
    }
    for (int b = 0; b < 9; ++b) {
        // Branches leave from inner points only, at least three steps away from either tip.
        const Point& start = path[static_cast<std::size_t>(random.between(3, steps - 3))];
        double a = random.range(0.0, 2.0 * PI);
        double length = random.range(40.0, 140.0);
        double px = start.x;
        double py = start.y;
        cairo_move_to(cr, px, py);
        for (int k = 0; k < 5; ++k) {
            // The turn adds to the previous heading, so a branch wanders in a gentle curve instead
            // of zigzagging about a fixed direction.
            a += random.range(-0.5, 0.5);
            px += std::cos(a) * length / 5.0;
            py += std::sin(a) * length / 5.0;
            cairo_line_to(cr, px, py);
        }
        cairo_set_line_width(cr, 5.0);
        setColour(cr, hexColour(0x40c0d0, 0.2));
        // Preserving the path lets the thin bright line follow exactly the same points over its
        // wide, faint glow.
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 1.4);
        setColour(cr, hexColour(0xd0ffff, 0.55));
        cairo_stroke(cr);
    }
}

void
sensorGrid(cairo_t* cr)
{
    cairo_set_line_width(cr, 1.0);
    setColour(cr, hexColour(0xff5040, 0.07));
    for (double x = 40.0; x < SKY_WIDTH; x += 100.0) {
        cairo_move_to(cr, x, 0.0);
        cairo_line_to(cr, x, SKY_HEIGHT);
    }
    for (double y = 50.0; y < SKY_HEIGHT; y += 100.0) {
        cairo_move_to(cr, 0.0, y);
        cairo_line_to(cr, SKY_WIDTH, y);
    }
    // All lines go into a single stroke, so their crossings are not painted twice and do not come
    // out brighter.
    cairo_stroke(cr);
    setColour(cr, hexColour(0xff8060, 0.16));
    // Uses the same starts and spacing as the line loops above, because each 3 unit square must
    // sit centred on a crossing. Change both together.
    for (double x = 40.0; x < SKY_WIDTH; x += 100.0) {
        for (double y = 50.0; y < SKY_HEIGHT; y += 100.0) {
            cairo_rectangle(cr, x - 1.5, y - 1.5, 3.0, 3.0);
        }
    }
    cairo_fill(cr);
}

void
paintAsteroidBelt(cairo_t* cr, const SkyView& view)
{
    SkyStyle style{hexColour(0x04060c), hexColour(0x0a0910),
                   {shaped(layer(11, 240.0, 0x8c6a4c, 0x2e2220, 0.58, 0.5, 1.2), CloudShape::Band, 800.0, 470.0,
                           -18.0, 260.0),
                    layer(12, 380.0, 0x3854a0, 0x0e1838, 0.32, 0.28, 1.0)},
                   0.45, 13, 0.35, 0.0};
    // In each sector painter, calls that take the view as an argument stay outside the save,
    // applyView and restore block. Helpers without that argument run inside it and draw in sky
    // coordinates.
    paintClouds(cr, view, style);
    cairo_save(cr);
    applyView(cr, view);
    Random random(0xA5731D);
    paintStars(cr, random, 1400, 0.9);
    // Repeats the cloud band's centre height of 470 and its angle of -18 degrees, turned into a
    // slope, so the rocks follow the band. Moving one means moving the other.
    distantRocks(cr, random, 150, 470.0, std::tan(-18.0 * PI / 180.0), 170.0);
    cairo_restore(cr);
    paintPlanet(cr, view,
                Planet{PlanetKind::Terran, 0x6AEA, 1390.0, 880.0, 330.0, hexColour(0xa89a64), hexColour(0x3e5e30),
                       hexColour(0x6fb8ff, 0.95), -0.8, -0.6, false, Colour{}, 0.0});
    paintPlanet(cr, view,
                Planet{PlanetKind::Rocky, 0x3007, 210.0, 150.0, 46.0, hexColour(0xb0a698), hexColour(0x4e4a46),
                       hexColour(0xffffff, 0.0), 0.9, 0.3, false, Colour{}, 0.0});
}

void
paintDimensionalRift(cairo_t* cr, const SkyView& view)
{
    SkyStyle style{hexColour(0x06030e), hexColour(0x0b0416),
                   {layer(21, 300.0, 0xa03cb8, 0x2a0c3c, 0.5, 0.5, 0.9),
                    shaped(layer(22, 220.0, 0x20a4b4, 0x06242c, 0.45, 0.4, 1.0), CloudShape::Band, 800.0, 440.0,
                           28.0, 230.0)},
                   0.4, 23, 0.4, 0.0};
    paintClouds(cr, view, style);
    cairo_save(cr);
    applyView(cr, view);
    Random random(0x21F7);
    paintStars(cr, random, 1100, 0.85);
    // The tear runs down to the right at about 27 degrees, close to the 28 degree teal cloud band,
    // so the two read as one feature.
    riftTear(cr, random, 140.0, 160.0, 1480.0, 840.0);
    for (int i = 0; i < 3; ++i) {
        double x = random.range(300.0, 1300.0);
        double y = random.range(200.0, 800.0);
        for (int k = 1; k <= 4; ++k) {
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, 1.0, 0.6);
            cairo_arc(cr, 0.0, 0.0, 22.0 * k, 0.0, 2.0 * PI);
            // Only the path needs the squeezed scale. Restoring before the stroke keeps the line
            // equally thick all round the ellipse.
            cairo_restore(cr);
            cairo_set_line_width(cr, 1.5);
            // Outer rings fade: the alpha falls from 0.17 on the innermost ring to 0.065 on the
            // fourth.
            setColour(cr, hexColour(0x90e8ff, 0.14 / k + 0.03));
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
    paintPlanet(cr, view,
                Planet{PlanetKind::Gas, 0x66A5, 150.0, 860.0, 190.0, hexColour(0xc08ad8), hexColour(0x3a1a5a),
                       hexColour(0xd080ff, 0.7), 0.7, -0.7, false, Colour{}, 0.0});
}

void
paintJunkyard(cairo_t* cr, const SkyView& view)
{
    SkyStyle style{hexColour(0x05070a), hexColour(0x0a0c10),
                   {layer(31, 260.0, 0x506272, 0x161c24, 0.45, 0.32, 0.8),
                    shaped(layer(32, 220.0, 0xa65c2a, 0x2c140a, 0.5, 0.4, 1.2), CloudShape::Blob, 1250.0, 250.0, 0.0,
                           520.0)},
                   0.55, 33, 0.4, 0.0};
    paintClouds(cr, view, style);
    // Painted before the wreckage, so the station and debris can pass in front of it. The other
    // sectors that have planets paint them last.
    paintPlanet(cr, view,
                Planet{PlanetKind::Rocky, 0x3A11, 1440.0, 140.0, 95.0, hexColour(0xa8704a), hexColour(0x3c2418),
                       hexColour(0xff9a60, 0.45), -0.9, 0.2, false, Colour{}, 0.0});
    cairo_save(cr);
    applyView(cr, view);
    Random random(0x3A4D);
    paintStars(cr, random, 900, 0.7);
    beginDistance(cr);
    brokenStation(cr, 330.0, 260.0, 190.0);
    endDistance(cr, 0.55);
    // The debris gets a group of its own because it is shown stronger than the station, 0.7
    // against 0.55, and lies over it.
    beginDistance(cr);
    for (int i = 0; i < 26; ++i) {
        double x = random.range(0.0, SKY_WIDTH);
        double y = random.range(0.0, SKY_HEIGHT);
        if (random.chance(0.45))
            girder(cr, x, y, random.range(40.0, 150.0), random.range(6.0, 12.0), random.range(0.0, PI));
        else
            hullPlate(cr, random, x, y, random.range(10.0, 38.0));
    }
    endDistance(cr, 0.7);
    cairo_restore(cr);
}

void
paintLorenGalaxy(cairo_t* cr, const SkyView& view)
{
    SkyStyle style{hexColour(0x030510), hexColour(0x070918),
                   {layer(41, 330.0, 0x2a8cc4, 0x0a2850, 0.55, 0.55, 0.9),
                    shaped(layer(42, 260.0, 0xd2508e, 0x3c0e2e, 0.5, 0.5, 1.0), CloudShape::Blob, 1050.0, 520.0, 0.0,
                           560.0),
                    layer(43, 150.0, 0xe6b866, 0x2c1c0c, 0.22, 0.32, 1.4)},
                   0.35, 44, 0.3, 0.0};
    paintClouds(cr, view, style);
    cairo_save(cr);
    applyView(cr, view);
    Random random(0x4C0F);
    paintStars(cr, random, 1800, 1.0);
    // This tilt is in radians, about 20 degrees counter-clockwise on screen, unlike the cloud band
    // angles, which are in degrees.
    spiralGalaxy(cr, random, 420.0, 300.0, 170.0, -0.35);
    glow(cr, 1240.0, 760.0, 60.0, hexColour(0xfff0d8, 0.8));
    cairo_restore(cr);
}

void
paintNorthernEdge(cairo_t* cr, const SkyView& view)
{
    SkyStyle style{hexColour(0x03060c), hexColour(0x040810),
                   {shaped(layer(51, 180.0, 0x46e4b4, 0x082e34, 0.55, 0.6, 1.2), CloudShape::Band, 520.0, 500.0,
                           74.0, 210.0),
                    layer(52, 420.0, 0x3a78f0, 0x081830, 0.35, 0.3, 1.0)},
                   0.3, 53, 0.35, 0.0};
    paintClouds(cr, view, style);
    cairo_save(cr);
    applyView(cr, view);
    Random random(0x5EDE);
    paintStars(cr, random, 700, 0.85);
    // The galaxy thins out toward its edge on the right.
    cairo_save(cr);
    // The second, denser star pass is limited to the left 55 percent. The inner restore removes
    // the clip again, and the planet on the right stays unaffected.
    cairo_rectangle(cr, 0.0, 0.0, SKY_WIDTH * 0.55, SKY_HEIGHT);
    cairo_clip(cr);
    paintStars(cr, random, 1200, 0.9);
    cairo_restore(cr);
    cairo_restore(cr);
    paintPlanet(cr, view,
                Planet{PlanetKind::Ice, 0x1CE5, 1250.0, 290.0, 165.0, hexColour(0xe8f4ff), hexColour(0x7a9cc0),
                       hexColour(0xa8e0ff, 0.7), -0.9, -0.3, true, hexColour(0xcfe6ff, 0.55), -16.0});
}

void
paintSectorX1(cairo_t* cr, const SkyView& view)
{
    SkyStyle style{hexColour(0x070305), hexColour(0x0c0507),
                   {layer(61, 280.0, 0xc44222, 0x3e1008, 0.45, 0.45, 1.2),
                    layer(62, 360.0, 0x5e4272, 0x140c1c, 0.32, 0.3, 1.0)},
                   0.35, 63, 0.4, 0.0};
    paintClouds(cr, view, style);
    cairo_save(cr);
    applyView(cr, view);
    // The grid goes down first, so the stars and the outpost are painted over its faint lines.
    sensorGrid(cr);
    Random random(0x61AB);
    paintStars(cr, random, 1000, 0.8);
    beginDistance(cr);
    outpost(cr, 1320.0, 210.0, 70.0);
    endDistance(cr, 0.65);
    cairo_restore(cr);
    paintPlanet(cr, view,
                Planet{PlanetKind::Molten, 0x60E7, 170.0, 900.0, 270.0, hexColour(0xff7a24), hexColour(0x2a1410),
                       hexColour(0xff5a22, 0.55), 0.8, -0.6, false, Colour{}, 0.0});
}

} // namespace

void
paintSector(cairo_t* cr, int level, int width, int height)
{
    // The painters place everything in fixed sky coordinates. The picture size reaches them only
    // through this view.
    const SkyView view = coverView(width, height);
    switch (level) {
    case 0:
        paintAsteroidBelt(cr, view);
        break;
    case 1:
        paintDimensionalRift(cr, view);
        break;
    case 2:
        paintJunkyard(cr, view);
        break;
    case 3:
        paintLorenGalaxy(cr, view);
        break;
    case 4:
        paintNorthernEdge(cr, view);
        break;
    // Level 5 arrives here, and so does any number outside 0 to 4, so no level leaves the picture
    // unpainted.
    default:
        paintSectorX1(cr, view);
        break;
    }
}

} // namespace datagen
