// Rogue's vulcan round: a light, fast straight shot.
#include "weapons/VulcanGun.h"

#include "weapons/StraightShotTable.h"

VulcanGun::VulcanGun()
    : Weapon(straight_shots::VULCAN_GUN)
{
}
