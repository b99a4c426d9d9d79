// Rogue's orbital turret: stands where it was dropped, turns to face the opponent
// and fires from two barrels until it explodes.
#include "weapons/Turret.h"

#include "base/StateArchive.h"
#include "weapons/FieldTable.h"

namespace {

// Even frames fire; every second one (a multiple of four) from the right barrel.
constexpr int FIRING_FRAME_STEP = 2;
constexpr int RIGHT_BARREL_FRAME_STEP = 4;

} // namespace

Turret::Turret()
    : Weapon(fields::TURRET)
{
}

void
Turret::launch(float launchX, float launchY, float headingDeg)
{
    Weapon::launch(launchX, launchY, headingDeg);
    startHoming();
    // lastShotFrame belongs to the slot: a turret dropped into it goes on from the
    // frame its predecessor last fired on.
}

Turret::Barrel
Turret::takeShot()
{
    const int frame = sprite.getFrame();
    if (frame % FIRING_FRAME_STEP != 0 || frame == lastShotFrame) {
        return Barrel::NONE;
    }
    lastShotFrame = frame;
    return frame % RIGHT_BARREL_FRAME_STEP != 0 ? Barrel::LEFT : Barrel::RIGHT;
}

angles::Point
Turret::muzzle(Barrel barrel) const
{
    const float side = barrel == Barrel::RIGHT ? BARREL_OFFSET_PX : -BARREL_OFFSET_PX;
    return angles::pointAlong(x, y, side, angle - angles::QUARTER_TURN_DEG);
}

void
Turret::serialize(StateArchive& io)
{
    Weapon::serialize(io);
    io.field(lastShotFrame);
}
