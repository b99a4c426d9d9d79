// Helix's energy bolt: a light, fast straight shot fired in pairs.
#pragma once

#include "weapons/Weapon.h"

class LaserBolt final : public Weapon {
public:
    LaserBolt();
};
