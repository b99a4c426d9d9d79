// Rogue's vulcan round: a light, fast straight shot.
#pragma once

#include "weapons/Weapon.h"

class VulcanGun final : public Weapon {
public:
    VulcanGun();
};
