// Vector drawings of the weapons the ships launch, each centred on the current
// origin and pointing toward +x, plus the ships' death break-up.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "core/Paint.h"

namespace datagen {

// Explosion looks shared by several ships.
extern const ExplosionStyle FIRE_BLAST;
extern const ExplosionStyle PLASMA_BLAST;
extern const ExplosionStyle ICE_BLAST;
extern const ExplosionStyle BIO_BLAST;
extern const ExplosionStyle PHANTOM_BLAST;
extern const ExplosionStyle SPARK_BLAST;
extern const ExplosionStyle GOLD_BLAST;

void drawBolt(cairo_t* cr, double length, double width, const Colour& colour);
void drawPellet(cairo_t* cr, double radius, const Colour& colour);
void drawIceShard(cairo_t* cr, double length, double width, double phase);
// A tongue of fire; t (0..1) grows it from a spurt to a wide billow.
void drawFlameTongue(cairo_t* cr, double length, double width, double t, std::uint64_t seed);
void drawBladeWeapon(cairo_t* cr, double length, double width, const Colour& steel, const Colour& edge);
void drawShuriken(cairo_t* cr, double radius, double angle, const Colour& steel, const Colour& edge);
void drawMissile(cairo_t* cr, double length, double width, const Colour& body, const Colour& tip,
                 const Colour& flame, int flameStep);
void drawMine(cairo_t* cr, double radius, const Colour& body, const Colour& lamp, bool lit);
void drawTetraMine(cairo_t* cr, double radius, const Colour& body, const Colour& lamp, bool lit, double angle);
// A horizontal beam piece exactly `length` long so neighbours join end to end.
void drawBeamSegment(cairo_t* cr, double length, double thickness, const Colour& colour, double phase);
void drawShieldBubble(cairo_t* cr, double radius, const Colour& colour, double phase);
void drawFireRing(cairo_t* cr, double radius, double thickness, double t, std::uint64_t seed);
void drawChainLink(cairo_t* cr, double length, const Colour& colour);
void drawBarbHead(cairo_t* cr, double length, const Colour& colour);
void drawLeech(cairo_t* cr, double length, double phase, const Colour& body, const Colour& glowColour);
void drawTurret(cairo_t* cr, double radius, double phase, int recoilBarrel, const Colour& body,
                const Colour& glowColour);
void drawGrasp(cairo_t* cr, double size, const Colour& claw, const Colour& glowColour);
void drawEnergyOrb(cairo_t* cr, double radius, const Colour& colour, double phase, std::uint64_t seed);
void drawSeekBlade(cairo_t* cr, double radius, double angle, const Colour& colour);
void drawStreak(cairo_t* cr, double length, double width, const Colour& colour);
void drawMarker(cairo_t* cr, double size, const Colour& colour);
void drawLightning(cairo_t* cr, double x0, double y0, double x1, double y1, double jitter, const Colour& colour,
                   double width, std::uint64_t seed);

// The ship broken into tumbling burning pieces at t (0..1) of its death: a white
// flash first, then a shock ring and flying debris that reach out to reachPx from
// the centre (the frame's half size) while the wreck burns out.
void drawShipBreakup(cairo_t* cr, int shipIndex, double t, double reachPx, std::uint64_t seed);

} // namespace datagen
