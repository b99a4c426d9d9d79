// Vector drawings of the twelve ships: hulls with shading, glow and a thin dark
// outline, their engines and the parts that move in special poses.
#include "ships/ShipArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace datagen {

namespace {

// Length factors for successive flame steps. drawExhaust takes the step modulo six, so step 6 is
// back at full length and step 7 uses 0.8 again.
constexpr std::array<double, 6> FLICKER{1.0, 0.8, 0.93, 0.74, 0.88, 0.7};
// Flames against the lengths and widths each ship gives its engines: fuller and a
// little longer, so that thrust shows at play size.
constexpr double FLAME_LENGTH_SCALE = 1.25;
constexpr double FLAME_WIDTH_SCALE = 1.5;
constexpr double RAD_PER_DEG = PI / 180.0;
// How far the rim is lifted from the engine colour toward white.
constexpr double RIM_WHITENESS = 0.4;

// In ship id order.
const std::array<ShipStyle, content::SHIP_COUNT> STYLES{{
    {hexColour(0xb9c4cf), hexColour(0xd3213c), hexColour(0xff5a3c), 72, 48}, // Blade
    {hexColour(0x1fa9a4), hexColour(0xe9fbff), hexColour(0x5ff4ff), 68, 60}, // Helix
    {hexColour(0x7b2e58), hexColour(0xc2a36b), hexColour(0x84ff5e), 72, 60}, // HunterKiller
    {hexColour(0x3b2163), hexColour(0xa77bff), hexColour(0xff3b4e), 68, 64}, // Nightmare
    {hexColour(0x5d676f), hexColour(0xf2c12e), hexColour(0xffa040), 72, 64}, // Onslaught
    {hexColour(0xb25a2b), hexColour(0x3c4047), hexColour(0xffb347), 70, 60}, // Rogue
    {hexColour(0xd8a63c), hexColour(0x1d2d5c), hexColour(0x7fb2ff), 70, 60}, // Scimitar
    {hexColour(0xb5dd5a), hexColour(0xeef5e4), hexColour(0x44c6ff), 60, 52}, // TelKek
    {hexColour(0xc42a1f), hexColour(0xffb02e), hexColour(0xffd04a), 72, 50}, // Torch
    {hexColour(0xe4eaf1), hexColour(0x2f5fa6), hexColour(0x8fd3ff), 70, 58}, // Valkyrie
    {hexColour(0x2c63d8), hexColour(0xffdf4a), hexColour(0x9fe8ff), 72, 60}, // Discharge
    {hexColour(0x4c535c), hexColour(0xb8242e), hexColour(0xff6a3a), 72, 62}, // Siege
}};

// Fills the current path lit across the hull (bright toward -y, dark toward +y) and outlines it.
void
ridge(cairo_t* cr, const Colour& base, double halfWidth)
{
    // The gradient runs from -halfWidth to +halfWidth in the current user space, so halfWidth
    // should be about the largest distance of the path from y = 0. Anything beyond it just keeps
    // the end shade. A value far too large would leave a narrow part with only the flat middle
    // tones.
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0.0, -halfWidth, 0.0, halfWidth);
    addStop(pattern, 0.0, shade(base, 1.35));
    addStop(pattern, 0.4, shade(base, 1.08));
    addStop(pattern, 0.62, base);
    addStop(pattern, 1.0, shade(base, 0.42));
    cairo_set_source(cr, pattern);
    // The path is kept because the outline below is stroked along the same path. Stroking after
    // the fill lets the dark line lie over the colour.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(pattern);
    strokeOutline(cr, 1.4);
}

// topHalf lists only the -y side, from the nose toward the tail, and mirroredHull supplies the
// other side. halfWidth matches the largest distance from the centre line in the list, for example
// 5.6 for a hull whose widest point is (-16, -5.6), so that the shading spans the whole hull.
void
hullShape(cairo_t* cr, const std::vector<Point>& topHalf, const Colour& base, double halfWidth)
{
    polygonPath(cr, mirroredHull(topHalf));
    ridge(cr, base, halfWidth);
}

// Draws a part given for the -y side on both sides of the centre line.
template <typename Draw>
void
bothSides(cairo_t* cr, Draw draw)
{
    // draw runs twice, so whatever it does happens once per side, including queuing a flame. It
    // must draw through the context it is given and leave no half-built path behind, or the second
    // run would start from it.
    draw(cr);
    cairo_save(cr);
    // The flip mirrors gradients along with shapes. A wing lit by ridge is therefore bright at its
    // outer edge on both sides, while a hull drawn in one piece goes from bright at -y to dark at
    // +y.
    cairo_scale(cr, 1.0, -1.0);
    draw(cr);
    cairo_restore(cr);
}

// Draws an ellipse of glass with its highlight shifted toward the nose and toward -y, the side
// ridge lights as well. cairo_arc joins onto a current point if there is one, so the path must be
// empty on entry.
void
canopy(cairo_t* cr, double x, double y, double rx, double ry, const Colour& glass)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0.0, 0.0, 1.0, 0.0, 2.0 * PI);
    // Dropping the scale here keeps the ellipse in the path but returns to unscaled units. The
    // outline then has the same thickness all round; stroked under the scale, it would be
    // stretched with rx and ry.
    cairo_restore(cr);
    cairo_pattern_t* pattern = cairo_pattern_create_radial(x + rx * 0.3, y - ry * 0.4, 0.0, x, y, rx);
    addStop(pattern, 0.0, shade(glass, 1.8));
    addStop(pattern, 0.35, shade(glass, 1.1));
    addStop(pattern, 1.0, shade(glass, 0.35));
    cairo_set_source(cr, pattern);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(pattern);
    strokeOutline(cr, 1.0);
}

void
line(cairo_t* cr, double x0, double y0, double x1, double y1, const Colour& colour, double width)
{
    setColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
}

void
light(cairo_t* cr, double x, double y, double radius, const Colour& colour)
{
    // A dark disc 0.7 larger than the lamp goes down first and shows as a thin ring once the ball
    // covers its middle. This keeps small lamps readable on bright hulls.
    setColour(cr, OUTLINE_COLOUR);
    cairo_arc(cr, x, y, radius + 0.7, 0.0, 2.0 * PI);
    cairo_fill(cr);
    shadedBall(cr, x, y, radius, colour);
}

// An engine bell seen from above at (x, y), opening toward -x.
void
nozzle(cairo_t* cr, double x, double y, double halfWidth, double length, const Colour& metal, const Colour& heat,
       bool hot)
{
    // The bell is full width at its mouth, x, and narrows to 70 percent at x + length, where the
    // hull usually covers it. Callers therefore draw the nozzle before the hull when it sits on
    // the centre line.
    polygonPath(cr, {{x + length, y - halfWidth * 0.7}, {x, y - halfWidth}, {x, y + halfWidth},
                     {x + length, y + halfWidth * 0.7}});
    ridge(cr, shade(metal, 0.7), halfWidth);
    // The mouth is a strip 1.6 wide centred on x, slightly brighter than the heat colour while the
    // engine burns and less than half as bright when it is off.
    setColour(cr, hot ? shade(heat, 1.2) : shade(heat, 0.45));
    cairo_rectangle(cr, x - 0.8, y - halfWidth * 0.75, 1.6, halfWidth * 1.5);
    cairo_fill(cr);
}

