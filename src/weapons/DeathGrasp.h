// HunterKiller's Death Grasp: a heavy claw that closes just ahead of the ship.
#pragma once

#include "weapons/FieldWeapon.h"

// Hits hard or vanishes a tenth of a second after it was thrown.
class DeathGrasp final : public FieldWeapon {
public:
    DeathGrasp();
};
