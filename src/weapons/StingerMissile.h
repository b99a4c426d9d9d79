// Valkyrie's proximity missile: flies straight and locks on once it comes close.
#pragma once

#include "weapons/Weapon.h"

// Unguided at launch; within 200 px of the opponent it homes and keeps
// homing until it hits or its time runs out and it explodes.
class StingerMissile final : public Weapon {
public:
    StingerMissile();

protected:
    void advance() override;
};
