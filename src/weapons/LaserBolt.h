// Helix's energy bolt: a light, fast straight shot fired in pairs.
#pragma once

#include "weapons/StraightProjectile.h"

class LaserBolt final : public StraightProjectile {
public:
    LaserBolt();
};