// Engine flames wait until the whole ship is drawn and then go over it, so that each
// one starts inside its engine bell and reads as fire, not as a fin behind the hull.
struct PendingFlame {
    // The transform in force when the flame was queued. A flame asked for inside bothSides is
    // replayed long after the flip has been undone, and without this matrix both copies would land
    // on the same side.
    cairo_matrix_t matrix;
    double x, y, width, length;
    Colour colour;
    int step;
};
// Points at a local list of drawShip while a ship's drawing function runs and is null otherwise.
// It is per thread, so ships drawn on separate threads do not mix their flames.
thread_local std::vector<PendingFlame>* pendingFlames = nullptr;

void
flame(cairo_t* cr, double x, double y, double width, double length, const Colour& colour, int step)
{
    // Without a collecting list the flame is painted at once. drawExhaust never looks at the list
    // itself, which is why drawShip can use it to paint the queued flames without queuing them
    // again.
    if (pendingFlames == nullptr) {
        drawExhaust(cr, x, y, width, length, colour, step);
        return;
    }
    PendingFlame pending{};
    cairo_get_matrix(cr, &pending.matrix);
    pending.x = x;
    pending.y = y;
    pending.width = width;
    pending.length = length;
    pending.colour = colour;
    pending.step = step;
    pendingFlames->push_back(pending);
}

void
exhaustIf(cairo_t* cr, const ShipPose& pose, double x, double y, double width, double length, const Colour& colour)
{
    // A negative thrust means the engine is off. Zero and above is the flicker step, so step 0 is
    // already a burning flame and the test must not be a plain "greater than zero".
    if (pose.thrust >= 0) {
        flame(cr, x, y, width, length, colour, pose.thrust);
    }
}

void
drawBladeContracted(cairo_t* cr, const ShipStyle& style, const ShipPose& pose)
{
    // Wings folded into a pinwheel of four blades round the armoured core.
    cairo_save(cr);
    // A whole phase is a quarter turn. With four equal blades the picture at phase 1 matches the
    // one at phase 0, so a looped spin has no jump; the blades' shading turns with them.
    cairo_rotate(cr, pose.phase * PI / 2.0);
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, i * PI / 2.0);
        polygonPath(cr, {{4.0, -6.0}, {17.5, -4.0}, {13.0, 3.0}, {4.0, 5.0}});
        ridge(cr, style.hull, 6.0);
        line(cr, 5.5, -5.2, 16.5, -3.6, style.accent, 1.2);
        cairo_restore(cr);
    }
    cairo_restore(cr);
    // The core covers the inner ends of the blades, which start only 4 units from the centre and
    // would otherwise show as loose corners.
    shadedBall(cr, 0.0, 0.0, 8.0, shade(style.hull, 0.8));
    cairo_arc(cr, 0.0, 0.0, 8.0, 0.0, 2.0 * PI);
    strokeOutline(cr, 1.4);
    glow(cr, 0.0, 0.0, 7.0, style.glow);
    light(cr, 0.0, 0.0, 3.0, style.accent);
}

void
drawBlade(cairo_t* cr, const ShipStyle& style, const ShipPose& pose)
{
    // There is no half-folded form: morph below 0.5 draws the open ship and anything from 0.5 up
    // the pinwheel. The pinwheel has no engine, so thrust has no effect there.
    if (pose.morph >= 0.5) {
        drawBladeContracted(cr, style, pose);
        return;
    }
    // Queued here but painted over the finished ship. Width 6 becomes 9 in drawExhaust, so the
    // flame's root lies at -26 + 0.35 * 9 = -22.85, inside the bell drawn below from -27 to -22.
    // Moving one of the two means moving the other.
    exhaustIf(cr, pose, -26.0, 0.0, 6.0, 10.0, style.glow);
    bothSides(cr, [&](cairo_t* c) {
        polygonPath(c, {{-19.0, -4.0}, {-26.0, -11.0}, {-22.5, -11.5}, {-13.0, -4.5}});
        ridge(c, shade(style.hull, 0.8), 11.0);
        polygonPath(c, {{-16.0, -4.5}, {-9.0, -12.0}, {1.0, -19.5}, {17.0, -22.5}, {8.0, -15.5}, {2.0, -8.5},
                        {-4.0, -4.5}});
        ridge(c, style.hull, 22.0);
        line(c, 1.5, -19.0, 15.5, -21.8, style.accent, 1.4);
        line(c, -8.0, -11.0, 0.5, -17.5, shade(style.hull, 0.6), 0.8);
    });
    nozzle(cr, -27.0, 0.0, 3.6, 5.0, style.hull, style.glow, pose.thrust >= 0);
    // The fuselage comes after wings and nozzle so that it hides their inner ends; the stripe and
    // canopy then go on top of it.
    hullShape(cr, {{34.0, 0.0}, {20.0, -3.4}, {4.0, -5.2}, {-16.0, -5.6}, {-23.0, -4.2}, {-24.0, 0.0}},
              style.hull, 5.6);
    line(cr, -15.0, 0.0, 4.0, 0.0, style.accent, 1.6);
    canopy(cr, 12.0, 0.0, 6.0, 2.4, hexColour(0x7a1420));
}

