// Siege's heavy special shot: a slow, devastating straight beam.
#include "weapons/AnnihilatorBeam.h"

#include "weapons/StraightShotTable.h"

AnnihilatorBeam::AnnihilatorBeam()
    : Weapon(straight_shots::ANNIHILATOR_BEAM)
{
}
