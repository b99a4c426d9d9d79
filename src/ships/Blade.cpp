// The close-combat ship that dashes behind a storm of blades, throws shuriken and
// folds into an invulnerable shell.
#include "ships/Blade.h"

#include "base/StateArchive.h"
#include "ships/ShipStatsTable.h"
#include "content/frames/BladeFrames.h"
#include "weapons/Ninjastar.h"
#include "weapons/StraightShotTable.h"
#include "weapons/MissileTable.h"

namespace {

namespace blade = frames::blade;


constexpr DashLook LOOK{blade::DASH_FLASH};

constexpr int NINJASTAR_COUNT = 15;
constexpr float CONTRACT_MS = 4000.0f;
// The folded shell, idle or thrusting; its size is the ship's collision box meanwhile.
constexpr ShipPose CONTRACTED_POSE{blade::CONTRACTED, blade::CONTRACTED};

// For the computer pilot: it fights up close, dashing through the opponent (the
// blades land on the stretch crossed) and throwing shuriken at arm's length.
constexpr float PILOT_RANGE_PX = 160.0f;
constexpr float DASH_REACH_PX = 230.0f;
constexpr float DASH_CONE_DEG = 12.0f;
constexpr float SHURIKEN_REACH_PX = 220.0f;
constexpr float SHURIKEN_CONE_DEG = 15.0f;

} // namespace

Blade::Blade()
    : DashShip(ship_stats::BLADE, LOOK)
{
}

void
Blade::buildArms()
{
    stars = createSecondaryPool<Ninjastar>(NINJASTAR_COUNT);
}

void
Blade::launchSecondary()
{
    launchFrom(stars, x, y, angle);
}

void
Blade::launchSpecial()
{
    // A wreck does not fold: its death animation plays to the end.
    if (dying) {
        return;
    }
    // A second Contract while folded starts the four seconds again.
    contracted = true;
    makeInvulnerable(CONTRACT_MS);
    showPoseFromStart(CONTRACTED_POSE);
}

void
Blade::afterUpdate(float frameMs)
{
    DashShip::afterUpdate(frameMs);
    if (contracted && !invulnerable) {
        contracted = false;
        restorePoseFromStart();
    }
}

PilotHints
Blade::pilotHints() const
{
    return PilotHints()
        .range(PILOT_RANGE_PX)
        .firstWeapon(WeaponHint().attack(0.0f, DASH_REACH_PX, DASH_CONE_DEG))
        .secondWeapon(WeaponHint().attack(missiles::NINJASTAR.speed, SHURIKEN_REACH_PX, SHURIKEN_CONE_DEG))
        .thirdWeapon(WeaponHint().when(contracted ? WeaponUse::NEVER : WeaponUse::DEFEND));
}

void
Blade::serialize(StateArchive& io)
{
    DashShip::serialize(io);
    io.field(contracted);
}
