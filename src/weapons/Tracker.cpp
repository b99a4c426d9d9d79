// Onslaught's tracer: a harmless straight shot that marks where it hit the opponent.
#include "weapons/Tracker.h"

namespace {

constexpr ProjectileStats STATS = ProjectileStats()
    .flightFrames(12, 12)
    .explosionFrames(13, 18)
    .damagePoints(0)
    .speedPxPerS(1000);

} // namespace

Tracker::Tracker()
    : StraightProjectile(STATS)
{
}

void
Tracker::detonate()
{
    StraightProjectile::detonate();
    hit = true;
}

void
Tracker::launch(float launchX, float launchY, float headingDeg)
{
    StraightProjectile::launch(launchX, launchY, headingDeg);
    hit = false;
}
