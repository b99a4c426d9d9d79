// Valkyrie's compact mine: drifts slowly backward from its ship and explodes when
// its time is up, unless it hits first.
#include "weapons/Mine.h"

#include "base/Angles.h"
#include "weapons/MissileTable.h"

Mine::Mine()
    : Weapon(missiles::MINE)
{
}

void
Mine::launch(float launchX, float launchY, float headingDeg)
{
    Weapon::launch(launchX, launchY, angles::wrapDegrees(headingDeg - angles::HALF_TURN_DEG));
}
