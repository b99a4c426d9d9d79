// Valkyrie's machine-gun round: a fast straight shot.
#include "weapons/MachineGun.h"

namespace {

constexpr ProjectileStats STATS = ProjectileStats()
    .flightFrames(9, 9)
    .explosionFrames(10, 12)
    .damagePoints(4)
    .speedPxPerS(1250);

} // namespace

MachineGun::MachineGun()
    : StraightProjectile(STATS)
{
}
