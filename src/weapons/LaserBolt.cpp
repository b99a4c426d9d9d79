// Helix's energy bolt: a light, fast straight shot fired in pairs.
#include "weapons/LaserBolt.h"

#include "weapons/StraightShotTable.h"

LaserBolt::LaserBolt()
    : Weapon(straight_shots::LASER_BOLT)
{
}
