// Drawing of the sector hazards (asteroids, comets, mines and their towers,
// wormholes, the laser array) at any place and size, shared by the hazard
// animation files, the level pictures and the level-select previews.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "core/Paint.h"

namespace datagen {

enum class RockLook {
    Stony, // grey-brown, round, cratered
    Iron,  // rust-red, elongated, metallic glints
};

// An asteroid of about the given radius; seed varies the outline.
void drawAsteroid(cairo_t* cr, double x, double y, double radius, RockLook look, std::uint64_t seed);
// A comet flying toward +x: icy head at (x, y), tail trailing over length
// toward -x; phase (0..1) stirs the tail.
void drawComet(cairo_t* cr, double x, double y, double length, double headRadius, double phase);
// A spiked drifting mine facing +x (its thruster at the back); the lamp blinks.
void drawMine(cairo_t* cr, double x, double y, double radius, bool lampOn);
// The mine tower, its launch bay at (x, y); height is the whole structure's;
// phase (0..1) runs its lights and radar.
void drawMineTower(cairo_t* cr, double x, double y, double height, double phase);
// An open wormhole; phase (0..1) turns the swirl by one arm.
void drawWormhole(cairo_t* cr, double x, double y, double radius, double phase);
// The ring that opens around a ship thrown out of a wormhole, t from 0 to 1.
void drawWormholeArrival(cairo_t* cr, double x, double y, double radius, double t);
// The laser-array emitter at rest: four lenses along the beam lines.
void drawEmitter(cairo_t* cr, double x, double y, double radius, double phase);
// The emitter latched onto a ship: claws around an open middle, charge 0..1.
void drawEmitterClamp(cairo_t* cr, double x, double y, double radius, double charge);
// A horizontal beam from x0 over length; lit beams pulse with phase (0..1).
void drawBeam(cairo_t* cr, double x0, double y, double length, double thickness, bool lit, double phase);
// A crackling laser zap, t from 0 to 1.
void drawZap(cairo_t* cr, double x, double y, double radius, double t, std::uint64_t seed);

enum class BlastKind {
    Rock,
    Ice,
    Mine,
};

// A hazard's explosion with its flying debris, t from 0 to 1.
void drawBlast(cairo_t* cr, double x, double y, double radius, double t, BlastKind kind, std::uint64_t seed);

} // namespace datagen
