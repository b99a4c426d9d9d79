// Scimitar's shotgun pellet: a very fast straight shot with a short range.
#pragma once

#include "weapons/StraightProjectile.h"

class BoltShotgun final : public StraightProjectile {
public:
    BoltShotgun();
};
