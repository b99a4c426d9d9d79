// TelKek's pulse shield: a bubble raised round the ship for a moment.
#pragma once

#include "weapons/FieldWeapon.h"

// It never hits and is never hit; its ship carries it along and, while it is up,
// takes the bubble's size as its own collision box. It vanishes when its time is up.
class BubbleShield final : public FieldWeapon {
public:
    BubbleShield();
};