// Draws in layers: the lower part of the band, the prongs and nozzle, the pod with its nose and
// canopy, then the upper part of the band, so that the ring seems to wrap round the pod. Without
// thrust the flame step comes from phase, for example 0.4 * 3 = 1.2, which is step 1.
void
drawHelix(cairo_t* cr, const ShipStyle& style, const ShipPose& pose)
{
    // Idle and thrust share the Helix's frames, so its ion flame always burns, in a
    // hotter blue than the hull's trim so that it never reads as a tail fin.
    flame(cr, -17.0, 0.0, 6.5, 15.0 + 2.0 * (pose.thrust >= 0 ? 1.0 : 0.0), hexColour(0x4f8dff),
          pose.thrust >= 0 ? pose.thrust : static_cast<int>(pose.phase * 3.0));
    // The twisted band turns: where it faces up it passes over the pod.
    const double cx = -4.0;
    const double rx = 9.0;
    const double ry = 25.5;
    constexpr int STEPS = 72;
    // Points on a tall ellipse around the pod, one every 5 degrees. Segment 71 ends at point 72, a
    // full turn, which falls back on point 0 and closes the ring.
    auto point = [&](int i) {
        const double a = 2.0 * PI * i / STEPS;
        return Point{cx + rx * std::cos(a), ry * std::sin(a)};
    };
    // The band twists through two full waves round the ring, and one whole phase shifts them by
    // exactly one wave, so the animation loops. The sign tells which face is seen and the size how
    // squarely it is seen.
    auto twistAt = [&](int i) { return std::sin(4.0 * PI * i / STEPS + pose.phase * 2.0 * PI); };
    // Exactly which half passes over the pod depends on phase: at 0 it is the +y half, at 0.5 the
    // -y half. Each segment belongs to one of the two band calls, so none is drawn twice or left
    // out.
    auto over = [&](int i) { return std::sin(2.0 * PI * i / STEPS + pose.phase * 2.0 * PI) > 0.0; };
    // Outline pass first, colour pass second, so the band reads as one ribbon.
    auto band = [&](bool upper) {
        for (int pass = 0; pass < 2; ++pass) {
            for (int i = 0; i < STEPS; ++i) {
                if (over(i) != upper) {
                    continue;
                }
                const double twist = twistAt(i);
                // Seen edge-on, with twist 0, the ribbon is 1.4 wide; seen flat, with twist 1 or
                // -1, it is 4.4. The outline pass adds 1 on each side.
                const double width = 1.4 + 3.0 * std::abs(twist);
                const Point p0 = point(i);
                const Point p1 = point(i + 1);
                if (pass == 0) {
                    line(cr, p0.x, p0.y, p1.x, p1.y, OUTLINE_COLOUR, width + 2.0);
                } else {
                    line(cr, p0.x, p0.y, p1.x, p1.y, twist > 0.0 ? shade(style.hull, 1.3) : shade(style.hull, 0.8),
                         width);
                    // Only the nearly flat stretches get the glowing centre line, where the ribbon
                    // is at least 4.1 wide and leaves colour on both sides of it.
                    if (std::abs(twist) > 0.9) {
                        line(cr, p0.x, p0.y, p1.x, p1.y, style.glow, 1.1);
                    }
                }
            }
        }
    };
    band(false);
    bothSides(cr, [&](cairo_t* c) {
        polygonPath(c, {{6.0, -6.0}, {8.0, -11.5}, {22.0, -11.5}, {22.0, -8.5}, {10.0, -8.5}, {4.0, -4.0}});
        ridge(c, shade(style.hull, 0.75), 12.0);
        light(c, 22.0, -10.0, 1.6, style.glow);
    });
    nozzle(cr, -17.0, 0.0, 3.6, 4.0, style.hull, style.glow, true);
    // The scale serves only to turn the unit circle into the 17 by 7.5 pod. It is undone before
    // ridge, whose gradient and outline expect unscaled units.
    cairo_save(cr);
    cairo_translate(cr, 2.0, 0.0);
    cairo_scale(cr, 17.0, 7.5);
    cairo_arc(cr, 0.0, 0.0, 1.0, 0.0, 2.0 * PI);
    cairo_restore(cr);
    ridge(cr, style.hull, 7.5);
    hullShape(cr, {{27.0, 0.0}, {17.0, -3.5}, {13.0, -4.5}}, style.accent, 4.5);
    canopy(cr, 6.0, 0.0, 5.5, 3.0, hexColour(0x0d5a7a));
    band(true);
}

void
drawHunterKiller(cairo_t* cr, const ShipStyle& style, const ShipPose& pose)
{
    // Runs from -1 to 1 and back once per phase. It drives both the swelling of the body and the
    // brightness of the veins, so the two stay in step.
    const double breath = std::sin(pose.phase * 2.0 * PI);
    const double wave = pose.thrust >= 0 ? 3.2 : 1.6;
    if (pose.thrust >= 0) {
        flame(cr, -21.0, 0.0, 8.0, 13.0, style.glow, pose.thrust);
    }
    // Tail tentacles, waving.
    for (int k = -1; k <= 1; ++k) {
        const double root = k * 5.0;
        cairo_move_to(cr, -18.0, root);
        for (int s = 1; s <= 8; ++s) {
            const double x = -18.0 - s * 2.0;
            // The tentacles spread as they go back: an outer one starts 5 from the centre line and
            // would end at 5 * 1.96 = 9.8. The wave is weighted by s / 8, so the root stays fixed
            // to the body and only the tip swings fully, by 3.2 under thrust and 1.6 at rest.
            // Adding k keeps the three from moving in unison.
            const double y = root * (1.0 + s * 0.12) + wave * std::sin(s * 0.8 + pose.phase * 2.0 * PI + k)
                                                           * s / 8.0;
            cairo_line_to(cr, x, y);
        }
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        setColour(cr, OUTLINE_COLOUR);
        cairo_set_line_width(cr, 4.2);
        // The same path is stroked twice, 4.2 wide in dark and 2.4 wide in colour, which leaves a
        // dark edge of 0.9 on each side.
        cairo_stroke_preserve(cr);
        setColour(cr, shade(style.hull, 0.8));
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
    }
    // Mandible claws; the grasp pose swings them open.
    bothSides(cr, [&](cairo_t* c) {
        cairo_save(c);
        cairo_translate(c, 10.0, -8.0);
        // The origin has been moved to the claw's hinge, so the claw turns about its root. A
        // negative angle turns the tip toward -y, away from the centre line, and the mirrored claw
        // opens the other way; morph 0.5 gives 19 degrees.
        cairo_rotate(c, -38.0 * RAD_PER_DEG * pose.morph);
        cairo_move_to(c, 0.0, -2.5);
        cairo_curve_to(c, 8.0, -6.0, 17.0, -5.0, 22.0, 3.0);
        cairo_curve_to(c, 16.0, -1.0, 8.0, 0.0, 1.0, 3.0);
        cairo_close_path(c);
        ridge(c, style.accent, 5.0);
        polygonPath(c, {{8.0, -2.0}, {10.0, 1.2}, {12.0, -2.6}});
        setColour(c, shade(style.accent, 1.4));
        cairo_fill(c);
        cairo_restore(c);
    });
    cairo_save(cr);
    // Everything up to the matching restore swells with the breath, by up to 3.5 percent in length
    // and 5 percent in width. Plates and veins are inside so that they stay on the hull, while
    // claws and eyes are outside and hold still.
    cairo_scale(cr, 1.0 + 0.035 * breath, 1.0 + 0.05 * breath);
    cairo_move_to(cr, 21.0, 0.0);
    cairo_curve_to(cr, 19.0, -9.0, 9.0, -16.0, -2.0, -15.5);
    cairo_curve_to(cr, -13.0, -15.0, -20.0, -9.0, -23.0, 0.0);
    cairo_curve_to(cr, -20.0, 9.0, -13.0, 15.0, -2.0, 15.5);
    cairo_curve_to(cr, 9.0, 16.0, 19.0, 9.0, 21.0, 0.0);
    cairo_close_path(cr);
    ridge(cr, style.hull, 15.5);
    // Carapace plates.
    for (int i = 0; i < 3; ++i) {
        const double x = 2.0 - i * 7.0;
        // Each plate line further back starts 1.5 closer to the centre, following the body as it
        // narrows toward the tail.
        cairo_move_to(cr, x + 3.0, -13.0 + i * 1.5);
        cairo_curve_to(cr, x - 2.0, -5.0, x - 2.0, 5.0, x + 3.0, 13.0 - i * 1.5);
        setColour(cr, shade(style.hull, 0.55));
        cairo_set_line_width(cr, 1.1);
        cairo_stroke(cr);
    }
    // Glowing veins that pulse with the breath.
    const Colour vein = withAlpha(shade(style.glow, 0.75 + 0.25 * breath), 1.0);
    // The vein brightness factor swings between 0.5 and 1.0 with the breath, so the veins dim but
    // never go out.
    bothSides(cr, [&](cairo_t* c) {
        cairo_move_to(c, 14.0, -3.0);
        cairo_curve_to(c, 6.0, -6.0, 0.0, -4.0, -6.0, -9.0);
        cairo_curve_to(c, -10.0, -12.0, -14.0, -8.0, -18.0, -6.0);
        setColour(c, vein);
        cairo_set_line_width(c, 1.1);
        cairo_stroke(c);
    });
    cairo_restore(cr);
    bothSides(cr, [&](cairo_t* c) { light(c, 14.5, -5.0, 1.8, style.glow); });
}

