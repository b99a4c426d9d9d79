// Shared drawing helpers: colours, shapes, glows, backdrops, text, explosions.
#include "core/Paint.h"

#include <algorithm>
#include <cmath>

namespace datagen {

namespace {

// The factor glow hands to shade for its outermost stop: each colour channel there is a quarter of
// the glow's own colour.
constexpr double GLOW_RIM_DARKNESS = 0.25;
constexpr int GLINT_ONE_IN = 40;

// Limits a value to [0, 1]. The order of the two calls matters for a NaN: std::max(0.0, NaN)
// returns its first argument, so the result is 0 and not NaN.
double
clamp01(double value)
{
    return std::min(1.0, std::max(0.0, value));
}

// Quadratic ease for t in [0, 1]: quick at first, then slowing to a stop. At t = 0.5 it has
// already covered 0.75 of the way. Past 1 the curve would turn back down, so callers keep t within
// the range.
double
easeOut(double t)
{
    return 1.0 - (1.0 - t) * (1.0 - t);
}

// Changes the font of the context itself, so the text functions call it between cairo_save and
// cairo_restore. A null face, which is what displayFace and sansFace return for a font that could
// not be opened, falls back to cairo's bold sans-serif.
void
setFont(cairo_t* cr, cairo_font_face_t* face, double size)
{
    if (face != nullptr) {
        cairo_set_font_face(cr, face);
    } else {
        cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    }
    cairo_set_font_size(cr, size);
}

} // namespace

// Blends all four channels, alpha included. Because t is clamped here, the blast code can pass
// progress times a factor, such as age * 1.5, and simply hold the end colour once that passes 1.
Colour
mix(const Colour& from, const Colour& to, double t)
{
    const double k = clamp01(t);
    return Colour{from.r + (to.r - from.r) * k, from.g + (to.g - from.g) * k, from.b + (to.b - from.b) * k,
                  from.a + (to.a - from.a) * k};
}

// Above 1 the excess is the share of the way to white: factor 1.5 takes a channel of 0.4 to 0.7.
// Below 1 the channels are scaled: factor 0.5 takes 0.4 to 0.2. From 2 upward the result is plain
// white, from 0 downward plain black. Alpha is kept in both branches, hence the target white that
// carries colour.a.
Colour
shade(const Colour& colour, double factor)
{
    if (factor >= 1.0) {
        return mix(colour, Colour{1.0, 1.0, 1.0, colour.a}, factor - 1.0);
    }
    const double k = std::max(0.0, factor);
    return Colour{colour.r * k, colour.g * k, colour.b * k, colour.a};
}

Colour
withAlpha(const Colour& colour, double alpha)
{
    return Colour{colour.r, colour.g, colour.b, alpha};
}

void
setColour(cairo_t* cr, const Colour& colour)
{
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
}

void
addStop(cairo_pattern_t* pattern, double offset, const Colour& colour)
{
    cairo_pattern_add_color_stop_rgba(pattern, offset, colour.r, colour.g, colour.b, colour.a);
}

// Adds one closed outline to the current path without painting it; the caller fills or strokes. An
// empty list adds nothing, which also keeps front() from being called on an empty vector.
void
polygonPath(cairo_t* cr, const std::vector<Point>& points)
{
    if (points.empty()) {
        return;
    }
    cairo_move_to(cr, points.front().x, points.front().y);
    for (std::size_t i = 1; i < points.size(); ++i) {
        cairo_line_to(cr, points[i].x, points[i].y);
    }
    cairo_close_path(cr);
}

std::vector<Point>
mirroredHull(const std::vector<Point>& topHalf)
{
    std::vector<Point> hull(topHalf);
    // Walks back from tail to nose so the mirrored points continue the outline in order; a forward
    // walk would make it cross itself. Points on the axis are their own mirror image and are left
    // out: (10, 0), (0, -5), (-8, 0) gains only (0, 5), giving four corners.
    for (auto it = topHalf.rbegin(); it != topHalf.rend(); ++it) {
        if (std::abs(it->y) > 1e-9) {
            hull.push_back(Point{it->x, -it->y});
        }
    }
    return hull;
}

void
roundedRectPath(cairo_t* cr, double x, double y, double width, double height, double radius)
{
    // Half the shorter side is the largest radius at which the corner arcs still fit. A 40 by 10
    // box asked for radius 8 gets 5, so its short ends become half circles.
    const double r = std::min(radius, std::min(width, height) / 2.0);
    // Without a new sub-path cairo would draw a line from any current point to the start of the
    // first arc. Between the arcs that same joining behaviour is wanted: it draws the straight
    // sides.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + width - r, y + r, r, -PI / 2.0, 0.0);
    cairo_arc(cr, x + width - r, y + height - r, r, 0.0, PI / 2.0);
    cairo_arc(cr, x + r, y + height - r, r, PI / 2.0, PI);
    cairo_arc(cr, x + r, y + r, r, PI, 1.5 * PI);
    cairo_close_path(cr);
}

void
fillGradient(cairo_t* cr, const Colour& light, const Colour& dark, double x0, double y0, double x1, double y1)
{
    cairo_pattern_t* pattern = cairo_pattern_create_linear(x0, y0, x1, y1);
    addStop(pattern, 0.0, light);
    addStop(pattern, 1.0, dark);
    cairo_set_source(cr, pattern);
    cairo_fill_preserve(cr);
    // Drops only this function's reference. The context holds its own from cairo_set_source, so
    // the pattern stays valid as the current source.
    cairo_pattern_destroy(pattern);
}

// The colour, line width and round join stay set on the context afterwards. The round join keeps
// sharp hull corners from growing long mitre spikes.
void
strokeOutline(cairo_t* cr, double width)
{
    setColour(cr, OUTLINE_COLOUR);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void
glow(cairo_t* cr, double x, double y, double radius, const Colour& colour, double strength)
{
    const double a = clamp01(colour.a * strength);
    cairo_pattern_t* pattern = cairo_pattern_create_radial(x, y, 0.0, x, y, radius);
    addStop(pattern, 0.0, withAlpha(shade(colour, 1.5), a));
    addStop(pattern, 0.3, withAlpha(colour, a * 0.9));
    addStop(pattern, 0.65, withAlpha(shade(colour, 0.6), a * 0.5));
    addStop(pattern, 1.0, withAlpha(shade(colour, GLOW_RIM_DARKNESS), 0.0));
    cairo_set_source(cr, pattern);
    cairo_arc(cr, x, y, radius, 0.0, 2.0 * PI);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
}

void
shadedBall(cairo_t* cr, double x, double y, double radius, const Colour& body)
{
    // The small inner circle is the highlight, moved up and left by 0.35 of the radius on each
    // axis. Its far edge is about 0.55 radii from the ball's centre, so it lies inside the outer
    // circle and the gradient covers the whole disc.
    cairo_pattern_t* pattern =
        cairo_pattern_create_radial(x - radius * 0.35, y - radius * 0.35, radius * 0.05, x, y, radius);
    addStop(pattern, 0.0, shade(body, 1.6));
    addStop(pattern, 0.45, body);
    addStop(pattern, 1.0, shade(body, 0.35));
    cairo_set_source(cr, pattern);
    cairo_arc(cr, x, y, radius, 0.0, 2.0 * PI);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
}

void
starField(cairo_t* cr, double width, double height, Random& random, int count, double brightness)
{
    for (int i = 0; i < count; ++i) {
        const double x = random.range(0.0, width);
        const double y = random.range(0.0, height);
        // About 8% of the stars are large, from 1.0 px radius up. Size above 1.0 is also the test
        // for the glow and the glint below, so the small range must stay under 1.0.
        const double size = random.chance(0.08) ? random.range(1.0, 1.8) : random.range(0.4, 0.9);
        const double level = clamp01(random.range(0.35, 1.0) * brightness);
        const Colour tint = mix(hexColour(0xffffff), random.chance(0.5) ? hexColour(0x9fc4ff) : hexColour(0xffe2b0),
                                random.range(0.0, 0.6));
        if (size > 1.0) {
            glow(cr, x, y, size * 4.0, withAlpha(tint, 0.35 * level));
        }
        setColour(cr, withAlpha(tint, level));
        cairo_arc(cr, x, y, size, 0.0, 2.0 * PI);
        cairo_fill(cr);
        // The draw includes both ends, 0 to 40, so 4 of 41 outcomes give a cross-shaped glint,
        // about one large star in ten. Small stars stop at the size test and use no draw, so
        // changing that test shifts the random values of the stars that follow.
        if (size > 1.0 && random.between(0, GLINT_ONE_IN) < 4) {
            cairo_set_line_width(cr, 0.6);
            setColour(cr, withAlpha(tint, 0.5 * level));
            cairo_move_to(cr, x - size * 5.0, y);
            cairo_line_to(cr, x + size * 5.0, y);
            cairo_move_to(cr, x, y - size * 5.0);
            cairo_line_to(cr, x, y + size * 5.0);
            cairo_stroke(cr);
        }
    }
}

void
nebula(cairo_t* cr, double width, double height, Random& random, const Colour& colour, int clouds, double strength)
{
    for (int i = 0; i < clouds; ++i) {
        // Centres may lie up to 10% outside the picture, so clouds can also run in over the edges.
        const double x = random.range(-0.1, 1.1) * width;
        const double y = random.range(-0.1, 1.1) * height;
        const double radius = random.range(0.08, 0.3) * std::max(width, height);
        const Colour tint = shade(colour, random.range(0.6, 1.3));
        cairo_pattern_t* pattern = cairo_pattern_create_radial(x, y, 0.0, x, y, radius);
        addStop(pattern, 0.0, withAlpha(tint, strength * random.range(0.4, 1.0)));
        addStop(pattern, 0.5, withAlpha(tint, strength * 0.35));
        addStop(pattern, 1.0, withAlpha(tint, 0.0));
        cairo_set_source(cr, pattern);
        cairo_arc(cr, x, y, radius, 0.0, 2.0 * PI);
        cairo_fill(cr);
        cairo_pattern_destroy(pattern);
    }
}

// Paints from back to front: sky, broad clouds, a few fainter but lighter clouds, then stars,
// which therefore are not veiled. One generator serves all the layers, so a different cloud count
// also moves every star. The sky takes its alpha from deep, so deep must be opaque for an opaque
// backdrop.
void
spaceBackdrop(cairo_t* cr, double width, double height, Random& random, const Colour& deep, const Colour& cloud)
{
    cairo_pattern_t* sky = cairo_pattern_create_linear(0.0, 0.0, width, height);
    addStop(sky, 0.0, shade(deep, 1.15));
    addStop(sky, 1.0, shade(deep, 0.45));
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    nebula(cr, width, height, random, cloud, 14, 0.22);
    nebula(cr, width, height, random, shade(cloud, 1.3), 6, 0.12);
    // One star for each 1800 square pixels, rounded down: 800 by 600 gives 266.
    const int stars = static_cast<int>(width * height / 1800.0);
    starField(cr, width, height, random, stars, 0.9);
}

double
textWidth(cairo_t* cr, cairo_font_face_t* face, double size, const std::string& text)
{
    cairo_save(cr);
    setFont(cr, face, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    cairo_restore(cr);
    // The advance, not the ink width: it includes the space around the glyphs and trailing blanks,
    // so it can differ from the width that the centring functions use.
    return extents.x_advance;
}

void
textCentred(cairo_t* cr, cairo_font_face_t* face, double size, const std::string& text, double cx, double cy,
            const Colour& colour)
{
    cairo_save(cr);
    setFont(cr, face, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    // The bearings lead from the text origin to the corner of the ink, so subtracting them centres
    // the ink. With width 100, x_bearing 2 and cx 200 the origin is 148 and the ink spans 150 to
    // 250. The height depends on the letters present, so strings with and without descenders get
    // different baselines for the same cy.
    cairo_move_to(cr, cx - extents.width / 2.0 - extents.x_bearing, cy - extents.height / 2.0 - extents.y_bearing);
    setColour(cr, colour);
    cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
}

void
textGlowing(cairo_t* cr, cairo_font_face_t* face, double size, const std::string& text, double cx, double cy,
            const Colour& colour, const Colour& halo)
{
    cairo_save(cr);
    setFont(cr, face, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    const double x = cx - extents.width / 2.0 - extents.x_bearing;
    const double y = cy - extents.height / 2.0 - extents.y_bearing;
    cairo_move_to(cr, x, y);
    // The letters become a path so that one outline can serve the halo strokes and the final fill.
    cairo_text_path(cr, text.c_str());
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Four strokes from wide to narrow; at size 40 they are 8, 6, 4 and 2 px wide, half of that
    // outside the letter. Their faint layers add up near the outline: with an opaque halo about
    // 55% coverage close in and 18% at the outer edge. Each stroke must preserve the path for the
    // next one, and the fill comes last to cover the halo inside the letters.
    for (int pass = 4; pass >= 1; --pass) {
        setColour(cr, withAlpha(halo, halo.a * 0.18));
        cairo_set_line_width(cr, size * 0.05 * pass);
        cairo_stroke_preserve(cr);
    }
    setColour(cr, colour);
    cairo_fill(cr);
    cairo_restore(cr);
}

namespace {

// Blasts from this radius up are big enough for a shock ring, smoke and secondary blasts.
constexpr double LARGE_BLAST_RADIUS_PX = 18.0;
// Below this radius a blast is a quick flash with a few puffs.
constexpr double SMALL_BLAST_RADIUS_PX = 10.0;

// A filled star of `points` spikes between the two radii, turned by `turn` radians.
void
starPath(cairo_t* cr, double cx, double cy, int points, double outer, double inner, double turn)
{
    // Two corners for each spike, evenly spaced by PI / points, with even corners on the outer
    // radius and odd ones on the inner. Four spikes give eight corners 45 degrees apart.
    for (int i = 0; i < points * 2; ++i) {
        const double a = turn + PI * i / points;
        const double r = i % 2 == 0 ? outer : inner;
        if (i == 0) {
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        } else {
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        }
    }
    cairo_close_path(cr);
}

// Skips radii of 0.2 px or less, so callers can pass a shrinking formula that reaches zero or goes
// negative late in a blast.
void
disc(cairo_t* cr, double x, double y, double radius, const Colour& colour)
{
    if (radius <= 0.2) {
        return;
    }
    setColour(cr, colour);
    cairo_arc(cr, x, y, radius, 0.0, 2.0 * PI);
    cairo_fill(cr);
}

// Short bright streaks flying out from the centre.
void
sparkStreaks(cairo_t* cr, double cx, double cy, double radius, double p, const ExplosionStyle& style, int count,
             Random& random)
{
    for (int i = 0; i < count; ++i) {
        const double angle = random.range(0.0, 2.0 * PI);
        const double speed = random.range(0.55, 1.0);
        const double size = random.range(0.9, 1.8);
        const double lifetime = random.range(0.5, 1.0);
        // The test comes after all four draws. A burnt-out spark thus still uses up its values,
        // and from the same generator state each later spark keeps its own angle, speed, size and
        // lifetime as p grows. Moving the test up would make the remaining sparks jump.
        if (p > lifetime) {
            continue;
        }
        const double reach = radius * (0.2 + 0.85 * easeOut(p)) * speed;
        const double x = cx + std::cos(angle) * reach;
        const double y = cy + std::sin(angle) * reach;
        cairo_set_line_width(cr, size);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setColour(cr, mix(style.core, style.flame, p / lifetime));
        cairo_move_to(cr, x, y);
        // The tail points back to the centre and grows with speed, so faster sparks leave longer
        // streaks.
        cairo_line_to(cr, x - std::cos(angle) * radius * 0.12 * speed, y - std::sin(angle) * radius * 0.12 * speed);
        cairo_stroke(cr);
    }
}

// Puffs of fire laid in three bands over one another: hot inside, dark at the rim.
void
fireCluster(cairo_t* cr, double cx, double cy, double radius, double p, const ExplosionStyle& style, int puffCount,
            Random& random)
{
    // The ball swells from half the radius to the full radius.
    const double ball = radius * (0.5 + 0.5 * easeOut(p));
    struct Puff {
        double x, y, r, age;
    };
    std::vector<Puff> puffs;
    for (int i = 0; i < puffCount; ++i) {
        const double angle = random.range(0.0, 2.0 * PI);
        const double distance = random.range(0.0, 0.6);
        const double size = random.range(0.35, 0.6);
        const double lifetime = random.range(0.8, 1.1);
        // As with the sparks, the draws come first so that a dead puff does not change the others.
        // Lifetimes run up to 1.1, so some puffs can still be present at p = 1.
        if (p > lifetime) {
            continue;
        }
        const double age = p / lifetime;
        const double spread = ball * distance * (0.6 + 0.9 * p);
        puffs.push_back(Puff{cx + std::cos(angle) * spread, cy + std::sin(angle) * spread,
                             ball * size * (1.0 - 0.55 * age * age), age});
    }
    constexpr double BAND_SCALE[3] = {1.0, 0.72, 0.42};
    // Bands are the outer loop: the dark layer of all puffs goes down before any hotter layer.
    // With the loops swapped, the rim of a later puff would cover the hot heart of its neighbour.
    for (int band = 0; band < 3; ++band) {
        for (const Puff& puff : puffs) {
            const double heat = 1.0 - puff.age;
            Colour colour = style.ember;
            if (band == 0) {
                colour = mix(shade(style.flame, 0.8), style.ember, puff.age * 1.2);
            } else if (band == 1) {
                colour = mix(style.flame, style.ember, puff.age * puff.age);
            } else {
                colour = mix(style.core, style.flame, puff.age * 1.5);
            }
            // The outer band keeps the puff's full size while the inner two close up as it cools.
            // They start to shrink at age 0.375, where heat * 1.6 drops below 1, so an old puff
            // ends as ember colour alone.
            const double scale = band == 0 ? 1.0 : BAND_SCALE[band] * std::min(1.0, heat * 1.6);
            if (scale > 0.05) {
                disc(cr, puff.x, puff.y, puff.r * scale, colour);
            }
        }
    }
    if (p < 0.7) {
        disc(cr, cx, cy, ball * 0.4 * (1.0 - p / 0.7), mix(style.core, style.flame, p * 1.2));
    }
}

void
fireball(cairo_t* cr, double cx, double cy, double radius, double p, const ExplosionStyle& style, Random& random)
{
    // Three size classes: radius 8 is small, 12 is neither, 20 is large. Exactly 18 counts as
    // large and exactly 10 is not small.
    const bool large = radius >= LARGE_BLAST_RADIUS_PX;
    const bool small = radius < SMALL_BLAST_RADIUS_PX;
    // The opening flash: a four-point glint for a small blast, a hot disc for the others.
    if (p < 0.3) {
        const Colour flash = mix(style.core, style.flame, p * 2.0);
        if (small) {
            setColour(cr, flash);
            starPath(cr, cx, cy, 4, radius * (1.1 + p), radius * 0.25, random.range(0.0, PI));
            cairo_fill(cr);
        } else {
            // A ragged flash, never a clean disc.
            const double outer = radius * (0.6 + p) * (1.0 - p);
            setColour(cr, flash);
            starPath(cr, cx, cy, 11, outer, outer * 0.7, random.range(0.0, PI));
            cairo_fill(cr);
        }
    }
    // Late smoke under the fire of a large blast.
    if (large && p > 0.35) {
        // A generator of its own, seeded by a single draw, so the number of smoke puffs can change
        // without shifting the values the fire below receives.
        Random smoke(random.next());
        for (int i = 0; i < 5; ++i) {
            const double angle = smoke.range(0.0, 2.0 * PI);
            const double drift = radius * (0.25 + 0.5 * p) * smoke.range(0.4, 1.0);
            const double r = radius * smoke.range(0.22, 0.34) * (1.0 - 0.6 * (p - 0.35));
            disc(cr, cx + std::cos(angle) * drift, cy + std::sin(angle) * drift, r,
                 mix(shade(style.ember, 0.9), hexColour(0x2a2a2e), (p - 0.35) * 1.5));
        }
    }
    // The shock ring grows from about 0.62 of the radius to the full radius at p = 0.5, thinning
    // and turning to the flame colour on the way.
    if (large && p > 0.08 && p < 0.5) {
        cairo_arc(cr, cx, cy, radius * (0.55 + 0.9 * p), 0.0, 2.0 * PI);
        setColour(cr, mix(style.core, style.flame, p * 2.0));
        cairo_set_line_width(cr, 2.2 * (1.0 - p));
        cairo_stroke(cr);
    }
    // Small blasts get half the puffs but at least three: a style with 4 puffs draws 3, one with
    // 10 draws 5.
    fireCluster(cr, cx, cy, radius, p, style, small ? std::max(3, style.puffs / 2) : style.puffs, random);
    // Secondary blasts going off around a large one as it cools.
    if (large) {
        Random second(random.next());
        for (int i = 0; i < 3; ++i) {
            const double start = 0.25 + 0.15 * i;
            const double angle = second.range(0.0, 2.0 * PI);
            const double distance = radius * second.range(0.45, 0.75);
            // Drawn before the time test, so each secondary blast keeps its place and seed
            // whichever of them are burning.
            const std::uint64_t seed = second.next();
            if (p < start || p > start + 0.5) {
                continue;
            }
            Random local(seed);
            // Each secondary blast runs its own progress from 0 to 1 over half of the main one.
            // The first starts at 0.25, so at p = 0.5 it is at 0.5. The third starts at 0.55 and
            // is still at 0.9 when the main blast ends.
            fireCluster(cr, cx + std::cos(angle) * distance, cy + std::sin(angle) * distance, radius * 0.35,
                        (p - start) / 0.5, style, 4, local);
        }
    }
    sparkStreaks(cr, cx, cy, radius, p, style, style.sparks, random);
}

void
starburst(cairo_t* cr, double cx, double cy, double radius, double p, const ExplosionStyle& style, Random& random)
{
    // The cast rounds down, giving 5 to 8 spikes.
    const int points = 5 + static_cast<int>(random.range(0.0, 4.0));
    const double turn = random.range(0.0, PI) + p * 0.8;
    if (p < 0.6) {
        const double k = p / 0.6;
        setColour(cr, mix(style.flame, style.ember, k * 0.8));
        starPath(cr, cx, cy, points, radius * (0.55 + 0.6 * easeOut(k)), radius * 0.2 * (1.0 - 0.5 * k), turn);
        cairo_fill(cr);
        setColour(cr, mix(style.core, style.flame, k));
        // Turned by half the spike spacing, so the hot spikes show in the gaps between the flame
        // spikes.
        starPath(cr, cx, cy, points, radius * (0.35 + 0.3 * easeOut(k)) * (1.0 - k * 0.6), radius * 0.12,
                 turn + PI / points);
        cairo_fill(cr);
    }
    disc(cr, cx, cy, radius * 0.28 * (1.0 - p), style.core);
    // Motes of charge that drift out and wink off.
    for (int i = 0; i < style.puffs; ++i) {
        const double angle = random.range(0.0, 2.0 * PI);
        const double reach = radius * (0.3 + 0.7 * easeOut(p)) * random.range(0.5, 1.0);
        const double lifetime = random.range(0.6, 1.0);
        if (p > lifetime) {
            continue;
        }
        // The 0.8 px minimum keeps a mote visible until its lifetime is over; then it goes out at
        // once.
        disc(cr, cx + std::cos(angle) * reach, cy + std::sin(angle) * reach,
             std::max(0.8, radius * 0.09 * (1.0 - p / lifetime)), mix(style.core, style.flame, p / lifetime));
    }
    sparkStreaks(cr, cx, cy, radius * 1.15, p, style, style.sparks, random);
}

void
shatter(cairo_t* cr, double cx, double cy, double radius, double p, const ExplosionStyle& style, Random& random)
{
    if (p < 0.25) {
        setColour(cr, style.core);
        // The turn is fixed, so the flash uses no random draw and the splinters get the same
        // values with or without it.
        starPath(cr, cx, cy, 4, radius * (0.9 + p), radius * 0.2, PI / 4.0);
        cairo_fill(cr);
    }
    // Splinters: thin triangles flung out, turning and shrinking.
    const int splinters = style.sparks + style.puffs / 2;
    for (int i = 0; i < splinters; ++i) {
        const double angle = random.range(0.0, 2.0 * PI);
        const double speed = random.range(0.5, 1.0);
        const double length = radius * random.range(0.22, 0.4);
        const double spin = random.range(-3.0, 3.0);
        const double lifetime = random.range(0.65, 1.0);
        if (p > lifetime) {
            continue;
        }
        const double age = p / lifetime;
        const double reach = radius * (0.15 + 0.85 * easeOut(p)) * speed;
        const double x = cx + std::cos(angle) * reach;
        const double y = cy + std::sin(angle) * reach;
        const double heading = angle + spin * p;
        const double l = length * (1.0 - 0.6 * age);
        const double w = l * 0.35;
        // Four corners: the tip at l, the sides at 0.35 of l, and the tail at half of l behind the
        // centre. Heading starts along the flight direction and drifts by up to 3 radians either
        // way.
        polygonPath(cr, {{x + std::cos(heading) * l, y + std::sin(heading) * l},
                         {x - std::sin(heading) * w, y + std::cos(heading) * w},
                         {x - std::cos(heading) * l * 0.5, y - std::sin(heading) * l * 0.5},
                         {x + std::sin(heading) * w, y - std::cos(heading) * w}});
        setColour(cr, mix(mix(style.core, style.flame, age * 1.4), style.ember, age * age));
        cairo_fill(cr);
    }
    // The factor reaches zero at p of about 0.71; from then on disc draws nothing.
    disc(cr, cx, cy, radius * 0.22 * (1.0 - p * 1.4), style.core);
}

void
splatter(cairo_t* cr, double cx, double cy, double radius, double p, const ExplosionStyle& style, Random& random)
{
    // One wobbling blob that bursts, flinging droplets with tails.
    const double blob = radius * (0.45 + 0.2 * easeOut(p)) * (1.0 - p * 0.8);
    for (int lobe = 0; lobe < 5; ++lobe) {
        const double a = random.range(0.0, 2.0 * PI);
        const double d = blob * random.range(0.2, 0.5);
        disc(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, blob * random.range(0.5, 0.75),
             mix(style.flame, style.ember, p * 1.1));
    }
    disc(cr, cx, cy, blob * 0.45, mix(style.core, style.flame, p * 1.5));
    const int droplets = style.sparks + style.puffs;
    for (int i = 0; i < droplets; ++i) {
        const double angle = random.range(0.0, 2.0 * PI);
        const double speed = random.range(0.45, 1.0);
        const double size = radius * random.range(0.07, 0.14);
        const double lifetime = random.range(0.7, 1.05);
        // Before p = 0.08 the blob is shown alone. The draws above are made even then, so the
        // droplets keep their paths once they appear.
        if (p > lifetime || p < 0.08) {
            continue;
        }
        const double reach = radius * (0.2 + 0.9 * easeOut(p)) * speed;
        const double x = cx + std::cos(angle) * reach;
        const double y = cy + std::sin(angle) * reach;
        const Colour colour = mix(style.flame, style.ember, p / lifetime);
        cairo_set_line_width(cr, size * 1.1);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setColour(cr, colour);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x - std::cos(angle) * radius * 0.2 * speed, y - std::sin(angle) * radius * 0.2 * speed);
        cairo_stroke(cr);
        disc(cr, x, y, size * (1.0 - 0.5 * p), colour);
    }
}

void
ripple(cairo_t* cr, double cx, double cy, double radius, double p, const ExplosionStyle& style, Random& random)
{
    // Rings that leave one after another, and a heart that folds in on itself.
    for (int ring = 0; ring < 3; ++ring) {
        // Rings start at 0, 0.18 and 0.36 and each lasts 0.7, so only the third is still on its
        // way at p = 1.
        const double start = ring * 0.18;
        if (p < start || p > start + 0.7) {
            continue;
        }
        const double k = (p - start) / 0.7;
        cairo_arc(cr, cx, cy, radius * (0.2 + 0.85 * easeOut(k)), 0.0, 2.0 * PI);
        setColour(cr, mix(style.core, style.flame, k * 1.3));
        cairo_set_line_width(cr, std::max(1.0, radius * 0.12 * (1.0 - k)));
        cairo_stroke(cr);
    }
    disc(cr, cx, cy, radius * 0.4 * (1.0 - p) * (1.0 - p), mix(style.flame, style.core, 0.5));
    for (int i = 0; i < style.puffs; ++i) {
        // The motes circle together by 2 radians over the blast while their distance from the
        // centre halves.
        const double angle = random.range(0.0, 2.0 * PI) + p * 2.0;
        const double reach = radius * random.range(0.3, 0.9) * (1.0 - 0.5 * p);
        // The third draw acts as the mote's time of death: it repeats for the same seed, so a mote
        // once gone stays gone. At p = 0 none are missing, and at p = 1 all are, since unit()
        // stays below 1.
        if (random.unit() < p) {
            continue;
        }
        disc(cr, cx + std::cos(angle) * reach, cy + std::sin(angle) * reach, std::max(0.8, radius * 0.06),
             style.core);
    }
}

} // namespace

void
explosion(cairo_t* cr, double cx, double cy, double radius, double t, const ExplosionStyle& style,
          std::uint64_t seed)
{
    // Built anew from the seed on each call, with nothing kept between calls, so frames can be
    // drawn in any order.
    Random random(seed);
    const double p = clamp01(t);
    switch (style.shape) {
    case BlastShape::STARBURST:
        starburst(cr, cx, cy, radius, p, style, random);
        break;
    case BlastShape::SHATTER:
        shatter(cr, cx, cy, radius, p, style, random);
        break;
    case BlastShape::SPLATTER:
        splatter(cr, cx, cy, radius, p, style, random);
        break;
    case BlastShape::RIPPLE:
        ripple(cr, cx, cy, radius, p, style, random);
        break;
    // Shares its branch with default, so a value outside the enum is drawn as a fireball.
    case BlastShape::FIREBALL:
    default:
        fireball(cr, cx, cy, radius, p, style, random);
        break;
    }
}

} // namespace datagen
