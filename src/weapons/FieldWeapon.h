// Base of the weapons that do not travel on their own: beam segments, blades, a
// grasp, a shield, a ring of fire, sparks.
#pragma once

#include "weapons/Weapon.h"

// They stay where they were laid down unless their ship moves them; Weapon's update
// still runs their lifetime and animation, and the hit rule still tests them.
class FieldWeapon : public Weapon {
public:
    using Weapon::Weapon;

protected:
    // Nothing: a field weapon never moves or steers by itself.
    void advance() override {}
};
