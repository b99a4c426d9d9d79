// Discharge's spinning blade: a straight shot released in a ring.
#include "weapons/SeekBlade.h"

namespace {

constexpr ProjectileStats STATS = ProjectileStats()
    .flightFrames(63, 68)
    .explosionFrames(28, 32)
    .damagePoints(2)
    .speedPxPerS(1000);

} // namespace

SeekBlade::SeekBlade()
    : StraightProjectile(STATS)
{
}
