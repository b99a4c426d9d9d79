// Torch's flame: a straight short-range shot whose animation burns out once.
#include "weapons/Flamethrower.h"

#include "weapons/StraightShotTable.h"

Flamethrower::Flamethrower()
    : Weapon(straight_shots::FLAMETHROWER)
{
}
