// Discharge's spinning blade: a straight shot released in a ring.
#pragma once

#include "weapons/Weapon.h"

class SeekBlade final : public Weapon {
public:
    SeekBlade();
};
