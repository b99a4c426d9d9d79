// Helix's glacial blast: a slow straight shot that slows the ship it hits.
#include "weapons/IceBeam.h"

namespace {

constexpr ProjectileStats STATS = ProjectileStats()
    .flightFrames(15, 17)
    .explosionFrames(20, 23)
    .damagePoints(10)
    .speedPxPerS(600)
    .slowsForMs(2000);

} // namespace

IceBeam::IceBeam()
    : StraightProjectile(STATS)
{
}
