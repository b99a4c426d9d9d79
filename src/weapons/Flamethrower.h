// Torch's flame: a straight short-range shot whose animation burns out once.
#pragma once

#include "weapons/Weapon.h"

class Flamethrower final : public Weapon {
public:
    Flamethrower();
};