void
drawNightmare(cairo_t* cr, const ShipStyle& style, const ShipPose& pose)
{
    // Flames and nozzles take the accent colour here, unlike on most ships; the glow colour is
    // kept for the eyes.
    bothSides(cr, [&](cairo_t* c) { exhaustIf(c, pose, -20.0, -5.0, 4.0, 11.0, style.accent); });
    // One side of the whole outline, nose to tail, with the wing tip at (-7, -30.5) and a ragged
    // trailing edge behind it. The first and last points lie on the centre line, so the mirrored
    // half joins without a gap.
    const std::vector<Point> wing{{32.0, 0.0},   {14.0, -6.0},   {2.0, -14.0},   {-7.0, -30.5},
                                  {-10.5, -24.0}, {-16.5, -25.0}, {-16.0, -18.5}, {-22.5, -17.0},
                                  {-21.0, -11.0}, {-28.0, -8.5},  {-24.0, -3.5},  {-30.0, 0.0}};
    polygonPath(cr, mirroredHull(wing));
    ridge(cr, style.hull, 30.0);
    // Leading edges glow faintly.
    bothSides(cr, [&](cairo_t* c) {
        // These points lie slightly outside the wing outline, for instance y = -6.6 where the wing
        // corner has -6, so the glowing line runs along the dark edge. If the wing changes, they
        // have to follow.
        cairo_move_to(c, 30.0, -0.8);
        cairo_line_to(c, 14.0, -6.6);
        cairo_line_to(c, 2.5, -14.5);
        cairo_line_to(c, -6.3, -29.0);
        setColour(c, style.accent);
        cairo_set_line_width(c, 1.0);
        cairo_stroke(c);
        line(c, -2.0, -10.0, -13.0, -21.0, shade(style.hull, 0.55), 0.9);
        line(c, -8.0, -6.0, -19.0, -13.0, shade(style.hull, 0.55), 0.9);
    });
    hullShape(cr, {{27.0, 0.0}, {10.0, -4.0}, {-18.0, -3.5}, {-23.0, 0.0}}, shade(style.hull, 1.3), 4.0);
    bothSides(cr, [&](cairo_t* c) {
        polygonPath(c, {{15.0, -2.0}, {9.0, -4.6}, {10.5, -2.2}});
        setColour(c, style.glow);
        cairo_fill(c);
        nozzle(c, -22.0, -5.0, 2.4, 4.0, style.hull, style.accent, pose.thrust >= 0);
    });
}

void
drawOnslaught(cairo_t* cr, const ShipStyle& style, const ShipPose& pose)
{
    // Two flames per side make four in all: a large inner pair behind the body and a smaller outer
    // pair behind the pods. Positions match the nozzles drawn further down.
    bothSides(cr, [&](cairo_t* c) {
        exhaustIf(c, pose, -29.0, -6.0, 6.0, 7.0, style.glow);
        exhaustIf(c, pose, -25.0, -22.0, 4.0, 6.0, style.glow);
    });
    bothSides(cr, [&](cairo_t* c) {
        // Struts and missile pods.
        cairo_rectangle(c, -14.0, -18.0, 18.0, 7.0);
        ridge(c, shade(style.hull, 0.65), 18.0);
        // The three missiles lie at y = -25, -21.8 and -18.6. They are drawn before the pod, whose
        // front at x = 18 covers their rear ends and leaves only the tips showing.
        for (int i = 0; i < 3; ++i) {
            const double y = -25.0 + i * 3.2;
            polygonPath(c, {{16.0, y - 1.2}, {19.5, y - 1.2}, {21.5, y}, {19.5, y + 1.2}, {16.0, y + 1.2}});
            setColour(c, hexColour(0xd23a2a));
            cairo_fill_preserve(c);
            strokeOutline(c, 0.8);
        }
        polygonPath(c, {{17.0, -17.0}, {18.0, -18.5}, {18.0, -25.5}, {16.0, -27.5}, {-22.0, -27.5},
                        {-24.0, -25.5}, {-24.0, -18.5}, {-22.0, -16.5}});
        ridge(c, style.hull, 27.5);
        // Hazard stripes at the pod's tail.
        cairo_save(c);
        cairo_rectangle(c, -22.0, -26.5, 7.0, 9.0);
        // The slanted stripes overrun the tail box on purpose and the clip trims them to x from
        // -22 to -15. Only the restore after the loop lifts the clip; without it the rest of the
        // pod would be cut off too.
        cairo_clip(c);
        for (int s = 0; s < 6; ++s) {
            // Stripes are 1.5 wide and start 3 apart, so hull colour shows between an accent
            // stripe and the next dark one. Starting left of the box fills its corner despite the
            // slant.
            const double x = -26.0 + s * 3.0;
            polygonPath(c, {{x, -17.5}, {x + 1.5, -17.5}, {x + 6.0, -26.5}, {x + 4.5, -26.5}});
            setColour(c, s % 2 == 0 ? style.accent : OUTLINE_COLOUR);
            cairo_fill(c);
        }
        cairo_restore(c);
        line(c, -12.0, -27.0, 14.0, -27.0, shade(style.hull, 1.4), 0.8);
        nozzle(c, -30.0, -6.0, 4.0, 5.0, style.hull, style.glow, pose.thrust >= 0);
        nozzle(c, -26.0, -22.0, 3.0, 3.0, style.hull, style.glow, pose.thrust >= 0);
    });
    // The body is drawn after the pods and struts so that it hides the inner ends of the struts
    // and the front of the inner nozzles.
    hullShape(cr, {{31.0, 0.0}, {31.0, -5.0}, {25.0, -11.0}, {-20.0, -12.5}, {-26.0, -9.5}, {-27.5, -4.0},
                   {-27.5, 0.0}},
              style.hull, 12.5);
    // Armour plates.
    for (double x : {-14.0, -3.0, 8.0}) {
        line(cr, x, -11.0, x, 11.0, shade(style.hull, 0.6), 0.9);
    }
    polygonPath(cr, {{26.0, -3.5}, {19.0, -6.5}, {19.0, 6.5}, {26.0, 3.5}});
    setColour(cr, hexColour(0x20303c));
    cairo_fill_preserve(cr);
    strokeOutline(cr, 1.0);
    line(cr, 20.5, -4.5, 24.5, -2.6, hexColour(0x9fd8ff), 0.9);
    cairo_rectangle(cr, -20.0, -2.0, 12.0, 4.0);
    setColour(cr, style.accent);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 0.8);
}

