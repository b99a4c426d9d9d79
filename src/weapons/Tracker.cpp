// Onslaught's tracer: a harmless straight shot that marks where it hit the opponent.
#include "weapons/Tracker.h"

#include "base/StateArchive.h"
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
Tracker::serialize(StateArchive& io)
{
    Weapon::serialize(io);
    io.field(hit);
}
