// Siege's tetra mine: laid large, it creeps after the opponent; its ship splits it
// into four small, faster fragments that home in the same way.
#include "weapons/SplitMine.h"

#include "base/Angles.h"
#include "base/StateArchive.h"
#include "weapons/MissileTable.h"

SplitMine::SplitMine()
    : Weapon(missiles::SPLIT_MINE_LARGE)
{
}

void
SplitMine::launch(float launchX, float launchY, float headingDeg)
{
    Weapon::launch(launchX, launchY, angles::wrapDegrees(headingDeg - angles::HALF_TURN_DEG));
    startHoming();
    becomeForm(missiles::SPLIT_MINE_LARGE);
    large = true;
}

void
SplitMine::splitLaunch(float launchX, float launchY, float headingDeg)
{
    launch(launchX, launchY, headingDeg);
    becomeForm(missiles::SPLIT_MINE_SMALL);
    large = false;
}

void
SplitMine::becomeForm(const WeaponStats& form)
{
    takeForm(form);
    lifetime = form.lifetime;
    showFrames(form.flightFrames);
}

void
SplitMine::serialize(StateArchive& io)
{
    Weapon::serialize(io);
    io.field(large);
}
