// Weapon drawings: shots, blades, missiles, mines, beams, fields, chains,
// leeches and turrets, and the ships' break-up when they die.
#include "ships/WeaponArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Canvas.h"
#include "core/Random.h"
#include "ships/ShipArt.h"

namespace datagen {

// The extern declarations in WeaponArt.h give these const objects external linkage, so other ship
// files can use them. This one names no BlastShape and so takes the default of ExplosionStyle,
// while the six below choose theirs.
const ExplosionStyle FIRE_BLAST{hexColour(0xfff6c8), hexColour(0xff8a1e), hexColour(0x6a1a08), 10, 9};
const ExplosionStyle PLASMA_BLAST{hexColour(0xf2ffff), hexColour(0x3fb8ff), hexColour(0x102a78), 10, 8,
                                  BlastShape::STARBURST};
const ExplosionStyle ICE_BLAST{hexColour(0xffffff), hexColour(0x9fe6ff), hexColour(0x2a6a9a), 12, 7,
                               BlastShape::SHATTER};
const ExplosionStyle BIO_BLAST{hexColour(0xf0ffd0), hexColour(0x7dff4a), hexColour(0x3a1040), 8, 8,
                               BlastShape::SPLATTER};
const ExplosionStyle PHANTOM_BLAST{hexColour(0xfff0ff), hexColour(0xb07cff), hexColour(0x2a0d4a), 8, 8,
                                   BlastShape::RIPPLE};
const ExplosionStyle SPARK_BLAST{hexColour(0xffffff), hexColour(0xffe04a), hexColour(0x6a4a08), 12, 5,
                                 BlastShape::SHATTER};
const ExplosionStyle GOLD_BLAST{hexColour(0xfffbe0), hexColour(0xffc94a), hexColour(0x5a3a10), 10, 6,
                                BlastShape::STARBURST};

namespace {

// The ship is cut into this many wedges, about 51 degrees each before jitter. The bounds array in
// drawShipBreakup holds one entry more, because neighbouring wedges share an edge.
constexpr int SHARD_COUNT = 7;
// Length in pixels of the wedge that clips each piece out of the ship drawing. It has to reach
// past the hull's farthest pixel, or the hull would be trimmed as soon as the break-up starts.
constexpr double SHARD_REACH = 80.0;
// The fireball at the heart of a ship's break-up.
constexpr double BREAKUP_BLAST_RADIUS_PX = 52.0;
// The flash of the first moments, as a share of the reach: whole at the start, gone by FLASH_END.
constexpr double FLASH_RADIUS_SHARE = 0.75;
constexpr double FLASH_END = 0.3;
// The shock ring runs from the hull out to the frame's edge over this part of the death.
constexpr double RING_START = 0.02;
constexpr double RING_END = 0.75;
constexpr double RING_START_SHARE = 0.25;
// Edge room left so the ring's stroke stays inside the frame.
constexpr double RING_EDGE_PX = 4.0;
constexpr int DEBRIS_COUNT = 18;
// The fastest debris reaches the edge by DEBRIS_FLIGHT of the death; all of it is gone by DEBRIS_END.
constexpr double DEBRIS_FLIGHT = 0.77;
constexpr double DEBRIS_END = 0.95;

// Fills the current path and keeps it, so that the outline can be stroked over the same shape. The
// caller must have built the path first.
void
outlinedFill(cairo_t* cr, const Colour& colour, double outline = 1.0)
{
    setColour(cr, colour);
    cairo_fill_preserve(cr);
    strokeOutline(cr, outline);
}

// Only adds the path; the caller fills or strokes it. A unit circle is stretched by the scale, and
// the matrix is restored before returning so that a later stroke keeps an even width. Both radii
// must be non-zero, since a zero scale puts the cairo context into an error state.
void
ellipse(cairo_t* cr, double x, double y, double rx, double ry)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    // Starts a fresh sub-path, so that no line is drawn from an earlier current point to the start
    // of the arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0.0, 0.0, 1.0, 0.0, 2.0 * PI);
    cairo_restore(cr);
}

} // namespace

// The gradient runs along the flight axis, dark at the tail and bright at the nose, so the bolt
// shows its direction without any change in outline.
void
drawBolt(cairo_t* cr, double length, double width, const Colour& colour)
{
    const double half = length / 2.0;
    ellipse(cr, 0.0, 0.0, half, width / 2.0);
    cairo_pattern_t* pattern = cairo_pattern_create_linear(-half, 0.0, half, 0.0);
    addStop(pattern, 0.0, shade(colour, 0.45));
    addStop(pattern, 0.5, colour);
    addStop(pattern, 1.0, shade(colour, 1.5));
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    // The context holds its own reference to the source pattern, so this drops only the local one.
    // It must be done after each create, or the pattern leaks.
    cairo_pattern_destroy(pattern);
    // The white core sits forward of the middle but inside the body. For length 20 it runs from
    // -3.5 to 8.5, within the body's -10 to 10.
    ellipse(cr, half * 0.25, 0.0, half * 0.6, width * 0.22);
    setColour(cr, hexColour(0xffffff));
    cairo_fill(cr);
}

void
drawPellet(cairo_t* cr, double radius, const Colour& colour)
{
    // The dark disc has the full radius and the ball on top only 0.8 of it, which leaves a rim one
    // fifth of the radius wide as the outline.
    setColour(cr, shade(colour, 0.4));
    cairo_arc(cr, 0.0, 0.0, radius, 0.0, 2.0 * PI);
    cairo_fill(cr);
    shadedBall(cr, 0.0, 0.0, radius * 0.8, colour);
}

