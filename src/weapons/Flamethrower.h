// Torch's flame: a straight short-range shot whose animation burns out once.
#pragma once

#include "weapons/StraightProjectile.h"

class Flamethrower final : public StraightProjectile {
public:
    Flamethrower();
};
