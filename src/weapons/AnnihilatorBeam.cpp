// Siege's heavy special shot: a slow, devastating straight beam.
#include "weapons/AnnihilatorBeam.h"

namespace {

constexpr ProjectileStats STATS = ProjectileStats()
    .flightFrames(13, 15)
    .explosionFrames(16, 20)
    .damagePoints(250)
    .speedPxPerS(600);

} // namespace

AnnihilatorBeam::AnnihilatorBeam()
    : StraightProjectile(STATS)
{
}
