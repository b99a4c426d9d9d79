// Scimitar's shotgun pellet: a very fast straight shot with a short range.
#include "weapons/BoltShotgun.h"

#include "weapons/StraightShotTable.h"

BoltShotgun::BoltShotgun()
    : Weapon(straight_shots::BOLT_SHOTGUN)
{
}
