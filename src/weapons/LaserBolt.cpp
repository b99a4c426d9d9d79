// Helix's energy bolt: a light, fast straight shot fired in pairs.
#include "weapons/LaserBolt.h"

namespace {

constexpr ProjectileStats STATS = ProjectileStats()
    .flightFrames(14, 14)
    .explosionFrames(18, 19)
    .damagePoints(1)
    .speedPxPerS(1250);

} // namespace

LaserBolt::LaserBolt()
    : StraightProjectile(STATS)
{
}
