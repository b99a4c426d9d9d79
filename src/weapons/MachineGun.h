// Valkyrie's machine-gun round: a fast straight shot.
#pragma once

#include "weapons/Weapon.h"

class MachineGun final : public Weapon {
public:
    MachineGun();
};
