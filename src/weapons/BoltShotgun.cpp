// Scimitar's shotgun pellet: a very fast straight shot with a short range.
#include "weapons/BoltShotgun.h"

namespace {

constexpr ProjectileStats STATS = ProjectileStats()
    .flightFrames(12, 12)
    .explosionFrames(15, 15)
    .damagePoints(5)
    .speedPxPerS(2000)
    .rangePx(350);

} // namespace

BoltShotgun::BoltShotgun()
    : StraightProjectile(STATS)
{
}