// The phase is counted in turns and enters only through sines, so phase 0 and phase 1 give the
// same picture and a run of frames can loop.
void
drawIceShard(cairo_t* cr, double length, double width, double phase)
{
    const Colour ice = hexColour(0xbff2ff);
    const double h = width / 2.0;
    const std::vector<Point> shard{{length / 2.0, 0.0},
                                   {length * 0.1, -h},
                                   {-length * 0.25, -h * 0.55},
                                   {-length / 2.0, 0.0},
                                   {-length * 0.25, h * 0.6},
                                   {length * 0.1, h}};
    // A trail of frost behind it.
    for (int i = 0; i < 3; ++i) {
        // The frost dots use fixed pixel steps, not shares of the length. The last one is centred
        // 6.5 px behind the tail with radius 1, so the drawing needs about 7.5 px of room behind
        // the shard at any size.
        const double x = -length / 2.0 - 1.5 - i * 2.5;
        const double y = std::sin(phase * 2.0 * PI + i * 2.1) * h * 0.5;
        setColour(cr, mix(ice, hexColour(0x2a6a9a), 0.3 + i * 0.2));
        cairo_arc(cr, x, y, 1.6 - i * 0.3, 0.0, 2.0 * PI);
        cairo_fill(cr);
    }
    polygonPath(cr, shard);
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0.0, -h, 0.0, h);
    addStop(pattern, 0.0, hexColour(0xffffff));
    addStop(pattern, 0.5, ice);
    addStop(pattern, 1.0, hexColour(0x3f8fc0));
    cairo_set_source(cr, pattern);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(pattern);
    strokeOutline(cr, 1.0);
    // Facets catch the light in turn as the shard spins.
    const double glint = 0.5 + 0.5 * std::sin(phase * 2.0 * PI);
    // The middle point of the white line swings between -0.55 h and 0.45 h as glint goes from 0 to
    // 1, while both ends stay on the shard's tips.
    cairo_move_to(cr, length / 2.0, 0.0);
    cairo_line_to(cr, -length * 0.25, -h * 0.55 + h * glint);
    cairo_line_to(cr, -length / 2.0, 0.0);
    setColour(cr, withAlpha(hexColour(0xffffff), 0.9));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

// Builds the flame from three layers of overlapping discs, red, then orange, then pale yellow. The
// number of random draws does not depend on t, so frames that share a seed keep the same blobs and
// only grow.
void
drawFlameTongue(cairo_t* cr, double length, double width, double t, std::uint64_t seed)
{
    Random random(seed);
    const Colour layers[3] = {hexColour(0xd8301a), hexColour(0xff9a22), hexColour(0xfff2b0)};
    for (int layer = 0; layer < 3; ++layer) {
        // Layer scales are 1.0, 0.72 and 0.44, applied to both length and radius, so each hotter
        // layer sits inside the one before and must be drawn after it.
        const double k = 1.0 - layer * 0.28;
        const int blobs = 6;
        for (int i = 0; i < blobs; ++i) {
            const double along = static_cast<double>(i) / (blobs - 1);
            const double x = (along - 0.5) * length * k;
            const double jitter = random.range(-1.0, 1.0) * width * 0.12 * (1.0 + t);
            // Discs widen toward the front and with t. For width 20 the outer layer's front disc
            // grows from radius 6 at t 0 to 10 at t 1, and its rear disc from 2.7 to 4.5. The
            // front disc is centred on length / 2, so the flame reaches past that by its radius.
            const double r = width * 0.5 * k * (0.45 + 0.55 * along) * (0.6 + 0.4 * t);
            setColour(cr, layers[layer]);
            cairo_arc(cr, x, jitter, std::max(0.8, r), 0.0, 2.0 * PI);
            cairo_fill(cr);
        }
    }
}

