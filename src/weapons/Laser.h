// TelKek's pulse-beam segment: one piece of the line of light laid along the nose.
#pragma once

#include "weapons/FieldWeapon.h"

// Laid down by its ship, which holds the whole line on its nose for the beam's
// quarter second; on its own it stays put and vanishes when its time is up.
class Laser final : public FieldWeapon {
public:
    Laser();
};
