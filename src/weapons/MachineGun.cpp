// Valkyrie's machine-gun round: a fast straight shot.
#include "weapons/MachineGun.h"

#include "weapons/StraightShotTable.h"

MachineGun::MachineGun()
    : Weapon(straight_shots::MACHINE_GUN)
{
}