void
drawBladeWeapon(cairo_t* cr, double length, double width, const Colour& steel, const Colour& edge)
{
    const double h = width / 2.0;
    polygonPath(cr, {{length / 2.0, 0.0}, {length * 0.1, -h}, {-length / 2.0, -h * 0.5}, {-length / 2.0, h * 0.5},
                     {length * 0.1, h}});
    fillGradient(cr, shade(steel, 1.4), shade(steel, 0.5), 0.0, -h, 0.0, h);
    strokeOutline(cr, 1.0);
    // The edge light follows only the upper front edge and is pulled in slightly, so that it does
    // not cover the dark outline.
    cairo_move_to(cr, length / 2.0 - 1.0, -0.3);
    cairo_line_to(cr, length * 0.1, -h + 0.8);
    setColour(cr, edge);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

// The outline repeats after a quarter turn, so a spin animation needs to cover only 90 degrees
// before its shape comes round again.
void
drawShuriken(cairo_t* cr, double radius, double angle, const Colour& steel, const Colour& edge)
{
    cairo_save(cr);
    cairo_rotate(cr, angle);
    std::vector<Point> star;
    for (int i = 0; i < 8; ++i) {
        const double a = i * PI / 4.0;
        // Even points are the four tips and odd points the notches between them. Turning only the
        // notches by 0.25 radians makes the blades lean to one side instead of forming a plain
        // symmetric star.
        const double r = i % 2 == 0 ? radius : radius * 0.34;
        const double bend = i % 2 == 0 ? 0.0 : 0.25;
        star.push_back(Point{r * std::cos(a + bend), r * std::sin(a + bend)});
    }
    polygonPath(cr, star);
    fillGradient(cr, shade(steel, 1.5), shade(steel, 0.5), -radius, -radius, radius, radius);
    strokeOutline(cr, 1.0);
    for (int i = 0; i < 4; ++i) {
        const double a = i * PI / 2.0;
        cairo_move_to(cr, radius * 0.3 * std::cos(a + 0.5), radius * 0.3 * std::sin(a + 0.5));
        cairo_line_to(cr, (radius - 1.0) * std::cos(a), (radius - 1.0) * std::sin(a));
    }
    setColour(cr, edge);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    cairo_arc(cr, 0.0, 0.0, radius * 0.18, 0.0, 2.0 * PI);
    setColour(cr, OUTLINE_COLOUR);
    cairo_fill(cr);
    cairo_restore(cr);
}

void
drawMissile(cairo_t* cr, double length, double width, const Colour& body, const Colour& tip, const Colour& flame,
            int flameStep)
{
    const double half = length / 2.0;
    const double h = width / 2.0;
    // The hull starts a quarter of the length in from the tail, which leaves that space for the
    // exhaust. For length 24 the tail is at -12 and the hull begins at -6.
    const double bodyBack = -half + length * 0.25;
    // The parts are drawn back to front: the exhaust first, then the fins, then the hull over the
    // fin roots, and the nose colour last.
    drawExhaust(cr, bodyBack, 0.0, width * 0.8, length * 0.3, flame, flameStep);
    // Tail fins.
    polygonPath(cr, {{bodyBack + length * 0.18, -h * 0.6}, {bodyBack - 0.5, -h * 1.6}, {bodyBack - 0.5, h * 1.6},
                     {bodyBack + length * 0.18, h * 0.6}});
    outlinedFill(cr, shade(tip, 0.8), 0.9);
    polygonPath(cr, {{half, 0.0}, {half - length * 0.22, -h}, {bodyBack, -h}, {bodyBack, h},
                     {half - length * 0.22, h}});
    fillGradient(cr, shade(body, 1.4), shade(body, 0.5), 0.0, -h, 0.0, h);
    strokeOutline(cr, 1.0);
    // The nose cap is 0.4 px narrower on each side than the hull, so the hull's outline still
    // shows beside it.
    polygonPath(cr, {{half, 0.0}, {half - length * 0.22, -h + 0.4}, {half - length * 0.22, h - 0.4}});
    setColour(cr, tip);
    cairo_fill(cr);
}

void
drawMine(cairo_t* cr, double radius, const Colour& body, const Colour& lamp, bool lit)
{
    // The spikes are stroked twice to get an outline: a dark pass 2.6 px wide here, then a 1.2 px
    // light pass that stops 0.8 px short of the tip. That leaves a 0.7 px dark border along each
    // side.
    for (int i = 0; i < 8; ++i) {
        const double a = i * PI / 4.0;
        cairo_move_to(cr, radius * 0.6 * std::cos(a), radius * 0.6 * std::sin(a));
        cairo_line_to(cr, radius * std::cos(a), radius * std::sin(a));
    }
    setColour(cr, OUTLINE_COLOUR);
    cairo_set_line_width(cr, 2.6);
    cairo_stroke(cr);
    for (int i = 0; i < 8; ++i) {
        const double a = i * PI / 4.0;
        cairo_move_to(cr, radius * 0.6 * std::cos(a), radius * 0.6 * std::sin(a));
        cairo_line_to(cr, (radius - 0.8) * std::cos(a), (radius - 0.8) * std::sin(a));
    }
    setColour(cr, shade(body, 1.3));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // This disc covers the inner ends of the spikes, which start at 0.6 of the radius, and leaves
    // a thin dark rim around the body ball.
    cairo_arc(cr, 0.0, 0.0, radius * 0.68, 0.0, 2.0 * PI);
    setColour(cr, OUTLINE_COLOUR);
    cairo_fill(cr);
    shadedBall(cr, 0.0, 0.0, radius * 0.6, body);
    // The glow goes between body and lamp, so it lights up the body without washing out the lamp
    // drawn over it.
    if (lit) {
        glow(cr, 0.0, 0.0, radius * 0.55, lamp);
    }
    shadedBall(cr, 0.0, 0.0, radius * 0.22, lit ? shade(lamp, 1.2) : shade(lamp, 0.4));
}

// Drawn as a triangle with ridges from the centre to each corner, which reads as a pyramid seen
// from above. The shape repeats every 120 degrees of angle.
void
drawTetraMine(cairo_t* cr, double radius, const Colour& body, const Colour& lamp, bool lit, double angle)
{
    cairo_save(cr);
    cairo_rotate(cr, angle);
    std::vector<Point> triangle;
    for (int i = 0; i < 3; ++i) {
        const double a = i * 2.0 * PI / 3.0;
        triangle.push_back(Point{radius * std::cos(a), radius * std::sin(a)});
    }
    polygonPath(cr, triangle);
    fillGradient(cr, shade(body, 1.4), shade(body, 0.45), -radius, -radius, radius, radius);
    strokeOutline(cr, 1.1);
    for (const Point& p : triangle) {
        cairo_move_to(cr, 0.0, 0.0);
        cairo_line_to(cr, p.x, p.y);
    }
    setColour(cr, shade(body, 0.55));
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    for (const Point& p : triangle) {
        // The lamps sit at 0.72 of the way to the corners, inside the outline. The lower limit
        // keeps them visible on small mines: radius 6 would give 0.72 px and is raised to 1.
        shadedBall(cr, p.x * 0.72, p.y * 0.72, std::max(1.0, radius * 0.12), lit ? lamp : shade(lamp, 0.4));
    }
    // The centre lamp and its glow lie on the rotation centre, so they can be drawn after the turn
    // is undone without changing place.
    cairo_restore(cr);
    if (lit) {
        glow(cr, 0.0, 0.0, radius * 0.5, lamp);
    }
    shadedBall(cr, 0.0, 0.0, std::max(1.2, radius * 0.2), lit ? shade(lamp, 1.3) : shade(lamp, 0.4));
}

void
drawBeamSegment(cairo_t* cr, double length, double thickness, const Colour& colour, double phase)
{
    const double half = length / 2.0;
    const double h = thickness / 2.0;
    // Bands that stretch the whole width, so touching segments read as one beam.
    cairo_rectangle(cr, -half, -h, length, thickness);
    // The gradient runs across the beam only and no outline is stroked, so colours match at the
    // joints and no dark line appears where two segments meet.
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0.0, -h, 0.0, h);
    addStop(pattern, 0.0, shade(colour, 0.45));
    addStop(pattern, 0.3, colour);
    addStop(pattern, 0.5, shade(colour, 1.7));
    addStop(pattern, 0.7, colour);
    addStop(pattern, 1.0, shade(colour, 0.45));
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
    // A ripple travels along the beam from frame to frame.
    for (int i = 0; i < 3; ++i) {
        // The remainder wraps each bar back to the left end. For length 30 and phase 0.5 the
        // offsets 15, 25 and 35 become 15, 25 and 5, which puts the bars at x 0, 10 and -10. The
        // phase must not be negative, because fmod keeps the sign and would put a bar left of the
        // segment. The bars are a third apart, so the pattern repeats whenever the phase moves by
        // a third.
        const double x = -half + std::fmod(phase * length + i * length / 3.0, length);
        const double w = std::max(1.0, thickness * 0.35);
        cairo_rectangle(cr, x - w / 2.0, -h * 0.55, w, h * 1.1);
        setColour(cr, withAlpha(hexColour(0xffffff), 0.85));
        cairo_fill(cr);
    }
}

