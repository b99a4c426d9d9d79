// Valkyrie's machine-gun round: a fast straight shot.
#pragma once

#include "weapons/StraightProjectile.h"

class MachineGun final : public StraightProjectile {
public:
    MachineGun();
};