void
drawRogue(cairo_t* cr, const ShipStyle& style, const ShipPose& pose)
{
    // Runs from 0 in normal form to 1 in war form, and the values between give the frames of the
    // change. Barrels and wings both follow it.
    const double war = pose.morph;
    exhaustIf(cr, pose, -25.0, 0.0, 8.0, 9.0, style.glow);
    bothSides(cr, [&](cairo_t* c) {
        // In war form the wings swing forward and two gun barrels run out of each.
        for (int b = 0; b < 2; ++b) {
            const double y = -15.0 - b * 6.5 - 3.0 * war;
            // The barrels grow from 6 to 20 long with their rear fixed at x = -4, so the muzzle
            // moves from 2 to 16. They also shift 3 outward, and the wing drawn next covers part
            // of them.
            const double length = 6.0 + 14.0 * war;
            cairo_rectangle(c, -4.0, y - 1.4, length, 2.8);
            setColour(c, shade(style.accent, 1.1));
            cairo_fill_preserve(c);
            strokeOutline(c, 0.9);
            // Muzzle lamps appear only in the second half of the change, when the barrels are at
            // least 13 long.
            if (war > 0.5) {
                light(c, -4.0 + length, y, 1.3, style.glow);
            }
        }
        cairo_save(c);
        // Puts the wing's hinge at (-6, -9), near the edge of the hull, so the root stays attached
        // while the wing turns. The points below are relative to it.
        cairo_translate(c, -6.0, -9.0);
        cairo_rotate(c, -20.0 * RAD_PER_DEG * war);
        polygonPath(c, {{6.0, 0.0}, {2.0, -15.0}, {-6.0, -19.0}, {-12.0, -18.0}, {-10.0, 0.0}});
        ridge(c, style.hull, 19.0);
        line(c, -1.0, -3.0, -5.0, -15.0, shade(style.hull, 0.6), 0.9);
        polygonPath(c, {{1.5, -13.5}, {-5.0, -17.0}, {-9.5, -16.5}, {-9.0, -12.0}});
        setColour(c, style.accent);
        cairo_fill(c);
        cairo_restore(c);
    });
    // The nose gun starts at x = 16, inside the hull that reaches 22 and is drawn later, so its
    // rear end never shows.
    cairo_rectangle(cr, 16.0, -2.4, 17.0, 4.8);
    ridge(cr, style.accent, 2.4);
    cairo_rectangle(cr, 29.5, -3.2, 4.0, 6.4);
    ridge(cr, shade(style.accent, 0.8), 3.2);
    nozzle(cr, -26.0, 0.0, 5.0, 5.0, style.accent, style.glow, pose.thrust >= 0);
    hullShape(cr, {{22.0, 0.0}, {21.0, -4.0}, {13.0, -8.0}, {3.0, -10.5}, {-14.0, -10.5}, {-22.0, -7.5},
                   {-24.0, -3.0}, {-24.0, 0.0}},
              style.hull, 10.5);
    cairo_rectangle(cr, -16.0, -6.0, 9.0, 12.0);
    ridge(cr, style.accent, 6.0);
    for (double y : {-3.5, 0.0, 3.5}) {
        line(cr, -15.0, y, -8.0, y, shade(style.accent, 1.4), 0.7);
    }
    canopy(cr, 7.0, 0.0, 6.0, 3.6, hexColour(0xc47a16));
}

void
drawScimitar(cairo_t* cr, const ShipStyle& style, const ShipPose& pose)
{
    bothSides(cr, [&](cairo_t* c) { exhaustIf(c, pose, -25.5, -7.0, 5.0, 8.0, style.glow); });
    // The crescent: outer circle (4, 0) r 30, inner circle (14, 0) r 26; they meet at the tips.
    const double tipAngleOuter = std::atan2(25.25, 16.2);
    // Both angles point at the same crescent tip. The two circles cross at x = 20.2, y = 25.25 and
    // at its mirror image, which is 16.2 ahead of the outer centre and 6.2 ahead of the inner one.
    // A change to a centre or radius needs both angles worked out again, or the arcs no longer
    // meet.
    const double tipAngleInner = std::atan2(25.25, 6.2);
    cairo_new_path(cr);
    // The outer arc runs from the +y tip round the tail to the -y tip, and the inner one goes back
    // the other way, so the path encloses only the crescent between them. It is 14 thick at the
    // tail, from x = -26 to -12, and its horns point forward.
    cairo_arc(cr, 4.0, 0.0, 30.0, tipAngleOuter, 2.0 * PI - tipAngleOuter);
    cairo_arc_negative(cr, 14.0, 0.0, 26.0, 2.0 * PI - tipAngleInner, tipAngleInner);
    cairo_close_path(cr);
    cairo_pattern_t* pattern = cairo_pattern_create_radial(8.0, 0.0, 16.0, 4.0, 0.0, 31.0);
    addStop(pattern, 0.0, shade(style.hull, 0.55));
    addStop(pattern, 0.55, style.hull);
    addStop(pattern, 0.85, shade(style.hull, 1.35));
    addStop(pattern, 1.0, shade(style.hull, 0.8));
    cairo_set_source(cr, pattern);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(pattern);
    strokeOutline(cr, 1.4);
    // The sharpened outer edge.
    cairo_arc(cr, 4.0, 0.0, 28.6, tipAngleOuter + 0.1, 2.0 * PI - tipAngleOuter - 0.1);
    // The highlight follows a circle 1.4 smaller than the outer edge and stops 0.1 radian short of
    // each tip, where the crescent becomes too thin to hold it.
    setColour(cr, shade(style.hull, 1.7));
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    bothSides(cr, [&](cairo_t* c) { nozzle(c, -27.5, -7.0, 3.2, 4.0, style.accent, style.glow, pose.thrust >= 0); });
    hullShape(cr, {{33.0, 0.0}, {18.0, -3.2}, {-6.0, -5.0}, {-18.0, -4.2}, {-21.0, 0.0}}, style.accent, 5.0);
    line(cr, -14.0, 0.0, 0.0, 0.0, style.hull, 1.4);
    canopy(cr, 11.0, 0.0, 6.0, 2.4, hexColour(0x3f7fd8));
    bothSides(cr, [&](cairo_t* c) { light(c, 17.0, -22.5, 1.3, style.glow); });
}

