// Helix's glacial blast: a slow straight shot that slows the ship it hits.
#pragma once

#include "weapons/Weapon.h"

class IceBeam final : public Weapon {
public:
    IceBeam();
};
