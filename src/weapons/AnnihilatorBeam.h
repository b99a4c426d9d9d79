// Siege's heavy special shot: a slow, devastating straight beam.
#pragma once

#include "weapons/StraightProjectile.h"

class AnnihilatorBeam final : public StraightProjectile {
public:
    AnnihilatorBeam();
};
