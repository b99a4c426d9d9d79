// Siege's heavy special shot: a slow, devastating straight beam.
#pragma once

#include "weapons/Weapon.h"

class AnnihilatorBeam final : public Weapon {
public:
    AnnihilatorBeam();
};