void
drawTelKek(cairo_t* cr, const ShipStyle& style, const ShipPose& pose)
{
    exhaustIf(cr, pose, -20.0, 0.0, 5.0, 9.0, style.glow);
    bothSides(cr, [&](cairo_t* c) {
        polygonPath(c, {{-12.0, -11.0}, {-23.5, -18.0}, {-25.0, -15.5}, {-17.0, -7.0}});
        ridge(c, shade(style.hull, 0.75), 18.0);
    });
    nozzle(cr, -21.0, 0.0, 3.2, 4.0, style.hull, style.glow, pose.thrust >= 0);
    // The barrel starts at x = 8 but the disc drawn next reaches x = 12, so the disc hides the
    // joint.
    polygonPath(cr, {{8.0, -3.2}, {26.5, -1.3}, {26.5, 1.3}, {8.0, 3.2}});
    ridge(cr, style.accent, 3.2);
    cairo_arc(cr, -4.0, 0.0, 16.0, 0.0, 2.0 * PI);
    // The inner circle is shifted toward the tail and toward -y, which puts the highlight off
    // centre and makes the disc look domed.
    cairo_pattern_t* disc = cairo_pattern_create_radial(-8.0, -6.0, 2.0, -4.0, 0.0, 16.0);
    addStop(disc, 0.0, shade(style.hull, 1.5));
    addStop(disc, 0.6, style.hull);
    addStop(disc, 1.0, shade(style.hull, 0.45));
    cairo_set_source(cr, disc);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(disc);
    strokeOutline(cr, 1.4);
    cairo_arc(cr, -4.0, 0.0, 11.5, 0.0, 2.0 * PI);
    setColour(cr, shade(style.hull, 0.6));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    for (int i = 0; i < 6; ++i) {
        // The offset of 30 degrees keeps the lamps off the centre line, clear of the barrel in
        // front and the engine behind.
        const double a = i * PI / 3.0 + PI / 6.0;
        // Two opposite lamps are lit at a time. At phase 0 these are 0 and 3; at phase 0.2 the
        // shift is 1 and they are 2 and 5. The pattern comes round every three steps, twice per
        // phase.
        const bool lit = (i + static_cast<int>(pose.phase * 6.0)) % 3 == 0;
        light(cr, -4.0 + 13.8 * std::cos(a), 13.8 * std::sin(a), 1.2, lit ? style.glow : shade(style.glow, 0.45));
    }
    canopy(cr, -2.0, 0.0, 6.0, 6.0, hexColour(0x2f8fb8));
    light(cr, 26.0, 0.0, 2.0, style.glow);
}

void
drawTorch(cairo_t* cr, const ShipStyle& style, const ShipPose& pose)
{
    // This engine never goes out. Without thrust it burns as a small pilot flame, 5 wide and 4
    // long, held at step 0 so that it does not flicker; with thrust it grows to 9 by 10. The
    // nozzle below is drawn hot in both cases.
    flame(cr, -27.0, 0.0, pose.thrust >= 0 ? 9.0 : 5.0, pose.thrust >= 0 ? 10.0 : 4.0, style.glow,
          pose.thrust >= 0 ? pose.thrust : 0);
    bothSides(cr, [&](cairo_t* c) {
        // Swept wings whose trailing edge licks back like a flame.
        cairo_move_to(c, 8.0, -5.0);
        cairo_line_to(c, -17.0, -23.0);
        cairo_curve_to(c, -14.0, -18.0, -17.0, -17.0, -19.0, -16.0);
        cairo_curve_to(c, -15.0, -13.0, -17.0, -11.0, -22.0, -9.5);
        cairo_curve_to(c, -18.0, -7.0, -18.0, -6.0, -20.0, -4.0);
        cairo_close_path(c);
        // The gradient runs slantwise from the wing root to the tip, so the colour changes along
        // the span and not straight across the hull as ridge would do.
        cairo_pattern_t* pattern = cairo_pattern_create_linear(0.0, -5.0, -12.0, -22.0);
        addStop(pattern, 0.0, style.hull);
        addStop(pattern, 0.55, hexColour(0xff6a1a));
        addStop(pattern, 1.0, style.accent);
        cairo_set_source(c, pattern);
        cairo_fill_preserve(c);
        cairo_pattern_destroy(pattern);
        strokeOutline(c, 1.4);
        line(c, 2.0, -6.0, -14.0, -19.0, shade(style.accent, 1.3), 0.8);
    });
    nozzle(cr, -28.0, 0.0, 5.5, 5.0, hexColour(0x4a4a52), style.glow, true);
    hullShape(cr, {{35.0, 0.0}, {20.0, -3.0}, {0.0, -5.0}, {-18.0, -6.0}, {-24.0, -5.0}, {-25.0, 0.0}},
              style.hull, 6.0);
    // Flame livery along the spine.
    cairo_move_to(cr, 24.0, 0.0);
    // The lower edge repeats the upper one with y negated and the points in reverse order, so that
    // the flame is one closed shape. A change to one side must be made on the other as well.
    cairo_curve_to(cr, 14.0, -3.0, 8.0, -1.0, 2.0, -3.5);
    cairo_curve_to(cr, -4.0, -1.5, -10.0, -4.0, -18.0, -2.0);
    cairo_line_to(cr, -18.0, 2.0);
    cairo_curve_to(cr, -10.0, 4.0, -4.0, 1.5, 2.0, 3.5);
    cairo_curve_to(cr, 8.0, 1.0, 14.0, 3.0, 24.0, 0.0);
    cairo_close_path(cr);
    setColour(cr, style.accent);
    cairo_fill(cr);
    canopy(cr, 13.0, 0.0, 5.5, 2.2, hexColour(0x5a1200));
}

void
drawValkyrie(cairo_t* cr, const ShipStyle& style, const ShipPose& pose)
{
    bothSides(cr, [&](cairo_t* c) { exhaustIf(c, pose, -27.0, -2.6, 4.0, 8.0, style.glow); });
    // Later parts lie on earlier ones: tail fin, wing, its coloured tip, missile, wing root, gun
    // and nozzle. The fuselage follows last and covers the roots of both sides.
    bothSides(cr, [&](cairo_t* c) {
        polygonPath(c, {{-14.0, -4.0}, {-24.5, -11.0}, {-26.0, -9.0}, {-20.0, -3.0}});
        ridge(c, shade(style.hull, 0.8), 11.0);
        polygonPath(c, {{8.0, -5.0}, {-12.0, -25.0}, {-19.0, -26.0}, {-20.5, -22.0}, {-16.0, -5.0}});
        ridge(c, style.hull, 26.0);
        polygonPath(c, {{-12.0, -25.0}, {-19.0, -26.0}, {-19.8, -23.4}, {-13.5, -22.5}});
        setColour(c, style.accent);
        cairo_fill(c);
        // Missile on its pylon, gun on the wing root.
        polygonPath(c, {{5.0, -15.0}, {3.0, -16.3}, {-9.0, -16.3}, {-9.0, -13.7}, {3.0, -13.7}});
        setColour(c, hexColour(0xf4f4f4));
        cairo_fill_preserve(c);
        strokeOutline(c, 0.8);
        line(c, 3.6, -15.0, 5.0, -15.0, hexColour(0xd8302a), 2.0);
        polygonPath(c, {{18.0, -4.0}, {8.0, -8.5}, {-1.0, -8.5}, {-1.0, -4.5}});
        ridge(c, shade(style.hull, 0.9), 8.5);
        cairo_rectangle(c, 12.0, -8.0, 14.0, 1.8);
        setColour(c, hexColour(0x3a3f48));
        cairo_fill_preserve(c);
        strokeOutline(c, 0.7);
        nozzle(c, -27.5, -2.6, 2.5, 4.0, style.hull, style.glow, pose.thrust >= 0);
    });
    hullShape(cr, {{34.0, 0.0}, {24.0, -3.0}, {10.0, -5.0}, {-18.0, -5.0}, {-24.0, -3.5}, {-25.0, 0.0}},
              style.hull, 5.0);
    line(cr, -16.0, 0.0, 0.0, 0.0, style.accent, 2.0);
    canopy(cr, 15.0, 0.0, 7.0, 2.8, hexColour(0x2a7fd0));
}