void
drawShieldBubble(cairo_t* cr, double radius, const Colour& colour, double phase)
{
    // A ring of hexagonal cells: the middle stays open so the ship shows through.
    const double thickness = radius * 0.2;
    // The outer arc runs one way and the inner arc the other, so under cairo's default winding
    // rule they cancel in the middle and only the ring is filled. Drawing both in the same
    // direction would fill the whole disc.
    cairo_arc(cr, 0.0, 0.0, radius, 0.0, 2.0 * PI);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 0.0, 0.0, radius - thickness, 2.0 * PI, 0.0);
    cairo_pattern_t* pattern = cairo_pattern_create_radial(0.0, 0.0, radius - thickness, 0.0, 0.0, radius);
    addStop(pattern, 0.0, shade(colour, 0.35));
    addStop(pattern, 0.6, colour);
    addStop(pattern, 1.0, shade(colour, 1.6));
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
    const int cells = 18;
    for (int i = 0; i < cells; ++i) {
        // A phase step of 1 moves the cells by one cell pitch, 20 degrees, not by a full turn, so
        // the ring creeps slowly.
        const double a = (i + phase) * 2.0 * PI / cells;
        const double r = radius - thickness / 2.0;
        // The 1.7 radian step between neighbours gives them unlike brightness, and the phase term
        // makes each cell pulse once per unit of phase.
        const double bright = 0.5 + 0.5 * std::sin(i * 1.7 + phase * 2.0 * PI);
        setColour(cr, mix(shade(colour, 0.7), hexColour(0xffffff), bright * 0.8));
        std::vector<Point> hexagon;
        for (int k = 0; k < 6; ++k) {
            const double b = k * PI / 3.0;
            hexagon.push_back(Point{r * std::cos(a) + thickness * 0.32 * std::cos(b),
                                    r * std::sin(a) + thickness * 0.32 * std::sin(b)});
        }
        polygonPath(cr, hexagon);
        cairo_fill(cr);
    }
    // The white rim is inset by 0.6 px, so with its 1 px stroke it ends 0.1 px inside the given
    // radius.
    cairo_arc(cr, 0.0, 0.0, radius - 0.6, 0.0, 2.0 * PI);
    setColour(cr, hexColour(0xffffff));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

