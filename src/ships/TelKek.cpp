// The small scout: a pulse beam held on its nose, a pulse shield and a short-range
// teleporter.
#include "ships/TelKek.h"

#include "base/Random.h"
#include "base/StateArchive.h"
#include "ships/ShipStatsTable.h"
#include "content/frames/TelKekFrames.h"
#include "weapons/BubbleShield.h"
#include "weapons/Laser.h"

namespace {

namespace tel_kek = frames::tel_kek;


constexpr int LASER_COUNT = 60;
constexpr int SHIELD_COUNT = 1;
// Segment i lies BEAM_START_PX + i * BEAM_STEP_PX ahead of the ship: 20 to 2026 px.
constexpr float BEAM_START_PX = 20.0f;
constexpr float BEAM_STEP_PX = 34.0f;
// For this long after firing the ship holds its beam on its nose.
constexpr float BEAM_HOLD_MS = 250.0f;
constexpr float SHIELD_INVULNERABLE_MS = 400.0f;
constexpr float TELEPORT_INVULNERABLE_MS = 900.0f;
// A teleport lands at least this far inside every edge.
constexpr int TELEPORT_EDGE_PX = 50;

constexpr ShipPose VANISHING_POSE{tel_kek::TELEPORT_VANISH, tel_kek::TELEPORT_VANISH};
constexpr ShipPose APPEARING_POSE{tel_kek::TELEPORT_APPEAR, tel_kek::TELEPORT_APPEAR};

// A random place along one side of the area, TELEPORT_EDGE_PX clear of both ends;
// the middle when the area is too small for that.
float
landingAlong(int areaSize)
{
    const int span = areaSize - 2 * TELEPORT_EDGE_PX;
    if (span <= 0) {
        return static_cast<float>(areaSize / 2);
    }
    return static_cast<float>(randomBelow(span) + TELEPORT_EDGE_PX);
}

// For the computer pilot: the beam, the shield against a hit about to land, the
// teleporter to get away. The beam reaches across the screen, but in the duel
// table Tel'Kek won most beam duels from close in (about 89 % at 100 px against
// a ship that only turns and fires, 75 % at 450 px).
constexpr float PILOT_RANGE_PX = 100.0f;
constexpr float BEAM_REACH_PX = 1900.0f;
constexpr float BEAM_CONE_DEG = 3.0f;

} // namespace

TelKek::TelKek()
    : Ship(ship_stats::TEL_KEK)
{
}

void
TelKek::buildWeapons()
{
    beam = createPrimaryPool<Laser>(LASER_COUNT);
    shields = createSecondaryPool<BubbleShield>(SHIELD_COUNT);
    shield = shields.empty() ? nullptr : &shields[0];
}

Box*
TelKek::collisionBox()
{
    if (shield != nullptr && shield->isActive()) {
        return fitBoxTo(shield->getSprite());
    }
    return Ship::collisionBox();
}

angles::Point
TelKek::beamPoint(int i) const
{
    return pointAhead(BEAM_START_PX + BEAM_STEP_PX * static_cast<float>(i));
}

bool
TelKek::holdingBeam() const
{
    return pools[PRIMARY].timer < BEAM_HOLD_MS;
}

void
TelKek::advance()
{
    // Only a ship in play holds its beam: once it has left play the segments are
    // let go and end with their own time.
    beamHeldThisUpdate = holdingBeam();
    if (beamHeldThisUpdate) {
        // Segments that struck keep hurting for the whole hold.
        for (Laser* segment : beam) {
            if (!segment->isActive()) {
                segment->setActive(true);
                segment->setDetonated(false);
            }
        }
    }

    if (teleportPhase == VANISHING && sprite.getFrame() == tel_kek::TELEPORT_VANISH.last) {
        teleportPhase = APPEARING;
        showPoseFromStart(APPEARING_POSE);
        jump();
    } else if (teleportPhase == APPEARING && sprite.getFrame() == tel_kek::TELEPORT_APPEAR.last) {
        teleportPhase = NOT_TELEPORTING;
        restorePose();
    }

    // The drift carries on through the jump.
    Ship::advance();

    if (shield != nullptr) {
        shield->setX(x);
        shield->setY(y);
    }
}

void
TelKek::afterUpdate(float /*frameMs*/)
{
    // Every segment revived this update is laid on the line where the ship is now,
    // including in the update that ends the hold, so none is drawn where the ship was.
    if (beamHeldThisUpdate) {
        for (int i = 0; i < beam.size(); ++i) {
            const angles::Point point = beamPoint(i);
            beam[i].setX(point.x);
            beam[i].setY(point.y);
            beam[i].setAngle(angle);
        }
    }
    beamHeldThisUpdate = false;
}

void
TelKek::jump()
{
    // Across first, then down.
    x = landingAlong(areaWidth);
    y = landingAlong(areaHeight);
}

void
TelKek::launchPrimary()
{
    for (int i = 0; i < LASER_COUNT; ++i) {
        const angles::Point point = beamPoint(i);
        launchFrom(beam, point.x, point.y, angle);
    }
}

void
TelKek::launchSecondary()
{
    launchFrom(shields, x, y, angle);
    makeInvulnerable(SHIELD_INVULNERABLE_MS);
}

void
TelKek::launchSpecial()
{
    // A wreck does not teleport: its death animation plays to the end where it is.
    if (dying) {
        return;
    }
    showPoseFromStart(VANISHING_POSE);
    teleportPhase = VANISHING;
    makeInvulnerable(TELEPORT_INVULNERABLE_MS);
}

PilotHints
TelKek::pilotHints() const
{
    return PilotHints()
        .range(PILOT_RANGE_PX)
        .firstWeapon(WeaponHint().attack(0.0f, BEAM_REACH_PX, BEAM_CONE_DEG))
        .secondWeapon(WeaponHint().when(WeaponUse::DEFEND))
        .thirdWeapon(WeaponHint().when(teleportPhase == NOT_TELEPORTING ? WeaponUse::ESCAPE : WeaponUse::NEVER));
}

void
TelKek::serialize(StateArchive& io)
{
    Ship::serialize(io);
    io.field(teleportPhase);
    io.field(beamHeldThisUpdate);
}
