// Rogue's vulcan round: a light, fast straight shot.
#pragma once

#include "weapons/StraightProjectile.h"

class VulcanGun final : public StraightProjectile {
public:
    VulcanGun();
};