// Draws three layers of discs round a circle, from dark red to pale yellow, each layer with
// smaller discs. The thickness must be above zero because the disc count divides by it: radius 50
// and thickness 10 give 69 + 8 = 77 discs per layer. Three random values are used per disc, so a
// changed count also changes the random pattern of the later layers.
void
drawFireRing(cairo_t* cr, double radius, double thickness, double t, std::uint64_t seed)
{
    Random random(seed);
    // Tongues overlap by half, so the ring reads as one band of fire at every size.
    const int tongues = static_cast<int>(2.0 * PI * radius / (0.45 * thickness)) + 8;
    const Colour layers[3] = {hexColour(0xc8281a), hexColour(0xff9424), hexColour(0xfff0a0)};
    for (int layer = 0; layer < 3; ++layer) {
        const double k = 1.0 - layer * 0.32;
        for (int i = 0; i < tongues; ++i) {
            const double a = (i + random.range(-0.3, 0.3)) * 2.0 * PI / tongues;
            // The discs lie around the middle of the band, not on the radius itself. With the
            // largest shift and disc size, flames can reach a quarter of the thickness beyond the
            // radius.
            const double r = radius - thickness / 2.0 + random.range(-0.2, 0.2) * thickness;
            // The fire thins as t rises; at t 1 the discs are 65 percent of their starting size,
            // with a floor of 0.8 px.
            const double size = thickness * 0.5 * k * random.range(0.7, 1.1) * (1.0 - 0.35 * t);
            setColour(cr, layers[layer]);
            cairo_arc(cr, r * std::cos(a), r * std::sin(a), std::max(0.8, size), 0.0, 2.0 * PI);
            cairo_fill(cr);
        }
    }
}

void
drawChainLink(cairo_t* cr, double length, const Colour& colour)
{
    // One path serves both strokes: the wide dark one keeps it and the narrow coloured one uses it
    // up. The link is never filled, so its middle stays open.
    ellipse(cr, 0.0, 0.0, length / 2.0, length * 0.28);
    setColour(cr, OUTLINE_COLOUR);
    cairo_set_line_width(cr, 3.2);
    cairo_stroke_preserve(cr);
    setColour(cr, colour);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // Spikes on the link.
    polygonPath(cr, {{-1.0, -length * 0.26}, {0.0, -length * 0.5}, {1.0, -length * 0.26}});
    outlinedFill(cr, shade(colour, 1.3), 0.7);
    polygonPath(cr, {{-1.0, length * 0.26}, {0.0, length * 0.5}, {1.0, length * 0.26}});
    outlinedFill(cr, shade(colour, 1.3), 0.7);
}

void
drawBarbHead(cairo_t* cr, double length, const Colour& colour)
{
    const double half = length / 2.0;
    // The outline runs from the tip round both barbs, with a notch at the back. The lower half
    // mirrors the upper one, so a change to one point needs the same change in its partner.
    polygonPath(cr, {{half, 0.0},
                     {-half * 0.1, -half * 0.75},
                     {-half * 0.3, -half * 0.35},
                     {-half, -half * 0.45},
                     {-half * 0.7, 0.0},
                     {-half, half * 0.45},
                     {-half * 0.3, half * 0.35},
                     {-half * 0.1, half * 0.75}});
    fillGradient(cr, shade(colour, 1.5), shade(colour, 0.45), 0.0, -half, 0.0, half);
    strokeOutline(cr, 1.1);
    cairo_move_to(cr, half - 1.5, 0.0);
    cairo_line_to(cr, -half * 0.5, 0.0);
    setColour(cr, shade(colour, 0.5));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

void
drawLeech(cairo_t* cr, double length, double phase, const Colour& body, const Colour& glowColour)
{
    const int segments = 5;
    const double step = length / (segments + 1);
    // Goes from tail to head, so that each segment overlaps the one behind it and the head ends up
    // on top.
    for (int i = segments - 1; i >= 0; --i) {
        const double x = length / 2.0 - step * (i + 1);
        // The sway grows toward the tail and is zero for the head, which keeps the head joined to
        // the mouth drawn at y 0. The product is evaluated from left to right in floating point;
        // putting i / segments in brackets would make it an integer division that gives 0.
        const double y = std::sin(phase * 2.0 * PI + i * 1.1) * length * 0.09 * i / segments;
        const double r = length * 0.2 * (1.0 - 0.11 * i);
        setColour(cr, OUTLINE_COLOUR);
        cairo_arc(cr, x, y, r + 0.8, 0.0, 2.0 * PI);
        cairo_fill(cr);
        shadedBall(cr, x, y, r, i % 2 == 0 ? body : shade(body, 0.8));
    }
    // Sucker mouth with teeth.
    const double mx = length / 2.0 - step * 0.6;
    cairo_arc(cr, mx, 0.0, length * 0.16, 0.0, 2.0 * PI);
    setColour(cr, OUTLINE_COLOUR);
    cairo_fill(cr);
    cairo_arc(cr, mx + 0.4, 0.0, length * 0.09, 0.0, 2.0 * PI);
    setColour(cr, shade(glowColour, 0.9 + 0.3 * std::sin(phase * 2.0 * PI)));
    cairo_fill(cr);
}

// One unit of phase turns the vanes once, while the guns keep pointing along +x. A recoilBarrel of
// 1 fires the barrel on the +y side, -1 the one on the -y side, and another value such as 0 leaves
// both at rest.
void
drawTurret(cairo_t* cr, double radius, double phase, int recoilBarrel, const Colour& body, const Colour& glowColour)
{
    // Stabiliser vanes spin round the gun housing.
    cairo_save(cr);
    cairo_rotate(cr, phase * 2.0 * PI);
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, i * 2.0 * PI / 3.0);
        polygonPath(cr, {{radius * 0.45, -radius * 0.2}, {radius, -radius * 0.05}, {radius * 0.9, radius * 0.25},
                         {radius * 0.45, radius * 0.2}});
        outlinedFill(cr, shade(body, 0.7), 0.9);
        cairo_restore(cr);
    }
    cairo_restore(cr);
    for (int side = -1; side <= 1; side += 2) {
        const bool recoil = (side == 1 && recoilBarrel == 1) || (side == -1 && recoilBarrel == -1);
        const double y = side * radius * 0.4;
        // The firing barrel is drawn shorter, 0.85 instead of 1.05 of the radius, and its flash is
        // placed just beyond the shortened muzzle.
        const double length = radius * (recoil ? 0.85 : 1.05);
        cairo_rectangle(cr, 0.0, y - 1.3, length, 2.6);
        outlinedFill(cr, shade(body, 0.9), 0.8);
        if (recoil) {
            glow(cr, length + 1.5, y, 3.5, glowColour);
        }
    }
    // The housing comes after the vanes and barrels because it hides their inner ends.
    cairo_arc(cr, 0.0, 0.0, radius * 0.55, 0.0, 2.0 * PI);
    setColour(cr, OUTLINE_COLOUR);
    cairo_fill(cr);
    shadedBall(cr, 0.0, 0.0, radius * 0.48, body);
    shadedBall(cr, 0.0, 0.0, radius * 0.18, glowColour);
}

