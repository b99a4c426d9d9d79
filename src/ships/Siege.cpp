// The heavy artillery ship: a missile barrage, mines that split as the opponent
// comes near, and the Annihilator beam, charged in place and fired with a recoil.
#include "ships/Siege.h"

#include "base/StateArchive.h"
#include "ships/ShipStatsTable.h"
#include "content/frames/SiegeFrames.h"
#include "weapons/AnnihilatorBeam.h"
#include "weapons/SiegeMissile.h"
#include "weapons/SplitMine.h"
#include "weapons/MissileTable.h"
#include "weapons/StraightShotTable.h"

namespace {

namespace siege = frames::siege;


constexpr int SIEGE_MISSILE_COUNT = 100;
constexpr int SPLIT_MINE_COUNT = 10;
constexpr int ANNIHILATOR_COUNT = 1;
constexpr int EXPLOSION_COUNT = 20;
// For this long after the primary, a volley follows whenever more than
// VOLLEY_INTERVAL_MS have passed since the last.
constexpr float BARRAGE_MS = 750.0f;
constexpr float VOLLEY_INTERVAL_MS = 50.0f;
// The beam fires this long after the special.
constexpr float CHARGE_MS = 1500.0f;
// A large mine splits once the opponent is nearer than this.
constexpr float SPLIT_REACH_PX = 200.0f;
// A burst is tried this often for the whole death; one try in three goes off.
// The volley's missiles leave these distances either side of the centre, in this order.
constexpr float VOLLEY_OFFSETS_PX[] = {20.0f, -20.0f, 40.0f, -40.0f};
constexpr float MINE_DROP_PX = 70.0f;
constexpr float RECOIL_PX = 20.0f;
// A thrust this strongly negative sends the ship straight backwards at top speed.
constexpr float RECOIL_THRUST_PER_S = -99999.0f;
constexpr int SPLIT_FRAGMENTS = 4;
constexpr ShipPose CHARGE_POSE{siege::CHARGE_POSE, siege::CHARGE_POSE};

// For the computer pilot: the barrage from afar, mines for a pursuer, and the
// Annihilator led for its charge.
constexpr float PILOT_RANGE_PX = 450.0f;
constexpr float BARRAGE_REACH_PX = 800.0f;
constexpr float BARRAGE_CONE_DEG = 10.0f;
constexpr float MINE_REACH_PX = 400.0f;
constexpr float BEAM_REACH_PX = 900.0f;
constexpr float BEAM_CONE_DEG = 4.0f;

} // namespace

Siege::Siege()
    : Ship(ship_stats::SIEGE)
{
}

void
Siege::buildWeapons()
{
    missiles = createPrimaryPool<SiegeMissile>(SIEGE_MISSILE_COUNT);
    splitMines = createSecondaryPool<SplitMine>(SPLIT_MINE_COUNT);
    beams = createSpecialPool<AnnihilatorBeam>(ANNIHILATOR_COUNT);
    createExplosions(EXPLOSION_COUNT);
}

void
Siege::thrust()
{
    if (!charging) {
        Ship::thrust();
    }
}

void
Siege::advance()
{
    drift();
    splitNearMines();
    runDeathBursts();
}

void
Siege::launchPrimary()
{
    volley();
}

void
Siege::launchSecondary()
{
    const angles::Point drop = pointBehind(MINE_DROP_PX);
    launchFrom(splitMines, drop.x, drop.y, angle);
}

void
Siege::launchSpecial()
{
    // A wreck charges nothing: its hull would give way to the charge pose.
    if (dying) {
        return;
    }
    charging = true;
    showPoseFromStart(CHARGE_POSE);
}

void
Siege::afterUpdate(float frameMs)
{
    volleyTimer += frameMs;
    if (pools[PRIMARY].timer < BARRAGE_MS && volleyTimer > VOLLEY_INTERVAL_MS) {
        volley();
    }
    if (charging && pools[SPECIAL].timer > CHARGE_MS) {
        fireAnnihilator();
    } else if (sprite.getFrame() == CHARGE_POSE.idle.last) {
        // The charge pose ends once its animation reaches its last frame.
        restorePoseFromStart();
    }
}

void
Siege::volley()
{
    for (float side : VOLLEY_OFFSETS_PX) {
        const angles::Point tube = pointBeside(side);
        launchFrom(missiles, tube.x, tube.y, angle);
    }
    volleyTimer = 0.0f;
}

void
Siege::fireAnnihilator()
{
    charging = false;
    launchFrom(beams, x, y, angle);
    const angles::Point recoiled = pointBehind(RECOIL_PX);
    x = recoiled.x;
    y = recoiled.y;
    const float ownThrust = thrustPower;
    thrustPower = RECOIL_THRUST_PER_S;
    Ship::thrust();
    thrustPower = ownThrust;
}

void
Siege::splitNearMines()
{
    if (targetX == nullptr || targetY == nullptr) {
        return;
    }
    for (SplitMine* mine : splitMines) {
        if (!mine->isActive() || mine->isDetonated() || !mine->isBig()) {
            continue;
        }
        if (angles::distance(mine->getX(), mine->getY(), *targetX, *targetY) >= SPLIT_REACH_PX) {
            continue;
        }
        const float mineX = mine->getX();
        const float mineY = mine->getY();
        const float heading = mine->getAngle();
        for (int i = 0; i < SPLIT_FRAGMENTS; ++i) {
            launchSplitMine(mineX, mineY, heading + angles::QUARTER_TURN_DEG * static_cast<float>(i));
        }
        mine->setActive(false);
    }
}

void
Siege::launchSplitMine(float launchX, float launchY, float headingDeg)
{
    if (dying) {
        return;
    }
    SplitMine* fragment = splitMines.firstIdle();
    if (fragment == nullptr) {
        return;
    }
    fragment->setTarget(targetX, targetY);
    fragment->stopHoming();
    fragment->splitLaunch(launchX, launchY, headingDeg);
}

PilotHints
Siege::pilotHints() const
{
    constexpr WeaponHint annihilator =
        WeaponHint().attack(straight_shots::ANNIHILATOR_BEAM.speed, BEAM_REACH_PX, BEAM_CONE_DEG);
    const float chargeLeftMs = pools[SPECIAL].timer < CHARGE_MS ? CHARGE_MS - pools[SPECIAL].timer : 0.0f;
    return PilotHints()
        .range(PILOT_RANGE_PX)
        .firstWeapon(WeaponHint().attack(missiles::SIEGE_MISSILE.speed, BARRAGE_REACH_PX, BARRAGE_CONE_DEG))
        .secondWeapon(WeaponHint().within(WeaponUse::BEHIND, MINE_REACH_PX))
        .thirdWeapon(charging ? annihilator.chargingForMs(chargeLeftMs)
                              : annihilator.chargedForMs(CHARGE_MS));
}

void
Siege::serialize(StateArchive& io)
{
    Ship::serialize(io);
    io.field(volleyTimer);
    io.field(charging);
}
