// Drawing helpers shared by every picture of the data tree: colours, shapes,
// glows, shaded bodies, deep-space backdrops, centred text and explosions.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/Random.h"

namespace datagen {

struct Colour {
    double r;
    double g;
    double b;
    double a;
};

// 0xRRGGBB with an optional alpha.
constexpr Colour
hexColour(unsigned rgb, double alpha = 1.0)
{
    return Colour{((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

constexpr Colour OUTLINE_COLOUR = hexColour(0x07090f);
constexpr double PI = 3.14159265358979323846;

struct Point {
    double x;
    double y;
};

Colour mix(const Colour& from, const Colour& to, double t);
// factor above 1 moves toward white (1 + t), below 1 toward black.
Colour shade(const Colour& colour, double factor);
Colour withAlpha(const Colour& colour, double alpha);

void setColour(cairo_t* cr, const Colour& colour);
void addStop(cairo_pattern_t* pattern, double offset, const Colour& colour);

void polygonPath(cairo_t* cr, const std::vector<Point>& points);
// The same outline mirrored across the x axis (y -> -y), points listed once for the top half
// from nose to tail; makes symmetric hulls that face +x.
std::vector<Point> mirroredHull(const std::vector<Point>& topHalf);
void roundedRectPath(cairo_t* cr, double x, double y, double width, double height, double radius);

// Fills the current path with a linear gradient from light at (x0, y0) to dark at
// (x1, y1); keeps the path.
void fillGradient(cairo_t* cr, const Colour& light, const Colour& dark, double x0, double y0, double x1, double y1);
// Strokes the current path with the thin dark outline every hull gets; clears the path.
void strokeOutline(cairo_t* cr, double width = 1.6);

// A soft radial glow. Keyed frames cut everything under half coverage, so the
// colour also darkens toward the rim: the cut edge then reads as a fade on dark space.
void glow(cairo_t* cr, double x, double y, double radius, const Colour& colour, double strength = 1.0);
// A ball lit from the upper left: highlight, body colour, dark rim.
void shadedBall(cairo_t* cr, double x, double y, double radius, const Colour& body);

// Backdrops for opaque pictures.
void starField(cairo_t* cr, double width, double height, Random& random, int count, double brightness = 1.0);
void nebula(cairo_t* cr, double width, double height, Random& random, const Colour& colour, int clouds,
            double strength);
void spaceBackdrop(cairo_t* cr, double width, double height, Random& random, const Colour& deep,
                   const Colour& cloud);

// Text with cairo's font face; size in pixels; (cx, cy) is the centre of the ink.
double textWidth(cairo_t* cr, cairo_font_face_t* face, double size, const std::string& text);
void textCentred(cairo_t* cr, cairo_font_face_t* face, double size, const std::string& text, double cx, double cy,
                 const Colour& colour);
// Same, with a soft glow halo behind the letters (for opaque pictures).
void textGlowing(cairo_t* cr, cairo_font_face_t* face, double size, const std::string& text, double cx, double cy,
                 const Colour& colour, const Colour& halo);

// How a blast breaks up: a rolling fireball, a star of energy spikes, flying
// splinters, flung droplets, or expanding rings.
enum class BlastShape { FIREBALL, STARBURST, SHATTER, SPLATTER, RIPPLE };

struct ExplosionStyle {
    Colour core;   // white-hot centre
    Colour flame;  // main fire colour
    Colour ember;  // dark rim and late smoke
    int sparks;    // number of flying sparks (splinters, droplets)
    int puffs;     // number of fire puffs in the ball
    BlastShape shape = BlastShape::FIREBALL;
};

// A blast at progress t in [0, 1], drawn in its style's shape: it flashes, swells,
// breaks up and fades. Large fireballs (radius from 18 px) add a shock ring, late
// secondary blasts and smoke; small ones keep to a flash and a few puffs. Same
// seed across frames = one coherent explosion.
void explosion(cairo_t* cr, double cx, double cy, double radius, double t, const ExplosionStyle& style,
               std::uint64_t seed);

} // namespace datagen
