// The straight bolt that Rogue's turrets fire.
#include "weapons/Bolt.h"

namespace {

constexpr ProjectileStats STATS = ProjectileStats()
    .flightFrames(10, 10)
    .explosionFrames(7, 9)
    .damagePoints(5)
    .speedPxPerS(1250);

} // namespace

Bolt::Bolt()
    : StraightProjectile(STATS)
{
}
