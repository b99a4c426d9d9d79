// Onslaught's tracer: a harmless straight shot that marks where it hit the opponent.
#include "weapons/Tracker.h"

#include "base/StateDigest.h"
#include "weapons/StraightShotTable.h"

Tracker::Tracker()
    : Weapon(straight_shots::TRACKER)
{
}

void
Tracker::detonate()
{
    Weapon::detonate();
    hit = true;
}

void
Tracker::launch(float launchX, float launchY, float headingDeg)
{
    Weapon::launch(launchX, launchY, headingDeg);
    hit = false;
}

void
Tracker::digest(StateDigest& digest) const
{
    Weapon::digest(digest);
    digest.add(hit);
}
