// The close-combat ship that dashes behind serrated blades, fires a slug shotgun and
// whips round with a fan of blades.
#include "ships/Scimitar.h"

#include "ships/ShipStatsTable.h"
#include "content/frames/ScimitarFrames.h"
#include "weapons/BoltShotgun.h"
#include "weapons/DashAndRam.h"
#include "weapons/StraightShotTable.h"

namespace {

namespace scimitar = frames::scimitar;


constexpr DashLook LOOK{scimitar::DASH_FLASH};

constexpr int SLUG_COUNT = 15;
// The fan runs from SLUG_FAN_START_DEG (right of the facing) in SLUG_FAN_STEP_DEG steps.
constexpr float SLUG_FAN_START_DEG = -42.0f;
constexpr float SLUG_FAN_STEP_DEG = 6.0f;

constexpr int OVERTHROW_BLADE_COUNT = 9;
// The overthrow blades lie this far from the centre, toward the old facing, at these
// offsets from it in launch order.
constexpr float OVERTHROW_BLADE_PX = 38.0f;
constexpr float OVERTHROW_BLADE_OFFSETS_DEG[OVERTHROW_BLADE_COUNT] = {0, 32, -32, 64, -64, 96, -96, 128, -128};

// For the computer pilot: close in, dash through, blast the fan of slugs, and
// whip round when the opponent gets behind.
constexpr float PILOT_RANGE_PX = 250.0f;
constexpr float DASH_REACH_PX = 230.0f;
constexpr float DASH_CONE_DEG = 12.0f;
constexpr float SHOTGUN_REACH_PX = 330.0f;
constexpr float SHOTGUN_CONE_DEG = 30.0f;
constexpr float OVERTHROW_REACH_PX = 400.0f;

} // namespace

Scimitar::Scimitar()
    : DashShip(ship_stats::SCIMITAR, LOOK)
{
}

void
Scimitar::buildArms()
{
    slugs = createSecondaryPool<BoltShotgun>(SLUG_COUNT);
    overthrowBlades = createSpecialPool<DashAndRam>(OVERTHROW_BLADE_COUNT);
}

void
Scimitar::launchSecondary()
{
    for (int i = 0; i < SLUG_COUNT; ++i) {
        launchFrom(slugs, x, y, angle + SLUG_FAN_START_DEG + SLUG_FAN_STEP_DEG * static_cast<float>(i));
    }
}

void
Scimitar::launchSpecial()
{
    // The facing is not wrapped: after two overthrows it is a full turn lower, and
    // everything that uses it reads it as the same direction.
    angle -= angles::HALF_TURN_DEG;
    flash(scimitar::OVERTHROW_FLASH, x, y, angle);
    // The drift is left alone: the ship travels on the way it went, facing backwards.
    for (float offset : OVERTHROW_BLADE_OFFSETS_DEG) {
        const angles::Point blade = angles::pointAlong(x, y, -OVERTHROW_BLADE_PX, angle + offset);
        launchFrom(overthrowBlades, blade.x, blade.y, angle);
    }
}

void
Scimitar::afterUpdate(float frameMs)
{
    DashShip::afterUpdate(frameMs);
    cutBehindHits(overthrowBlades);
}

PilotHints
Scimitar::pilotHints() const
{
    return PilotHints()
        .range(PILOT_RANGE_PX)
        .firstWeapon(WeaponHint().attack(0.0f, DASH_REACH_PX, DASH_CONE_DEG))
        .secondWeapon(WeaponHint().attack(straight_shots::BOLT_SHOTGUN.speed, SHOTGUN_REACH_PX, SHOTGUN_CONE_DEG))
        .thirdWeapon(WeaponHint().within(WeaponUse::BEHIND, OVERTHROW_REACH_PX));
}