void
drawDischarge(cairo_t* cr, const ShipStyle& style, const ShipPose& pose)
{
    // How far the conduit is open, from 0 to 1. Core size and whiteness, armour, arc and sparks
    // all depend on it, so they change together.
    const double open = pose.morph;
    exhaustIf(cr, pose, -24.0, 0.0, 6.0, 10.0, style.glow);
    bothSides(cr, [&](cairo_t* c) {
        polygonPath(c, {{-12.0, -7.0}, {-22.0, -21.0}, {-27.0, -19.5}, {-21.0, -5.0}});
        ridge(c, shade(style.hull, 0.7), 21.0);
        line(c, -14.0, -8.0, -22.5, -19.5, style.accent, 0.9);
    });
    nozzle(cr, -25.0, 0.0, 3.8, 4.0, style.hull, style.glow, pose.thrust >= 0);
    // The core: it glows brighter and crackles when the conduit opens.
    glow(cr, -3.0, 0.0, 11.0 + 7.0 * open, style.glow, 0.8 + 0.2 * open);
    // The core ball grows from 6.5 to 8 and goes from 30 to 80 percent white as the conduit opens.
    shadedBall(cr, -3.0, 0.0, 6.5 + 1.5 * open, mix(style.glow, hexColour(0xffffff), 0.3 + 0.5 * open));
    bothSides(cr, [&](cairo_t* c) {
        // Side armour and the forward prong slide apart as the conduit opens.
        cairo_save(c);
        cairo_translate(c, -2.0, -8.0);
        cairo_rotate(c, -9.0 * RAD_PER_DEG * open);
        // Applied after the rotation, so the armour slides 2.5 outward along its own tilted axis.
        // Swapping the two calls would change where it ends up.
        cairo_translate(c, 0.0, -2.5 * open);
        polygonPath(c, {{-6.0, -1.0}, {4.0, -8.0}, {30.0, -6.0}, {34.0, -3.0}, {27.0, -1.0}, {6.0, 0.5},
                        {-2.0, 5.0}, {-10.0, 3.0}});
        ridge(c, style.hull, 8.0);
        line(c, 6.0, -4.0, 28.0, -3.6, style.accent, 1.2);
        light(c, 31.5, -3.4, 1.6, style.accent);
        cairo_restore(c);
    });
    // The arc between the prong tips.
    const double sway = std::sin(pose.phase * 2.0 * PI);
    // The ends of the arc move from 11 to 14 off the centre line as the prongs part. The inner
    // points take sway with alternating signs, so the zigzag bends back and forth without moving
    // as a whole, and it returns to its start after one phase.
    cairo_move_to(cr, 31.0, -11.0 - 3.0 * open);
    cairo_line_to(cr, 33.0 + sway, -4.0);
    cairo_line_to(cr, 30.5 - sway, 1.0);
    cairo_line_to(cr, 32.5 + sway, 6.0);
    cairo_line_to(cr, 31.0, 11.0 + 3.0 * open);
    setColour(cr, shade(style.glow, 0.6));
    cairo_set_line_width(cr, 2.2 + open);
    cairo_stroke_preserve(cr);
    setColour(cr, hexColour(0xffffff));
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    // Below this opening the core stays quiet. Above it five sparks, 72 degrees apart, leave the
    // core; each is kinked because its middle point is turned 0.3 radian ahead and its end 0.1
    // back. Fully open, they reach from radius 8 to 16.
    if (open > 0.3) {
        for (int i = 0; i < 5; ++i) {
            const double a = i * 2.0 * PI / 5.0 + pose.phase * 2.0;
            const double r0 = 8.0;
            const double r1 = 12.0 + 4.0 * open;
            cairo_move_to(cr, -3.0 + r0 * std::cos(a), r0 * std::sin(a));
            cairo_line_to(cr, -3.0 + (r0 + r1) / 2.0 * std::cos(a + 0.3), (r0 + r1) / 2.0 * std::sin(a + 0.3));
            cairo_line_to(cr, -3.0 + r1 * std::cos(a - 0.1), r1 * std::sin(a - 0.1));
            setColour(cr, style.accent);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
    }
}

void
drawSiege(cairo_t* cr, const ShipStyle& style, const ShipPose& pose)
{
    const double charge = pose.morph;
    // Sits a little forward in its frame so the exhaust has room behind it.
    cairo_translate(cr, 3.0, 0.0);
    // The shift above stays in force to the end of this function and is undone by the restore in
    // drawShip. Queued flames record it in their matrix, so they move with the ship.
    bothSides(cr, [&](cairo_t* c) { exhaustIf(c, pose, -31.0, -8.0, 6.0, 7.0, style.glow); });
    bothSides(cr, [&](cairo_t* c) {
        roundedRectPath(c, -29.0, -29.5, 37.0, 11.5, 3.0);
        ridge(c, shade(style.hull, 0.85), 29.5);
        for (int i = 0; i < 6; ++i) {
            line(c, -25.0 + i * 5.5, -28.5, -25.0 + i * 5.5, -19.0, shade(style.hull, 0.5), 1.0);
        }
        for (int i = 0; i < 4; ++i) {
            // The lamps come on one after another as charge passes 0.2, 0.4, 0.6 and 0.8. At a
            // charge of 0.5 two of the four are lit.
            const bool lit = charge > (i + 1) / 5.0;
            cairo_rectangle(c, -22.0 + i * 7.0, -26.5, 3.0, 3.0);
            setColour(c, lit ? style.accent : shade(style.hull, 0.4));
            cairo_fill_preserve(c);
            strokeOutline(c, 0.6);
        }
        nozzle(c, -32.0, -8.0, 4.0, 4.0, style.hull, style.glow, pose.thrust >= 0);
    });
    hullShape(cr, {{10.0, 0.0}, {8.0, -11.0}, {-4.0, -17.0}, {-26.0, -17.0}, {-30.0, -12.0}, {-30.0, 0.0}},
              style.hull, 17.0);
    // The Annihilator's barrel.
    hullShape(cr, {{16.0, -4.0}, {16.0, -7.5}, {4.0, -9.0}, {-4.0, -9.0}}, shade(style.hull, 0.8), 9.0);
    cairo_rectangle(cr, 14.0, -3.6, 13.0, 7.2);
    ridge(cr, shade(style.hull, 1.1), 3.6);
    cairo_rectangle(cr, 26.0, -5.0, 6.0, 10.0);
    ridge(cr, shade(style.hull, 0.9), 5.0);
    cairo_rectangle(cr, 28.0, -5.0, 1.3, 10.0);
    setColour(cr, OUTLINE_COLOUR);
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
        const double x = 16.0 + i * 3.5;
        // Each ring on the barrel takes a third of the charge, starting from the hull. At 0.5 the
        // product is 1.5, so the first ring is at 1, the second at 0.5 and the third, at -0.5, is
        // held at 0.
        const double level = std::max(0.0, std::min(1.0, charge * 3.0 - i));
        cairo_rectangle(cr, x, -3.6, 2.0, 7.2);
        setColour(cr, mix(shade(style.hull, 0.5), hexColour(0xffe6a0), level));
        cairo_fill_preserve(cr);
        strokeOutline(cr, 0.6);
    }
    // The muzzle stays dark without charge. The test is needed because both radii have a fixed
    // part, so even at 0 a glow of 3 and a lamp of 0.8 would be drawn.
    if (charge > 0.0) {
        glow(cr, 31.5, 0.0, 3.0 + 4.0 * charge, style.glow, 0.6 + 0.4 * charge);
        light(cr, 31.5, 0.0, 0.8 + 2.0 * charge, mix(style.glow, hexColour(0xffffff), charge));
    }
    cairo_rectangle(cr, -22.0, -6.0, 14.0, 12.0);
    ridge(cr, style.accent, 6.0);
    canopy(cr, -2.0, 0.0, 4.5, 3.5, hexColour(0x8a1a1a));
}

} // namespace

