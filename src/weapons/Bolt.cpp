// The straight bolt that Rogue's turrets fire.
#include "weapons/Bolt.h"

#include "weapons/StraightShotTable.h"

Bolt::Bolt()
    : Weapon(straight_shots::BOLT)
{
}