void
drawGrasp(cairo_t* cr, double size, const Colour& claw, const Colour& glowColour)
{
    const double s = size / 2.0;
    glow(cr, s * 0.1, 0.0, s * 0.6, glowColour, 0.9);
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        // A claw pair is described once for the -y side, and the factor -1 mirrors it to the +y
        // side. The scale has size 1, so line widths do not change.
        cairo_scale(cr, 1.0, side);
        for (int k = 0; k < 2; ++k) {
            // The second claw of each pair starts farther from the axis by 0.35 of the half size,
            // so the two show as separate fingers.
            const double off = k * s * 0.35;
            cairo_move_to(cr, -s * 0.8 + off * 0.3, -s * 0.15 - off);
            cairo_curve_to(cr, -s * 0.2, -s * 0.9 - off * 0.2, s * 0.6, -s * 0.8, s * 0.95, -s * 0.05 - off * 0.3);
            cairo_curve_to(cr, s * 0.4, -s * 0.45, -s * 0.1, -s * 0.45 - off * 0.5, -s * 0.6 + off * 0.3,
                           -s * 0.02 - off);
            cairo_close_path(cr);
            fillGradient(cr, shade(claw, 1.4), shade(claw, 0.5), 0.0, -s, 0.0, 0.0);
            strokeOutline(cr, 1.0);
        }
        cairo_restore(cr);
    }
}

void
drawEnergyOrb(cairo_t* cr, double radius, const Colour& colour, double phase, std::uint64_t seed)
{
    glow(cr, 0.0, 0.0, radius * 1.5, shade(colour, 0.8), 1.0);
    shadedBall(cr, 0.0, 0.0, radius * 0.8, colour);
    Random random(seed);
    const int arcs = 4;
    for (int i = 0; i < arcs; ++i) {
        // The random base angle is the same in each frame that shares the seed, and the phase is
        // added to it. The arcs therefore circle the orb together and return to their start at
        // phase 1.
        const double a = random.range(0.0, 2.0 * PI) + phase * 2.0 * PI;
        // Each arc gets its own seed so that their kinks differ. The seed does not depend on the
        // phase, so an arc keeps its shape while it turns.
        drawLightning(cr, radius * 0.2 * std::cos(a), radius * 0.2 * std::sin(a), radius * 1.2 * std::cos(a),
                      radius * 1.2 * std::sin(a), radius * 0.25, hexColour(0xfff6a0), 0.8,
                      seed + static_cast<std::uint64_t>(i) * 7);
    }
    // Drawn last, so that the white core covers the inner ends of the arcs, which start at 0.2 of
    // the radius.
    shadedBall(cr, 0.0, 0.0, radius * 0.35, hexColour(0xffffff));
}

void
drawSeekBlade(cairo_t* cr, double radius, double angle, const Colour& colour)
{
    glow(cr, 0.0, 0.0, radius * 0.9, colour, 0.8);
    cairo_save(cr);
    cairo_rotate(cr, angle);
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        // The blades are copies 120 degrees apart, so the spinning shape repeats after a third of
        // a turn. The small ball at the end covers the place where their roots meet.
        cairo_rotate(cr, i * 2.0 * PI / 3.0);
        cairo_move_to(cr, 0.0, -radius * 0.2);
        cairo_curve_to(cr, radius * 0.5, -radius * 0.5, radius * 0.9, -radius * 0.3, radius, 0.0);
        cairo_curve_to(cr, radius * 0.6, -radius * 0.05, radius * 0.3, radius * 0.05, 0.0, radius * 0.2);
        cairo_close_path(cr);
        fillGradient(cr, hexColour(0xffffff), colour, 0.0, -radius * 0.5, radius, 0.0);
        strokeOutline(cr, 0.9);
        cairo_restore(cr);
    }
    cairo_restore(cr);
    shadedBall(cr, 0.0, 0.0, radius * 0.22, mix(colour, hexColour(0xffffff), 0.5));
}

