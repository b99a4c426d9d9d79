// Drawing of the sector hazards.
#include "scenes/HazardArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Random.h"
#include "scenes/Noise.h"

namespace datagen {

namespace {

// Draws each hazard straight onto a cairo context from a centre, a size and a phase or progress
// value, with nearly all measures taken as fractions of that size. Later shapes cover earlier
// ones, so the order of the drawing steps is the depth order. Fading is mostly done by darkening
// colours instead of lowering alpha, which keeps shapes solid in colour-keyed frames. Random
// detail comes from generators seeded inside the calls, so equal arguments give equal pictures.
// The helpers at the top either paint a glow or leave an open path that the caller must fill or
// stroke.
constexpr int ROCK_OUTLINE_POINTS = 40;
constexpr int SPIRAL_ARMS = 3;
constexpr int SPIRAL_STEPS = 44;
// Keep this even: drawMine offsets the spikes by half a step, and with an odd count one of them
// would land at 180 degrees, right on the thruster.
constexpr int MINE_SPIKES = 8;

const Colour STONE = hexColour(0x857a6c);
const Colour IRON = hexColour(0x74483a);
const Colour STEEL = hexColour(0x434c59);
const Colour STEEL_LIGHT = hexColour(0x8c97a8);
const Colour LAMP_RED = hexColour(0xff3a2e);
const Colour LASER_RED = hexColour(0xe8162c);
const Colour VIOLET = hexColour(0x8a3cdc);

// Walks once round the centre and pushes each point in or out by noise. The vertical stretch
// flattens the rock, iron (0.74) more than stone (0.92), so radius is the nominal horizontal
// half-width.
std::vector<Point>
rockOutline(double x, double y, double radius, RockLook look, std::uint64_t seed)
{
    Noise noise(seed, 0);
    double stretch = look == RockLook::Iron ? 0.74 : 0.92;
    std::vector<Point> points;
    for (int i = 0; i < ROCK_OUTLINE_POINTS; ++i) {
        double a = 2.0 * PI * i / ROCK_OUTLINE_POINTS;
        // The noise is sampled along a circle, so the last point runs into the first without a
        // seam. A bump of 0 puts the point at 0.84 of the radius and a bump of 1 at the full
        // radius.
        double bump = noise.fractal(std::cos(a) * 1.4 + 7.0, std::sin(a) * 1.4 + 3.0, 3);
        double r = radius * (0.84 + 0.16 * bump);
        points.push_back(Point{x + std::cos(a) * r, y + std::sin(a) * r * stretch});
    }
    return points;
}

// Fills a circle with a colour that darkens to its rim: a glow that stays
// opaque, so colour-keyed frames keep its whole body.
void
solidGlow(cairo_t* cr, double x, double y, double radius, const Colour& centre, const Colour& rim)
{
    cairo_pattern_t* pattern = cairo_pattern_create_radial(x, y, 0.0, x, y, radius);
    addStop(pattern, 0.0, shade(centre, 1.5));
    addStop(pattern, 0.3, centre);
    addStop(pattern, 1.0, rim);
    cairo_set_source(cr, pattern);
    // Expects an empty path: cairo_arc would join itself to an open one, and the fill would then
    // paint both.
    cairo_arc(cr, x, y, radius, 0.0, 2.0 * PI);
    cairo_fill(cr);
    // The context holds its own reference to its source, so this only gives up ours. Without it
    // every glow would leak a pattern.
    cairo_pattern_destroy(pattern);
}

// Adds a zigzag between two fixed ends to the path and leaves width, colour and stroke to the
// caller. It takes steps - 1 numbers from random, one for each inner corner, so changing steps
// also changes whatever the caller draws from the same generator afterwards.
void
jaggedLine(cairo_t* cr, Random& random, double x0, double y0, double x1, double y1, int steps, double jitter)
{
    cairo_move_to(cr, x0, y0);
    double dx = x1 - x0;
    double dy = y1 - y0;
    double length = std::hypot(dx, dy);
    // Unit normal of the line, along which the corners are shifted. For a line from (0,0) to
    // (60,0) it is (0,1), so 6 steps give corners at x = 10 to 50 that move only in y. A
    // zero-length line gets a zero normal instead of a division by zero.
    double nx = length > 0.0 ? -dy / length : 0.0;
    double ny = length > 0.0 ? dx / length : 0.0;
    for (int i = 1; i < steps; ++i) {
        double t = static_cast<double>(i) / steps;
        double offset = random.range(-jitter, jitter);
        cairo_line_to(cr, x0 + dx * t + nx * offset, y0 + dy * t + ny * offset);
    }
    cairo_line_to(cr, x1, y1);
}

// Leaves a closed tail outline as the current path, running from (x, y) to the left over length.
// The caller fills it.
void
tailLayer(cairo_t* cr, double x, double y, double length, double width, double phase, double wobbleSeed)
{
    const int steps = 40;
    std::vector<Point> upper;
    std::vector<Point> lower;
    for (int i = 0; i <= steps; ++i) {
        double t = static_cast<double>(i) / steps;
        // Three factors shape the half-width: the tail spreads with distance, closes to nothing at
        // the tip, and is pinched at the head. At t = 0 this gives about 0.19 of width, at t = 0.5
        // about 0.54, and at t = 1 zero.
        double half = width * (0.5 + 1.5 * t) * std::pow(1.0 - t, 1.2) * std::sqrt(std::min(1.0, t * 8.0 + 0.15));
        // The wave is zero at the head and grows toward the tip, so the tail stays attached.
        // Raising phase moves the crests toward the tip, and a whole unit of phase brings back the
        // same shape, so the animation can loop.
        double wave = width * 0.14 * t * std::sin(t * 9.0 - phase * 2.0 * PI + wobbleSeed);
        double bend = width * 0.35 * t * t;
        double px = x - length * t;
        upper.push_back(Point{px, y - half + wave + bend});
        // The lower edge follows only 0.6 of the wave, so the tail swells and thins as well as
        // swaying.
        lower.push_back(Point{px, y + half + wave * 0.6 + bend});
    }
    cairo_move_to(cr, upper.front().x, upper.front().y);
    for (const Point& p : upper)
        cairo_line_to(cr, p.x, p.y);
    // Goes back from tip to head, so that the two edges enclose the tail. Taken in the same
    // direction as the upper edge they would cross.
    for (auto it = lower.rbegin(); it != lower.rend(); ++it)
        cairo_line_to(cr, it->x, it->y);
    cairo_close_path(cr);
}

} // namespace

// Paints a rock in layers: body gradient, blotches, craters, metal specks for iron, shadow and
// outline. Outline and surface both follow from seed, so a rock that must stay the same across
// frames needs the same seed. The random draws are sequential, so an extra draw changes all detail
// after it.
void
drawAsteroid(cairo_t* cr, double x, double y, double radius, RockLook look, std::uint64_t seed)
{
    Random random(seed);
    const Colour body = look == RockLook::Iron ? IRON : STONE;
    std::vector<Point> outline = rockOutline(x, y, radius, look, seed);

    cairo_save(cr);
    polygonPath(cr, outline);
    cairo_pattern_t* base =
        cairo_pattern_create_radial(x - radius * 0.4, y - radius * 0.45, radius * 0.05, x, y, radius * 1.1);
    addStop(base, 0.0, shade(body, 1.35));
    addStop(base, 0.5, body);
    addStop(base, 1.0, shade(body, 0.3));
    cairo_set_source(cr, base);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(base);
    // The clip lasts until the restore below and keeps blotches, craters, specks and the shadow
    // from spilling over the uneven edge.
    cairo_clip_preserve(cr);

    for (int i = 0; i < 36; ++i) {
        double a = random.range(0.0, 2.0 * PI);
        // The square root spreads the blotches evenly over the area; without it they would crowd
        // the middle. A draw of 0.25 lands at 0.475 of the radius, not at 0.24.
        double d = radius * std::sqrt(random.unit()) * 0.95;
        double r = radius * random.range(0.07, 0.24);
        setColour(cr, withAlpha(shade(body, random.range(0.65, 1.25)), 0.28));
        cairo_arc(cr, x + std::cos(a) * d, y + std::sin(a) * d, r, 0.0, 2.0 * PI);
        cairo_fill(cr);
    }
    int craters = look == RockLook::Iron ? 3 : 5;
    for (int i = 0; i < craters; ++i) {
        double a = random.range(0.0, 2.0 * PI);
        double d = radius * random.range(0.0, 0.62);
        double r = radius * random.range(0.07, 0.17);
        double cx = x + std::cos(a) * d;
        double cy = y + std::sin(a) * d * 0.85;
        // The light disc is shifted to the lower right and the smaller dark disc to the upper
        // left. What stays uncovered is a bright crescent on the lower right wall, which fits
        // light coming from the upper left.
        setColour(cr, withAlpha(shade(body, 1.3), 0.5));
        cairo_arc(cr, cx + r * 0.2, cy + r * 0.2, r, 0.0, 2.0 * PI);
        cairo_fill(cr);
        setColour(cr, withAlpha(shade(body, 0.55), 0.75));
        cairo_arc(cr, cx - r * 0.05, cy - r * 0.05, r * 0.85, 0.0, 2.0 * PI);
        cairo_fill(cr);
    }
    if (look == RockLook::Iron) {
        for (int i = 0; i < 9; ++i) {
            double a = random.range(0.0, 2.0 * PI);
            double d = radius * random.range(0.1, 0.7);
            setColour(cr, hexColour(0xe0bf95, 0.9));
            cairo_arc(cr, x + std::cos(a) * d, y + std::sin(a) * d * 0.7, radius * random.range(0.025, 0.05), 0.0,
                      2.0 * PI);
            cairo_fill(cr);
        }
    }
    // Night side toward the lower right.
    cairo_pattern_t* night = cairo_pattern_create_linear(x - radius, y - radius, x + radius, y + radius);
    addStop(night, 0.0, Colour{0.0, 0.0, 0.0, 0.0});
    addStop(night, 0.55, Colour{0.0, 0.0, 0.0, 0.05});
    addStop(night, 1.0, Colour{0.0, 0.0, 0.0, 0.55});
    cairo_set_source(cr, night);
    // Paints the whole clip region, which is why the shadow needs no path of its own.
    cairo_paint(cr);
    cairo_pattern_destroy(night);
    cairo_restore(cr);

    // The path was used up by the fills, so it is built again. Stroking after the restore matters
    // too: under the clip the outer half of the line would be cut off.
    polygonPath(cr, outline);
    strokeOutline(cr, std::max(1.0, radius * 0.045));
}

// Draws a comet heading right, with its tail reaching back to x - length. The tail layers go down
// first, then the sparks, then the head, which hides the blunt start of the tail.
void
drawComet(cairo_t* cr, double x, double y, double length, double headRadius, double phase)
{
    static const Colour layers[] = {hexColour(0x0a1830), hexColour(0x1b416e), hexColour(0x3f82bd),
                                    hexColour(0x9fd6ff), hexColour(0xf2fcff)};
    const int count = 5;
    double width = headRadius * 1.7;
    for (int i = 0; i < count; ++i) {
        // Each layer is narrower, shorter and brighter than the one beneath, so the darker ones
        // remain as a border. The last one has 0.24 of the width and 0.4 of the length. The wobble
        // offset of i * 0.8 keeps the layers from waving in step.
        double scale = 1.0 - 0.19 * i;
        double reach = length * (1.0 - 0.15 * i);
        tailLayer(cr, x, y, reach, width * scale, phase, i * 0.8);
        cairo_pattern_t* fade = cairo_pattern_create_linear(x, y, x - reach, y);
        addStop(fade, 0.0, layers[i]);
        // Fades toward the darkest layer's colour, not to transparency, so the tail stays opaque.
        addStop(fade, 1.0, mix(layers[0], layers[i], 0.15));
        cairo_set_source(cr, fade);
        cairo_fill(cr);
        cairo_pattern_destroy(fade);
    }
    // The seed changes with every thousandth of phase, so the sparks flicker between frames yet
    // repeat for the same phase. The phase must not be negative, as converting a negative value to
    // an unsigned type is undefined.
    Random random(0xC0E7ULL + static_cast<std::uint64_t>(phase * 1000.0));
    for (int i = 0; i < 14; ++i) {
        double t = random.range(0.1, 0.8);
        double px = x - length * t;
        // The last term is the same bend that tailLayer applies, so the sparks follow the curve of
        // the tail. Change both together. Their spread shrinks with 1 - t as the tail closes.
        double py = y + random.range(-1.0, 1.0) * width * 0.6 * (1.0 - t) + width * 0.35 * t * t;
        setColour(cr, mix(hexColour(0xe8f8ff), hexColour(0x3f82bd), t));
        cairo_arc(cr, px, py, std::max(0.6, headRadius * 0.12), 0.0, 2.0 * PI);
        cairo_fill(cr);
    }
    solidGlow(cr, x, y, headRadius * 1.5, hexColour(0xbfe9ff), hexColour(0x163a66));
    shadedBall(cr, x + headRadius * 0.1, y, headRadius * 0.72, hexColour(0xe9f6ff));
}

// Draws a mine heading right. The thruster and the spikes come before the body, which covers their
// inner ends. With the lamp on, the exhaust glow reaches 1.85 radii to the left of the centre, so
// the frame needs that much room.
void
drawMine(cairo_t* cr, double x, double y, double radius, bool lampOn)
{
    // Thruster at the back, pointing away from the heading.
    cairo_rectangle(cr, x - radius * 1.42, y - radius * 0.24, radius * 0.6, radius * 0.48);
    fillGradient(cr, STEEL_LIGHT, shade(STEEL, 0.6), x, y - radius * 0.24, x, y + radius * 0.24);
    strokeOutline(cr, std::max(0.8, radius * 0.08));
    if (lampOn)
        solidGlow(cr, x - radius * 1.55, y, radius * 0.3, hexColour(0xffb060), hexColour(0x80300c));

    for (int i = 0; i < MINE_SPIKES; ++i) {
        // The half step puts the first spike at 22.5 degrees and leaves the horizontal axis free,
        // so the thruster sits between two spikes.
        double a = 2.0 * PI * (i + 0.5) / MINE_SPIKES;
        double ca = std::cos(a);
        double sa = std::sin(a);
        double base = radius * 0.2;
        // The base corners lie 0.2 radius to each side of the spike's axis, at 0.8 radius and so
        // under the body. The tip at 1.45 radii leaves 0.45 showing.
        cairo_move_to(cr, x + ca * radius * 0.8 - sa * base, y + sa * radius * 0.8 + ca * base);
        cairo_line_to(cr, x + ca * radius * 1.45, y + sa * radius * 1.45);
        cairo_line_to(cr, x + ca * radius * 0.8 + sa * base, y + sa * radius * 0.8 - ca * base);
        cairo_close_path(cr);
        fillGradient(cr, STEEL_LIGHT, shade(STEEL, 0.5), x - radius, y - radius, x + radius, y + radius);
        strokeOutline(cr, std::max(0.8, radius * 0.07));
    }
    shadedBall(cr, x, y, radius, hexColour(0x78806c));
    cairo_arc(cr, x, y, radius, 0.0, 2.0 * PI);
    strokeOutline(cr, std::max(0.8, radius * 0.08));
    cairo_set_line_width(cr, radius * 0.16);
    setColour(cr, hexColour(0x2a2d27));
    cairo_arc(cr, x, y, radius * 0.62, 0.0, 2.0 * PI);
    cairo_stroke(cr);
    if (lampOn) {
        solidGlow(cr, x, y, radius * 0.42, LAMP_RED, hexColour(0x5a0a08));
        setColour(cr, hexColour(0xfff0e8));
        cairo_arc(cr, x - radius * 0.06, y - radius * 0.06, radius * 0.12, 0.0, 2.0 * PI);
        cairo_fill(cr);
    } else {
        shadedBall(cr, x, y, radius * 0.34, hexColour(0x5e1612));
    }
}

// Here (x, y) is the centre of the launch bay, not of the whole tower. In units of u the drawing
// runs from about 66 above y, the top of the beacon's glow, to 70 below it, the foot of the base,
// so a height of 150 makes u one pixel.
void
drawMineTower(cairo_t* cr, double x, double y, double height, double phase)
{
    const double u = height / 150.0;

    // Base platform with hazard stripes.
    double baseTop = y + 46.0 * u;
    double baseBottom = y + 70.0 * u;
    cairo_move_to(cr, x - 34.0 * u, baseTop);
    cairo_line_to(cr, x + 34.0 * u, baseTop);
    cairo_line_to(cr, x + 46.0 * u, baseBottom);
    cairo_line_to(cr, x - 46.0 * u, baseBottom);
    cairo_close_path(cr);
    fillGradient(cr, STEEL_LIGHT, shade(STEEL, 0.45), x, baseTop, x, baseBottom);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // The base is still the current path after the clip; unless it is cleared, the fill below
    // would paint all of it in the stripe colour. The outermost stripes start beyond the base and
    // are trimmed by the clip.
    cairo_new_path(cr);
    for (int i = -6; i <= 6; ++i) {
        double sx = x + i * 9.0 * u;
        cairo_move_to(cr, sx, baseBottom - 7.0 * u);
        cairo_line_to(cr, sx + 4.5 * u, baseBottom - 7.0 * u);
        cairo_line_to(cr, sx + 8.5 * u, baseBottom);
        cairo_line_to(cr, sx + 4.0 * u, baseBottom);
        cairo_close_path(cr);
    }
    setColour(cr, hexColour(0xd9a21e));
    cairo_fill(cr);
    cairo_restore(cr);
    strokeOutline(cr, 1.2 * u);

    // Lattice shaft from the bay down to the base.
    double shaftTop = y + 14.0 * u;
    cairo_rectangle(cr, x - 11.0 * u, shaftTop, 22.0 * u, baseTop - shaftTop);
    fillGradient(cr, shade(STEEL, 1.1), shade(STEEL, 0.5), x - 11.0 * u, 0.0, x + 11.0 * u, 0.0);
    strokeOutline(cr, 1.2 * u);
    cairo_set_line_width(cr, 1.3 * u);
    setColour(cr, shade(STEEL_LIGHT, 0.8));
    // A cross is added only where a full step fits above the base. With y = 0 and u = 1 they start
    // at 14, 22, 30 and 38, and the last ends on the base at 46.
    for (double sy = shaftTop; sy + 8.0 * u <= baseTop; sy += 8.0 * u) {
        cairo_move_to(cr, x - 9.0 * u, sy);
        cairo_line_to(cr, x + 9.0 * u, sy + 8.0 * u);
        cairo_move_to(cr, x + 9.0 * u, sy);
        cairo_line_to(cr, x - 9.0 * u, sy + 8.0 * u);
    }
    cairo_stroke(cr);

    // Mast with the radar dish and the beacon.
    double mastTop = y - 58.0 * u;
    cairo_move_to(cr, x - 6.0 * u, y - 14.0 * u);
    cairo_line_to(cr, x - 2.0 * u, mastTop);
    cairo_line_to(cr, x + 2.0 * u, mastTop);
    cairo_line_to(cr, x + 6.0 * u, y - 14.0 * u);
    cairo_close_path(cr);
    fillGradient(cr, STEEL_LIGHT, shade(STEEL, 0.5), x - 6.0 * u, 0.0, x + 6.0 * u, 0.0);
    strokeOutline(cr, 1.0 * u);
    // Shows the dish turning by squeezing a circle: the size of the cosine is its visible width
    // and the sign picks the light front or the dark back. At phase 0.5 the back is seen at full
    // width.
    double turn = std::cos(phase * 2.0 * PI);
    double dishY = y - 40.0 * u;
    cairo_save(cr);
    cairo_translate(cr, x, dishY);
    // The lower limit keeps an edge-on dish visible and the scale away from zero, which cairo
    // rejects as an invalid matrix.
    cairo_scale(cr, std::max(0.15, std::fabs(turn)), 1.0);
    cairo_arc(cr, 0.0, 0.0, 15.0 * u, 0.0, 2.0 * PI);
    // Restoring keeps the squeezed path but drops the scaling, so the gradient takes plain picture
    // coordinates and the outline is equally thick all round.
    cairo_restore(cr);
    fillGradient(cr, turn > 0.0 ? hexColour(0xc8d2de) : hexColour(0x6b7480), shade(STEEL, 0.55), x - 15.0 * u,
                 dishY - 8.0 * u, x + 15.0 * u, dishY + 8.0 * u);
    strokeOutline(cr, 1.0 * u);
    // Switches every 0.2 of phase: on from 0, off from 0.2, on again from 0.4. The left rack lamp
    // below blinks in step with it, and the right one is shifted by one interval and lights while
    // the beacon is dark.
    bool beacon = std::fmod(phase * 5.0, 2.0) < 1.0;
    if (beacon)
        solidGlow(cr, x, mastTop - 2.0 * u, 6.0 * u, LAMP_RED, hexColour(0x4a0806));
    else
        shadedBall(cr, x, mastTop - 2.0 * u, 3.0 * u, hexColour(0x6a1a14));

    // Side racks with mines waiting.
    for (int side = -1; side <= 1; side += 2) {
        double rx = x + side * 30.0 * u;
        roundedRectPath(cr, rx - 11.0 * u, y - 9.0 * u, 22.0 * u, 18.0 * u, 3.0 * u);
        fillGradient(cr, shade(STEEL, 1.25), shade(STEEL, 0.55), rx, y - 9.0 * u, rx, y + 9.0 * u);
        strokeOutline(cr, 1.1 * u);
        // A rectangle grows to the right from its corner, so the left bracket starts 4u further
        // out. Both then span 16u to 20u from the centre and bridge the bay and the rack, which
        // meet at 19u.
        cairo_rectangle(cr, x + side * 16.0 * u - (side > 0 ? 0.0 : 4.0 * u), y - 3.0 * u, 4.0 * u, 6.0 * u);
        setColour(cr, shade(STEEL, 0.7));
        cairo_fill(cr);
        shadedBall(cr, rx, y, 5.5 * u, hexColour(0x5d6356));
        setColour(cr, std::fmod(phase * 5.0 + (side > 0 ? 1.0 : 0.0), 2.0) < 1.0 ? LAMP_RED : hexColour(0x5e1612));
        cairo_arc(cr, rx, y, 2.0 * u, 0.0, 2.0 * PI);
        cairo_fill(cr);
    }

    // Launch bay: an armoured ring with a glowing iris.
    shadedBall(cr, x, y, 19.0 * u, STEEL);
    cairo_arc(cr, x, y, 19.0 * u, 0.0, 2.0 * PI);
    strokeOutline(cr, 1.4 * u);
    double pulse = 0.5 + 0.5 * std::sin(phase * 2.0 * PI);
    solidGlow(cr, x, y, 12.0 * u, mix(hexColour(0xff5a1e), hexColour(0xffc04a), pulse), hexColour(0x3a0a06));
    cairo_set_line_width(cr, 2.0 * u);
    setColour(cr, hexColour(0x1c1f24));
    for (int i = 0; i < 6; ++i) {
        // One unit of phase turns the iris by 60 degrees, the spacing of its six blades, so the
        // last frame runs into the first without a jump.
        double a = phase * PI / 3.0 + i * PI / 3.0;
        cairo_move_to(cr, x + std::cos(a) * 6.0 * u, y + std::sin(a) * 6.0 * u);
        cairo_line_to(cr, x + std::cos(a + 0.9) * 12.0 * u, y + std::sin(a + 0.9) * 12.0 * u);
    }
    cairo_stroke(cr);

    // Running lights down the shaft.
    int lit = static_cast<int>(phase * 5.0) % 5;
    for (int i = 0; i < 5; ++i) {
        double ly = shaftTop + 5.0 * u + i * 6.0 * u;
        setColour(cr, i == lit ? hexColour(0x7dffb0) : hexColour(0x1f4a34));
        cairo_rectangle(cr, x + 12.0 * u, ly, 3.0 * u, 3.0 * u);
        cairo_fill(cr);
    }
}

// Lays down an opaque disc, winds the arms over it inside a clip, then adds the rim and the black
// centre, which covers the inner ends of the arms.
void
drawWormhole(cairo_t* cr, double x, double y, double radius, double phase)
{
    cairo_pattern_t* disc = cairo_pattern_create_radial(x, y, 0.0, x, y, radius);
    addStop(disc, 0.0, hexColour(0x000000));
    addStop(disc, 0.2, hexColour(0x12031f));
    addStop(disc, 0.55, hexColour(0x3a0f63));
    addStop(disc, 0.85, hexColour(0x4a1680));
    addStop(disc, 1.0, hexColour(0x12051e));
    cairo_set_source(cr, disc);
    cairo_arc(cr, x, y, radius, 0.0, 2.0 * PI);
    cairo_fill(cr);
    cairo_pattern_destroy(disc);

    cairo_save(cr);
    cairo_arc(cr, x, y, radius * 0.97, 0.0, 2.0 * PI);
    cairo_clip(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // One unit of phase turns the spiral by one arm spacing, 120 degrees, after which the arms
    // coincide again. As y is subtracted below, the falling angle turns it clockwise on screen.
    double turn = -phase * 2.0 * PI / SPIRAL_ARMS;
    // All wide, dim strokes go down before any thin, bright one, so no arm's glow covers the core
    // of another.
    for (int pass = 0; pass < 2; ++pass) {
        for (int arm = 0; arm < SPIRAL_ARMS; ++arm) {
            double start = turn + arm * 2.0 * PI / SPIRAL_ARMS;
            // A cairo stroke has one width and one colour, so each arm is cut into short pieces
            // that can change both. The round caps hide the joints.
            for (int i = 0; i < SPIRAL_STEPS; ++i) {
                double s0 = static_cast<double>(i) / SPIRAL_STEPS;
                double s1 = static_cast<double>(i + 1) / SPIRAL_STEPS;
                double a0 = start + s0 * 3.4;
                double a1 = start + s1 * 3.4;
                double r0 = radius * (0.16 + 0.84 * s0);
                double r1 = radius * (0.16 + 0.84 * s1);
                // The stroke swells to its widest about 0.4 of the way out and then tapers. The
                // inner limit stops the sine from going negative past s0 = 0.83; from there on the
                // 0.5 px minimum keeps a hairline.
                double width = radius * (pass == 0 ? 0.2 : 0.07) * std::sin(PI * std::min(1.0, s0 * 1.15 + 0.05));
                Colour colour = pass == 0 ? mix(hexColour(0xc070ff), hexColour(0x3a1070), s0)
                                          : mix(hexColour(0xfff0ff), hexColour(0x9a50e8), s0 * 1.2);
                cairo_set_line_width(cr, std::max(0.5, width));
                setColour(cr, colour);
                cairo_move_to(cr, x + std::cos(a0) * r0, y - std::sin(a0) * r0);
                cairo_line_to(cr, x + std::cos(a1) * r1, y - std::sin(a1) * r1);
                cairo_stroke(cr);
            }
        }
    }
    cairo_restore(cr);

    cairo_set_line_width(cr, radius * 0.045);
    setColour(cr, hexColour(0xb77cff));
    cairo_arc(cr, x, y, radius * 0.93, 0.0, 2.0 * PI);
    cairo_stroke(cr);
    setColour(cr, hexColour(0x000000));
    cairo_arc(cr, x, y, radius * 0.15, 0.0, 2.0 * PI);
    cairo_fill(cr);
    cairo_set_line_width(cr, std::max(1.0, radius * 0.04));
    setColour(cr, hexColour(0xffd6ff));
    cairo_arc(cr, x, y, radius * 0.16, 0.0, 2.0 * PI);
    cairo_stroke(cr);
}

// Here t runs from 0 to 1. One ring grows from 0.5 to 0.95 of the radius while the broken ring
// shrinks from 0.9 to 0.55; they pass each other at t = 0.5, both at 0.725. Brightness falls to
// 0.4, so the last frame is dimmed, not black.
void
drawWormholeArrival(cairo_t* cr, double x, double y, double radius, double t)
{
    double fade = 1.0 - t * 0.6;
    double outer = radius * (0.5 + 0.45 * t);
    cairo_set_line_width(cr, radius * (0.16 - 0.1 * t));
    setColour(cr, shade(VIOLET, 0.5 * fade));
    cairo_arc(cr, x, y, outer, 0.0, 2.0 * PI);
    cairo_stroke(cr);
    cairo_set_line_width(cr, radius * (0.07 - 0.04 * t));
    setColour(cr, shade(mix(hexColour(0xffe0ff), VIOLET, t), fade));
    cairo_arc(cr, x, y, outer, 0.0, 2.0 * PI);
    cairo_stroke(cr);

    double inner = radius * (0.9 - 0.35 * t);
    cairo_set_line_width(cr, std::max(1.0, radius * 0.03));
    setColour(cr, shade(hexColour(0xc890ff), fade));
    for (int i = 0; i < 4; ++i) {
        double a = t * 2.5 + i * PI / 2.0;
        cairo_arc(cr, x, y, inner, a, a + 0.9);
        // Starts a new subpath so that the next arc is not tied to this one by a straight line;
        // all four can then share one stroke.
        cairo_new_sub_path(cr);
    }
    cairo_stroke(cr);

    for (int i = 0; i < 12; ++i) {
        double a = i * 2.0 * PI / 12.0 + t * 3.0;
        // The step of 0.37 scatters the sparks over the band from 0.55 to 0.95 of the radius. As t
        // grows each drifts outward and starts again at the inner edge: spark 3 begins at 0.11 of
        // the band, or 0.594 of the radius.
        double d = radius * (0.55 + 0.4 * std::fmod(i * 0.37 + t, 1.0));
        setColour(cr, shade(hexColour(0xf4d8ff), fade));
        cairo_arc(cr, x + std::cos(a) * d, y + std::sin(a) * d, std::max(1.0, radius * 0.035 * fade), 0.0, 2.0 * PI);
        cairo_fill(cr);
    }
}

// Draws four arms along the axes and then the hub, which hides their inner ends at 0.45 radius.
// The lamps at the arm tips reach to 1.04 radii, slightly past the nominal size. Only the two arcs
// on the hub move with phase.
void
drawEmitter(cairo_t* cr, double x, double y, double radius, double phase)
{
    for (int i = 0; i < 4; ++i) {
        double a = i * PI / 2.0;
        double ca = std::cos(a);
        double sa = std::sin(a);
        double w = radius * 0.17;
        cairo_move_to(cr, x + ca * radius * 0.45 - sa * w * 1.4, y + sa * radius * 0.45 + ca * w * 1.4);
        cairo_line_to(cr, x + ca * radius * 0.86 - sa * w, y + sa * radius * 0.86 + ca * w);
        cairo_line_to(cr, x + ca * radius * 0.86 + sa * w, y + sa * radius * 0.86 - ca * w);
        cairo_line_to(cr, x + ca * radius * 0.45 + sa * w * 1.4, y + sa * radius * 0.45 - ca * w * 1.4);
        cairo_close_path(cr);
        fillGradient(cr, STEEL_LIGHT, shade(STEEL, 0.5), x - radius, y - radius, x + radius, y + radius);
        strokeOutline(cr, std::max(0.8, radius * 0.05));
        solidGlow(cr, x + ca * radius * 0.88, y + sa * radius * 0.88, radius * 0.16, LASER_RED, hexColour(0x3c0408));
    }
    shadedBall(cr, x, y, radius * 0.55, hexColour(0x56606e));
    cairo_arc(cr, x, y, radius * 0.55, 0.0, 2.0 * PI);
    strokeOutline(cr, std::max(0.8, radius * 0.05));
    cairo_set_line_width(cr, radius * 0.06);
    setColour(cr, hexColour(0x9aa6b6));
    cairo_arc(cr, x, y, radius * 0.42, phase * 2.0 * PI, phase * 2.0 * PI + 1.2);
    cairo_stroke(cr);
    cairo_arc(cr, x, y, radius * 0.42, phase * 2.0 * PI + PI, phase * 2.0 * PI + PI + 1.2);
    cairo_stroke(cr);
    solidGlow(cr, x, y, radius * 0.3, LASER_RED, hexColour(0x4a0408));
    setColour(cr, hexColour(0xffe4e8));
    cairo_arc(cr, x - radius * 0.05, y - radius * 0.05, radius * 0.09, 0.0, 2.0 * PI);
    cairo_fill(cr);
}

// Draws the charging effect for charge from 0 to 1: a ring, random arcs, four jaws and four lamps.
// The jaws stand on the diagonals, between the directions that drawEmitter uses for its arms, and
// the lamps lie on those directions.
void
drawEmitterClamp(cairo_t* cr, double x, double y, double radius, double charge)
{
    // Squaring holds the colour near red until late: half charge has moved only a quarter of the
    // way to the pale end.
    Colour energy = mix(hexColour(0x9a0c1c), hexColour(0xffd0d8), charge * charge);
    cairo_set_line_width(cr, radius * (0.07 + 0.05 * charge));
    setColour(cr, shade(energy, 0.55));
    cairo_arc(cr, x, y, radius * 0.78, 0.0, 2.0 * PI);
    cairo_stroke(cr);
    cairo_set_line_width(cr, radius * 0.035);
    setColour(cr, energy);
    cairo_arc(cr, x, y, radius * 0.78, 0.0, 2.0 * PI);
    cairo_stroke(cr);

    // The seed changes with each hundredth of charge, so the arcs jump from frame to frame. Their
    // number grows with charge too: 2 at zero, 4 at half and 6 at full.
    Random random(0xC1A3ULL + static_cast<std::uint64_t>(charge * 100.0));
    cairo_set_line_width(cr, std::max(1.0, radius * 0.03));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    int arcs = 2 + static_cast<int>(charge * 4.0);
    for (int i = 0; i < arcs; ++i) {
        double a0 = random.range(0.0, 2.0 * PI);
        double a1 = a0 + random.range(0.6, 1.4);
        double r = radius * random.range(0.66, 0.92);
        setColour(cr, mix(hexColour(0xff6070), hexColour(0xffffff), random.unit()));
        jaggedLine(cr, random, x + std::cos(a0) * r, y + std::sin(a0) * r, x + std::cos(a1) * r,
                   y + std::sin(a1) * r, 6, radius * 0.08);
        cairo_stroke(cr);
    }

    for (int i = 0; i < 4; ++i) {
        double a = PI / 4.0 + i * PI / 2.0;
        double ca = std::cos(a);
        double sa = std::sin(a);
        // The jaws close in as charge rises, their tips moving from 0.62 to 0.54 of the radius.
        double tip = radius * (0.62 - 0.08 * charge);
        double w = radius * 0.14;
        cairo_move_to(cr, x + ca * radius - sa * w, y + sa * radius + ca * w);
        cairo_line_to(cr, x + ca * tip, y + sa * tip);
        cairo_line_to(cr, x + ca * radius + sa * w, y + sa * radius - ca * w);
        cairo_line_to(cr, x + ca * radius * 1.0 + ca * w * 0.6, y + sa * radius * 1.0 + sa * w * 0.6);
        cairo_close_path(cr);
        fillGradient(cr, STEEL_LIGHT, shade(STEEL, 0.45), x - radius, y - radius, x + radius, y + radius);
        strokeOutline(cr, std::max(0.8, radius * 0.035));
        solidGlow(cr, x + ca * (tip + w * 0.3), y + sa * (tip + w * 0.3), radius * 0.07, energy,
                  shade(LASER_RED, 0.4));
    }
    for (int i = 0; i < 4; ++i) {
        double a = i * PI / 2.0;
        solidGlow(cr, x + std::cos(a) * radius * 0.9, y + std::sin(a) * radius * 0.9, radius * 0.1,
                  mix(LASER_RED, hexColour(0xffffff), charge * 0.6), hexColour(0x3c0408));
    }
}

// Draws a horizontal beam from x0 to the right, centred on y. Unlit it is a thin dashed guide line
// that ignores thickness and phase; lit it is a band with moving pulses and a bright core.
void
drawBeam(cairo_t* cr, double x0, double y, double length, double thickness, bool lit, double phase)
{
    if (!lit) {
        const double dash = 26.0;
        const double gap = 10.0;
        setColour(cr, hexColour(0x7a1a24));
        for (double x = x0; x < x0 + length; x += dash + gap) {
            // The last dash is cut to end with the beam: over a length of 90 the third dash starts
            // at 72 and is 18 long instead of 26.
            cairo_rectangle(cr, x, y - 1.0, std::min(dash, x0 + length - x), 2.0);
        }
        cairo_fill(cr);
        setColour(cr, hexColour(0xc83a48));
        for (double x = x0 + 4.0; x < x0 + length; x += 4.0 * (dash + gap)) {
            cairo_rectangle(cr, x, y - 1.5, 3.0, 3.0);
        }
        cairo_fill(cr);
        return;
    }
    cairo_rectangle(cr, x0, y - thickness / 2.0, length, thickness);
    cairo_pattern_t* band = cairo_pattern_create_linear(0.0, y - thickness / 2.0, 0.0, y + thickness / 2.0);
    addStop(band, 0.0, hexColour(0x3a0408));
    addStop(band, 0.3, hexColour(0xb0101e));
    addStop(band, 0.5, hexColour(0xff8a98));
    addStop(band, 0.7, hexColour(0xb0101e));
    addStop(band, 1.0, hexColour(0x3a0408));
    cairo_set_source(cr, band);
    cairo_fill(cr);
    cairo_pattern_destroy(band);
    const double spacing = 90.0;
    // Starts up to one spacing before the beam so that pulses enter from the left. Phase shifts
    // the row by part of a spacing, 0.25 being 22.5 px, and at a whole unit each pulse stands
    // where its neighbour was.
    for (double x = x0 - spacing + std::fmod(phase, 1.0) * spacing; x < x0 + length + spacing; x += spacing) {
        cairo_save(cr);
        cairo_rectangle(cr, x0, y - thickness, length, thickness * 2.0);
        cairo_clip(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 4.0, 1.0);
        cairo_arc(cr, 0.0, 0.0, thickness * 0.22, 0.0, 2.0 * PI);
        cairo_restore(cr);
        setColour(cr, hexColour(0xffb8c4));
        cairo_fill(cr);
    }
    cairo_rectangle(cr, x0, y - thickness * 0.09, length, thickness * 0.18);
    setColour(cr, hexColour(0xfff4f6));
    cairo_fill(cr);
}

// Draws an electric burst for t from 0 to 1. The directions and lengths of the bolts depend on
// seed alone, apart from their growth with t, so frames sharing a seed show the same bolts.
void
drawZap(cairo_t* cr, double x, double y, double radius, double t, std::uint64_t seed)
{
    Random random(seed);
    double fade = 1.0 - t * 0.8;
    if (t < 0.45)
        solidGlow(cr, x, y, radius * (0.45 - t * 0.6), mix(hexColour(0xffffff), LASER_RED, t * 2.0),
                  hexColour(0x4a0408));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const int bolts = 7;
    for (int i = 0; i < bolts; ++i) {
        // The shift of at most 0.3 of a slot leaves neighbouring bolts at least 0.4 of a slot
        // apart, about 20 degrees.
        double a = (i + random.range(-0.3, 0.3)) * 2.0 * PI / bolts;
        // Bolts begin at 0.55 of their length and are fully out at t = 0.4.
        double reach = radius * random.range(0.6, 1.0) * (0.55 + 0.45 * std::min(1.0, t * 2.5));
        double start = radius * 0.12;
        // A separate generator for the zigzag leaves the main sequence untouched. Its seed changes
        // each time t passes a seventh, so the bolts crackle without changing direction.
        Random shape(seed + static_cast<std::uint64_t>(i) * 31 + static_cast<std::uint64_t>(t * 7.0) * 977);
        for (int pass = 0; pass < 2; ++pass) {
            // Both passes start from a copy of the same state, so the pale core follows the zigzag
            // of the red glow. Sharing one generator would send them along different lines.
            Random copy = shape;
            cairo_set_line_width(cr, std::max(1.0, radius * (pass == 0 ? 0.09 : 0.035)));
            setColour(cr, pass == 0 ? shade(LASER_RED, 0.8 * fade) : shade(hexColour(0xfff0f2), fade));
            jaggedLine(cr, copy, x + std::cos(a) * start, y + std::sin(a) * start, x + std::cos(a) * reach,
                       y + std::sin(a) * reach, 7, radius * 0.09);
            cairo_stroke(cr);
        }
    }
}

// Draws an explosion and throws debris over it; kind sets the colours and the number and shape of
// the pieces. For an animation keep seed fixed and vary t: each piece then keeps its direction,
// speed and spin while it flies.
void
drawBlast(cairo_t* cr, double x, double y, double radius, double t, BlastKind kind, std::uint64_t seed)
{
    ExplosionStyle style{};
    Colour debris{};
    int pieces = 0;
    switch (kind) {
    case BlastKind::Rock:
        style = ExplosionStyle{hexColour(0xfff1d6), hexColour(0xd88a48), hexColour(0x4a3628), 10, 12};
        debris = STONE;
        pieces = 9;
        break;
    case BlastKind::Ice:
        style = ExplosionStyle{hexColour(0xffffff), hexColour(0x80d4ff), hexColour(0x1a3a5e), 16, 10};
        debris = hexColour(0xdff4ff);
        pieces = 10;
        break;
    case BlastKind::Mine:
        style = ExplosionStyle{hexColour(0xfff6dc), hexColour(0xff8a24), hexColour(0x5a1c0a), 14, 14};
        debris = STEEL_LIGHT;
        pieces = 7;
        break;
    }
    explosion(cr, x, y, radius * 0.85, t, style, seed);
    // The changed seed gives the debris a sequence different from one started with seed itself.
    Random random(seed ^ 0xDEB515ULL);
    for (int i = 0; i < pieces; ++i) {
        double a = random.range(0.0, 2.0 * PI);
        double speed = random.range(0.5, 1.0);
        double size = radius * random.range(0.06, 0.13) * (1.0 - 0.4 * t);
        double spin = random.range(-3.0, 3.0);
        // Pieces start a little off the centre and the fastest end at 0.95 of the radius. One with
        // speed 0.5 goes from 0.075 to 0.475.
        double d = radius * (0.15 + 0.8 * t) * speed;
        double px = x + std::cos(a) * d;
        double py = y + std::sin(a) * d;
        cairo_save(cr);
        cairo_translate(cr, px, py);
        cairo_rotate(cr, spin * t + a);
        if (kind == BlastKind::Ice) {
            // Ice breaks into slim splinters whose tip points outward at t = 0, since the rotation
            // starts at the flight angle. The other kinds use an uneven five-cornered chunk.
            cairo_move_to(cr, size * 1.6, 0.0);
            cairo_line_to(cr, -size * 0.8, size * 0.45);
            cairo_line_to(cr, -size * 0.8, -size * 0.45);
        } else {
            cairo_move_to(cr, size, 0.0);
            cairo_line_to(cr, size * 0.2, size * 0.9);
            cairo_line_to(cr, -size * 0.9, size * 0.4);
            cairo_line_to(cr, -size * 0.6, -size * 0.7);
            cairo_line_to(cr, size * 0.4, -size * 0.8);
        }
        cairo_close_path(cr);
        // The path keeps its place and turn after the restore, while the gradient below can use
        // picture coordinates, so the light falls from the same side on every piece however it
        // spins.
        cairo_restore(cr);
        fillGradient(cr, shade(debris, 1.2 - 0.5 * t), shade(debris, 0.45 - 0.2 * t), px - size, py - size,
                     px + size, py + size);
        strokeOutline(cr, std::max(0.7, radius * 0.02));
    }
}

} // namespace datagen
