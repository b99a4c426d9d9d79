// Helix's glacial blast: a slow straight shot that slows the ship it hits.
#include "weapons/IceBeam.h"

#include "weapons/StraightShotTable.h"

IceBeam::IceBeam()
    : Weapon(straight_shots::ICE_BEAM)
{
}