void
drawStreak(cairo_t* cr, double length, double width, const Colour& colour)
{
    const double half = length / 2.0;
    const double h = width / 2.0;
    for (int i = 0; i < 3; ++i) {
        // The three shapes share both end points and differ only in width: 1.0, 0.7 and 0.4 of the
        // full one. The last is white, which gives a hot core that tapers to the same tips.
        const double k = 1.0 - i * 0.3;
        cairo_move_to(cr, half, 0.0);
        cairo_curve_to(cr, half * 0.6, -h * k, -half * 0.4, -h * k * 0.6, -half, 0.0);
        cairo_curve_to(cr, -half * 0.4, h * k * 0.6, half * 0.6, h * k, half, 0.0);
        cairo_close_path(cr);
        setColour(cr, i == 2 ? hexColour(0xffffff) : shade(colour, 0.6 + 0.5 * i));
        cairo_fill(cr);
    }
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, half * 0.8, side * h * 0.9);
        cairo_line_to(cr, -half * 0.6, side * h * 0.55);
        setColour(cr, shade(colour, 1.3));
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    }
}

void
drawMarker(cairo_t* cr, double size, const Colour& colour)
{
    const double s = size / 2.0;
    // The point at -0.45 s lies ahead of the two rear corners and cuts the notch that makes this
    // an arrowhead instead of a plain triangle.
    polygonPath(cr, {{s, 0.0}, {-s, -s * 0.8}, {-s * 0.45, 0.0}, {-s, s * 0.8}});
    fillGradient(cr, shade(colour, 1.5), shade(colour, 0.6), 0.0, -s, 0.0, s);
    strokeOutline(cr, 1.1);
}

