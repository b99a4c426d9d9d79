// The twelve ships drawn in vector form, shared by the in-game frames, the
// ship-selection portraits and icons, and the staging pictures.
#pragma once

#include <cairo.h>

#include "content/ShipTable.h"
#include "core/Paint.h"

namespace datagen {

// How a ship is drawn; its identity and file names are in content::SHIPS.
struct ShipStyle {
    Colour hull;          // main body colour
    Colour accent;        // trim and markings
    Colour glow;          // engines, lights and energy
    int frameWidth;       // play-size frame, nose toward +x
    int frameHeight;
};

// shipIndex: a content::ShipId.
const ShipStyle& shipStyle(int shipIndex);

struct ShipPose {
    int thrust = -1;      // -1 engines cold, else the step of the exhaust animation
    double phase = 0.0;   // idle animation phase, 0..1 (lights, living hull, spinning parts)
    // 0..1 special pose: Blade contracted, Rogue war form, Discharge conduit open,
    // Siege charge, HunterKiller grasp.
    double morph = 0.0;
};

// Draws the ship centred on the current origin, nose toward +x, at play size
// (it fits shipStyle(i).frameWidth x frameHeight).
void drawShip(cairo_t* cr, int shipIndex, const ShipPose& pose = ShipPose{});

// The light rim round the ship and its shots and mines, where their own colours
// would sink into a dark backdrop: a pale tint of the ship's engine colour.
Colour rimColour(int shipIndex);

// The fire of the ship's death: ordinary flame shot through with the ship's own
// engine colour, so that every ship goes up in a blast of its own.
ExplosionStyle deathBlastStyle(int shipIndex);

// The exhaust flame of one engine whose nozzle is at (x, y), pointing toward -x.
void drawExhaust(cairo_t* cr, double x, double y, double width, double length, const Colour& colour, int step);

} // namespace datagen
