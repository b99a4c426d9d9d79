// Rogue's vulcan round: a light, fast straight shot.
#include "weapons/VulcanGun.h"

namespace {

constexpr ProjectileStats STATS = ProjectileStats()
    .flightFrames(6, 6)
    .explosionFrames(7, 9)
    .damagePoints(1)
    .speedPxPerS(1250);

} // namespace

VulcanGun::VulcanGun()
    : StraightProjectile(STATS)
{
}
