// Scimitar's shotgun pellet: a very fast straight shot with a short range.
#pragma once

#include "weapons/Weapon.h"

class BoltShotgun final : public Weapon {
public:
    BoltShotgun();
};
