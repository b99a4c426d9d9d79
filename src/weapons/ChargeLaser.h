// Discharge's Omega Laser segment: one piece of a charged beam laid along the nose.
#pragma once

#include "weapons/FieldWeapon.h"

// Its ship gives every segment it launches its own frames and lifetime; a segment
// given none is gone after its first update.
class ChargeLaser final : public FieldWeapon {
public:
    ChargeLaser();
};
