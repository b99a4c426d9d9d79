// Helix's glacial blast: a slow straight shot that slows the ship it hits.
#pragma once

#include "weapons/StraightProjectile.h"

class IceBeam final : public StraightProjectile {
public:
    IceBeam();
};