const ShipStyle&
shipStyle(int shipIndex)
{
    // The index is not checked: it must be a ship id from 0 to SHIP_COUNT - 1. The reference is to
    // the constant table and stays valid while the program runs.
    return STYLES[static_cast<std::size_t>(shipIndex)];
}

Colour
rimColour(int shipIndex)
{
    return mix(shipStyle(shipIndex).glow, hexColour(0xffffff), RIM_WHITENESS);
}

ExplosionStyle
deathBlastStyle(int shipIndex)
{
    const Colour engine = shipStyle(shipIndex).glow;
    // Each ship's blast is the common fire palette tinted with its engine colour: 20 percent in
    // the pale tone, 45 in the orange and 35, from a darkened engine colour, in the deep red. It
    // stays recognisable as fire and still differs from ship to ship.
    return ExplosionStyle{mix(hexColour(0xfff6c8), engine, 0.2), mix(hexColour(0xff8a1e), engine, 0.45),
                          mix(hexColour(0x6a1a08), shade(engine, 0.3), 0.35), 14, 12, BlastShape::FIREBALL};
}

void
drawExhaust(cairo_t* cr, double x, double y, double width, double length, const Colour& colour, int step)
{
    // Width and length are nominal values that get enlarged here. An engine given 6 by 10 burns 9
    // wide and 12.5 long at step 0, and 10 long at step 1, where the flicker factor is 0.8.
    const double f = FLICKER[static_cast<std::size_t>(step) % FLICKER.size()] * FLAME_LENGTH_SCALE;
    const double w = width * FLAME_WIDTH_SCALE;
    // The tip swings to alternate sides by 7.5 percent of the width, about 0.7 for a flame 9 wide.
    // The root stays put, so the flame does not come loose from its bell.
    const double sway = (step % 2 == 0 ? 0.5 : -0.5) * w * 0.15;
    // Each tongue starts a little inside the engine bell, so the bell glows white-hot.
    const double root = x + w * 0.35;
    // Builds one closed tongue that bulges just behind the mouth and runs to a point at x - l. The
    // second curve mirrors the first about the centre line apart from the sway, which both share
    // so that they meet at the tip.
    auto tongue = [&](double tw, double l, const Colour& c) {
        cairo_move_to(cr, root, y - tw / 2.0);
        cairo_curve_to(cr, x - l * 0.35, y - tw * 0.62, x - l * 0.8, y + sway - tw * 0.18, x - l, y + sway);
        cairo_curve_to(cr, x - l * 0.8, y + sway + tw * 0.18, x - l * 0.35, y + tw * 0.62, root, y + tw / 2.0);
        cairo_close_path(cr);
        setColour(cr, c);
        cairo_fill(cr);
    };
    // The heat around the nozzle, then the plume from its coloured rim to its white core.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, w * 0.42, w * 0.62);
    cairo_arc(cr, 0.0, 0.0, 1.0, 0.0, 2.0 * PI);
    cairo_restore(cr);
    setColour(cr, mix(colour, hexColour(0xffffff), 0.35));
    cairo_fill(cr);
    // Largest first: each smaller tongue covers the middle of the one before and leaves its colour
    // as a rim. At a length of 12.5 the three reach 12.5, 9.25 and 5.75.
    tongue(w, length * f, colour);
    tongue(w * 0.68, length * f * 0.74, mix(colour, hexColour(0xfff4c0), 0.55));
    tongue(w * 0.36, length * f * 0.46, hexColour(0xffffff));
    // A spark shed behind the flame, on alternate sides from step to step.
    const double sparkX = x - length * f * (step % 2 == 0 ? 0.9 : 0.75);
    const double sparkY = y + (step % 2 == 0 ? 1.0 : -1.0) * w * 0.45;
    // The lower limit of 0.7 keeps the spark of a narrow flame from shrinking to nothing.
    cairo_arc(cr, sparkX, sparkY, std::max(0.7, w * 0.1), 0.0, 2.0 * PI);
    setColour(cr, mix(colour, hexColour(0xffffff), 0.5));
    cairo_fill(cr);
}

void
drawShip(cairo_t* cr, int shipIndex, const ShipPose& pose)
{
    using Drawer = void (*)(cairo_t*, const ShipStyle&, const ShipPose&);
    // The order must be that of the ship ids and of STYLES, as the same index picks both the
    // drawing function and the colours. A swapped pair would draw one ship in another's paint.
    static const std::array<Drawer, content::SHIP_COUNT> DRAWERS{
        drawBlade,    drawHelix,   drawHunterKiller, drawNightmare, drawOnslaught, drawRogue,
        drawScimitar, drawTelKek,  drawTorch,        drawValkyrie,  drawDischarge, drawSiege};
    // Protects the caller from whatever the drawing function leaves changed, such as line settings
    // or the forward shift in drawSiege.
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    std::vector<PendingFlame> flames;
    // Collecting covers only the drawing function. The pointer is cleared before the flames are
    // painted and before the local list goes out of scope.
    pendingFlames = &flames;
    DRAWERS[static_cast<std::size_t>(shipIndex)](cr, shipStyle(shipIndex), pose);
    pendingFlames = nullptr;
    for (const PendingFlame& pending : flames) {
        cairo_save(cr);
        // Replaces the whole transform and does not add to it. That is right because the stored
        // matrix came from this same context and already holds the caller's placement as well as
        // any flip or shift.
        cairo_set_matrix(cr, &pending.matrix);
        drawExhaust(cr, pending.x, pending.y, pending.width, pending.length, pending.colour, pending.step);
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

} // namespace datagen
