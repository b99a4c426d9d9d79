// The straight bolt that Rogue's turrets fire.
#pragma once

#include "weapons/StraightProjectile.h"

class Bolt final : public StraightProjectile {
public:
    Bolt();
};
