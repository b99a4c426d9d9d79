// A tumbling rock of the asteroid belt.
#pragma once

#include "obstacles/Drifter.h"

// Drifts along its travel angle while its picture spins; each crossing shows one
// of two looks, held until the next.
class Asteroid final : public Drifter {
public:
    Asteroid();

    // A new crossing, then one of the two looks, fixed until the next.
    void reset() override;

protected:
    // Straight travel, then the spin of the picture.
    void advance() override;
};
