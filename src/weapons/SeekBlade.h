// Discharge's spinning blade: a straight shot released in a ring.
#pragma once

#include "weapons/StraightProjectile.h"

class SeekBlade final : public StraightProjectile {
public:
    SeekBlade();
};
