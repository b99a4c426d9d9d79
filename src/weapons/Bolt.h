// The straight bolt that Rogue's turrets fire.
#pragma once

#include "weapons/Weapon.h"

class Bolt final : public Weapon {
public:
    Bolt();
};