void
drawLightning(cairo_t* cr, double x0, double y0, double x1, double y1, double jitter, const Colour& colour,
              double width, std::uint64_t seed)
{
    Random random(seed);
    const int steps = 5;
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    // The lower limit prevents a division by zero when both ends coincide. The sideways direction
    // is then zero too, so the bolt shrinks to a point.
    const double length = std::max(1e-6, std::hypot(dx, dy));
    const double nx = -dy / length;
    const double ny = dx / length;
    cairo_move_to(cr, x0, y0);
    for (int i = 1; i < steps; ++i) {
        const double k = static_cast<double>(i) / steps;
        // Only the four inner points are pushed sideways. The ends stay exact, so a bolt meets
        // whatever it is drawn between.
        const double off = random.range(-jitter, jitter);
        cairo_line_to(cr, x0 + dx * k + nx * off, y0 + dy * k + ny * off);
    }
    cairo_line_to(cr, x1, y1);
    // The round join and cap stay set on the context after this function returns and affect later
    // strokes, unless the caller saves and restores its state.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColour(cr, shade(colour, 0.55));
    cairo_set_line_width(cr, width * 2.4);
    cairo_stroke_preserve(cr);
    setColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Draws the intact ship once on its own canvas and then paints it again through each of the
// wedges, moved, turned and charred by t. Frames of one death must share the seed, since the cuts,
// flight paths and debris are worked out anew on each call.
void
drawShipBreakup(cairo_t* cr, int shipIndex, double t, double reachPx, std::uint64_t seed)
{
    const ShipStyle& style = shipStyle(shipIndex);
    Canvas ship(style.frameWidth, style.frameHeight);
    // Moves the origin to the canvas centre for drawShip. Painting the surface later at minus half
    // the frame size undoes this, so the ship's centre lands on the caller's origin.
    cairo_translate(ship.cr(), style.frameWidth / 2.0, style.frameHeight / 2.0);
    drawShip(ship.cr(), shipIndex);

    // This generator supplies the cuts here and the shard motion further down, in a fixed order
    // that does not depend on t. An extra draw taken from it only at certain times would make the
    // pieces jump between frames.
    Random random(seed);
    double bounds[SHARD_COUNT + 1];
    const double start = random.range(0.0, 2.0 * PI);
    for (int i = 0; i <= SHARD_COUNT; ++i) {
        // The first and last bounds get no jitter, so they lie exactly one turn apart and the
        // wedges close without gap or overlap. The inner cuts move by at most 0.3 of a wedge,
        // which keeps them in order and at least 0.4 of a wedge, about 21 degrees, apart.
        bounds[i] = start + (i + (i == 0 || i == SHARD_COUNT ? 0.0 : random.range(-0.3, 0.3))) * 2.0 * PI
                                / SHARD_COUNT;
    }
    const double p = std::min(1.0, std::max(0.0, t));
    const ExplosionStyle blast = deathBlastStyle(shipIndex);
    // The flash: the whole frame's heart white-hot for the first moments.
    if (p < FLASH_END) {
        const double fade = 1.0 - p / FLASH_END;
        glow(cr, 0.0, 0.0, reachPx * FLASH_RADIUS_SHARE * (0.7 + 0.3 * fade), mix(blast.core, hexColour(0xffffff), 0.6),
             fade);
        glow(cr, 0.0, 0.0, reachPx * 0.35, hexColour(0xffffff), fade);
    }
    // The shock ring in the ship's engine colour, behind the flying wreck, out to the frame's edge.
    if (p > RING_START && p < RING_END) {
        const double k = (p - RING_START) / (RING_END - RING_START);
        // Eases out, so the ring starts fast and slows down: halfway through its time it has
        // covered 75 percent of its path.
        const double eased = 1.0 - (1.0 - k) * (1.0 - k);
        // With reachPx 100 the ring grows from radius 24 to 96, and is at 78 halfway through its
        // time.
        const double radius = (reachPx - RING_EDGE_PX) * (RING_START_SHARE + (1.0 - RING_START_SHARE) * eased);
        const double width = 6.0 * (1.0 - k) + 1.5;
        cairo_arc(cr, 0.0, 0.0, radius, 0.0, 2.0 * PI);
        setColour(cr, withAlpha(mix(blast.flame, style.glow, 0.5), 0.5 * (1.0 - k)));
        cairo_set_line_width(cr, width * 2.2);
        cairo_stroke(cr);
        cairo_arc(cr, 0.0, 0.0, radius, 0.0, 2.0 * PI);
        setColour(cr, withAlpha(mix(blast.core, style.glow, 0.25 + 0.5 * k), 1.0 - 0.6 * k));
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    }
    // Debris: glowing bits thrown out to the frame's edge, trailing sparks.
    Random debris(seed ^ 0xDEB815ULL);
    for (int i = 0; i < DEBRIS_COUNT && p > 0.0 && p < DEBRIS_END; ++i) {
        const double angle = debris.range(0.0, 2.0 * PI);
        const double speed = debris.range(0.45, 1.0);
        const double size = debris.range(1.2, 2.6);
        // Each bit flies evenly and then stops, slower ones closer in. With reachPx 100 and speed
        // 0.5, a bit is 24 px out halfway through the flight time and stays at 48 px once it ends.
        const double reach = (reachPx - RING_EDGE_PX) * speed * std::min(1.0, p / DEBRIS_FLIGHT);
        const double x = reach * std::cos(angle);
        const double y = reach * std::sin(angle);
        // The trail is never longer than the distance already flown, so it does not stick out on
        // the far side of the centre.
        const double tail = std::min(reach, 10.0 + 14.0 * speed);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x - tail * std::cos(angle), y - tail * std::sin(angle));
        setColour(cr, withAlpha(blast.flame, 0.8 * (1.0 - p)));
        cairo_set_line_width(cr, size);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        cairo_arc(cr, x, y, size, 0.0, 2.0 * PI);
        setColour(cr, mix(blast.core, blast.ember, p));
        cairo_fill(cr);
    }
    for (int i = 0; i < SHARD_COUNT; ++i) {
        const double mid = (bounds[i] + bounds[i + 1]) / 2.0;
        // The random values are drawn first and scaled by p, so each piece keeps one direction,
        // distance and spin for the whole death. At p 0 nothing has moved and the wedges form the
        // whole ship.
        const double distance = p * random.range(22.0, 44.0);
        const double spin = p * random.range(-1.6, 1.6);
        const double shrink = 1.0 - 0.45 * p * p;
        // The pivot of the piece, 8 px out along the middle of its wedge. Turning round this point
        // makes the piece tumble in place instead of swinging round the ship's centre.
        const Point centre{8.0 * std::cos(mid), 8.0 * std::sin(mid)};
        cairo_save(cr);
        cairo_translate(cr, centre.x + distance * std::cos(mid), centre.y + distance * std::sin(mid));
        cairo_rotate(cr, spin);
        cairo_scale(cr, shrink, shrink);
        // Cairo applies these transforms to the drawing in reverse order: the pivot moves to the
        // origin, then the piece is shrunk, turned and carried to its new place. Changing the
        // order would alter its path.
        cairo_translate(cr, -centre.x, -centre.y);
        // The wedge is built under the moved matrix, so the cut travels with its piece. The extra
        // corner at the middle angle pushes the outer edge outward, where a straight line between
        // the two bounds would cut closer to the hull.
        polygonPath(cr, {{0.0, 0.0},
                         {SHARD_REACH * std::cos(bounds[i]), SHARD_REACH * std::sin(bounds[i])},
                         {SHARD_REACH * std::cos(mid), SHARD_REACH * std::sin(mid)},
                         {SHARD_REACH * std::cos(bounds[i + 1]), SHARD_REACH * std::sin(bounds[i + 1])}});
        cairo_clip(cr);
        // The group keeps the charring on the ship's own pixels. Painted straight onto the target,
        // the ATOP step would also darken the flash, ring and debris already visible inside the
        // wedge.
        cairo_push_group(cr);
        cairo_set_source_surface(cr, ship.surface(), -style.frameWidth / 2.0, -style.frameHeight / 2.0);
        cairo_paint(cr);
        // Charred as it burns.
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        // The burn tint rises with p to 75 percent, so some of the ship's colour remains to the
        // end.
        cairo_set_source_rgba(cr, 0.12, 0.05, 0.02, 0.75 * p);
        cairo_paint(cr);
        // Popping the group also restores the state saved when it was pushed, so the operator is
        // no longer ATOP when the finished piece is painted. The later restore removes the wedge
        // clip before the next piece.
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    // Fires on the pieces and the blast at the heart of the wreck.
    for (int i = 0; i < SHARD_COUNT && p < 0.85; ++i) {
        const double mid = (bounds[i] + bounds[i + 1]) / 2.0;
        // The pieces fly 22 to 44 px from the same 8 px start, so 32 px keeps each fire near its
        // piece without knowing that piece's random distance.
        const double distance = 8.0 + p * 32.0;
        glow(cr, distance * std::cos(mid), distance * std::sin(mid), 6.0 * (1.0 - p) + 2.0, blast.flame);
    }
    if (p < 0.9) {
        // The blast runs 1.12 times as fast as the death, so its time reaches 1 at a p of about
        // 0.89, just before the 0.9 cut-off. The altered seed gives it a random pattern separate
        // from that of the shards.
        explosion(cr, 0.0, 0.0, BREAKUP_BLAST_RADIUS_PX, p * 1.12, blast, seed ^ 0x5A5AU);
    }
}

} // namespace datagen
