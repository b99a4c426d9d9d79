// Torch's flame: a straight short-range shot whose animation burns out once.
#include "weapons/Flamethrower.h"

namespace {

constexpr ProjectileStats STATS = ProjectileStats()
    .flightFrames(15, 19)
    .explosionFrames(31, 33)
    .damagePoints(5)
    .speedPxPerS(1250)
    .rangePx(300)
    .playedOnce();

} // namespace

Flamethrower::Flamethrower()
    : StraightProjectile(STATS)
{
}
