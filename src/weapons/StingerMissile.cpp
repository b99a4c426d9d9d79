// Valkyrie's proximity missile: flies straight and locks on once it comes close.
#include "weapons/StingerMissile.h"

#include "base/Angles.h"
#include "weapons/MissileTable.h"

namespace {

// Nearer the opponent than this, the missile homes.
constexpr float HOMING_REACH_PX = 200.0f;

} // namespace

StingerMissile::StingerMissile()
    : Weapon(missiles::STINGER_MISSILE)
{
}

void
StingerMissile::advance()
{
    Weapon::advance();
    // Without an opponent to measure against it simply flies on.
    if (targetX == nullptr || targetY == nullptr) {
        return;
    }
    // Renewed on every close frame, so reaching the target point does not end it.
    if (angles::distance(x, y, *targetX, *targetY) < HOMING_REACH_PX) {
        startHoming();
    }
}
