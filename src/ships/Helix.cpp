// The agile ship whose Thermal Tracing aims its nose at the opponent while the pilot steers.
#include "ships/Helix.h"

#include <cmath>

#include "base/StateArchive.h"
#include "ships/ShipStatsTable.h"
#include "content/frames/HelixFrames.h"
#include "weapons/IceBeam.h"
#include "weapons/LaserBolt.h"
#include "weapons/StraightShotTable.h"

namespace {

namespace helix = frames::helix;


constexpr int LASER_BOLT_COUNT = 50;
constexpr int ICE_BEAM_COUNT = 10;
constexpr float TRACE_DURATION_MS = 4000.0f;
// The twin bolts leave this far either side of the centre.
constexpr float BOLT_OFFSET_PX = 10.0f;
// The steering marker is drawn this far ahead along the steering direction.
constexpr float MARKER_DISTANCE_PX = 50.0f;

// For the computer pilot: bolts and ice from middle distance, and the tracing
// switched on whenever the opponent is in reach.
constexpr float PILOT_RANGE_PX = 400.0f;
constexpr float BOLT_REACH_PX = 900.0f;
constexpr float ICE_REACH_PX = 700.0f;
constexpr float AIM_CONE_DEG = 5.0f;
constexpr float TRACE_REACH_PX = 700.0f;

} // namespace

Helix::Helix()
    : Ship(ship_stats::HELIX), steerAngle(angle), traceAngle(angle)
{
}

void
Helix::buildWeapons()
{
    bolts = createPrimaryPool<LaserBolt>(LASER_BOLT_COUNT);
    iceBlasts = createSecondaryPool<IceBeam>(ICE_BEAM_COUNT);
    markerSprite.init(sprite.getBase(), sprite.getBackground());
    markerSprite.setFirstFrame(helix::STEERING_MARKER.first);
    markerSprite.setFrame(helix::STEERING_MARKER.first);
    markerSprite.setLastFrame(helix::STEERING_MARKER.last);
}

void
Helix::afterUpdate(float frameMs)
{
    // Tracing runs only while the ship is in play, so it freezes once the ship leaves.
    if (!active) {
        return;
    }
    markerSprite.update(frameMs);
    if (traceTimer > 0.0f) {
        if (targetX != nullptr && targetY != nullptr && (*targetX != x || *targetY != y)) {
            // Screen y points down; the traced direction is measured with y up, in (0, 360].
            float screenDirection = static_cast<float>(angles::toDegrees(std::atan2(*targetY - y, *targetX - x)));
            if (screenDirection < 0.0f) {
                screenDirection += angles::FULL_TURN_DEG;
            }
            traceAngle = angles::FULL_TURN_DEG - screenDirection;
        }
        traceTimer -= frameMs;
    }
}

void
Helix::concealExtras()
{
    markerSprite.conceal();
}

void
Helix::revealBeneath()
{
    if (traceTimer > 0.0f) {
        markerSprite.reveal(static_cast<int>(steerAngle));
    }
    refreshFacing();
}

void
Helix::eraseExtras()
{
    markerSprite.wipe();
}

void
Helix::drawBeneath()
{
    const angles::Point marker = markerPoint();
    markerSprite.paintTurned(static_cast<int>(marker.x), static_cast<int>(marker.y), static_cast<int>(steerAngle));
}

angles::Point
Helix::markerPoint() const
{
    return angles::pointAlong(x, y, MARKER_DISTANCE_PX, steerAngle);
}

void
Helix::turnLeft()
{
    steer([this] { Ship::turnLeft(); });
}

void
Helix::turnRight()
{
    steer([this] { Ship::turnRight(); });
}

void
Helix::advance()
{
    steer([this] { Ship::advance(); });
}

void
Helix::launchPrimary()
{
    for (float side : {BOLT_OFFSET_PX, -BOLT_OFFSET_PX}) {
        const angles::Point muzzle = pointBeside(side);
        launchFrom(bolts, muzzle.x, muzzle.y, angle);
    }
}

void
Helix::launchSecondary()
{
    launchFrom(iceBlasts, x, y, angle);
}

void
Helix::launchSpecial()
{
    traceTimer = TRACE_DURATION_MS;
}

template <typename Operation>
void
Helix::steer(Operation operation)
{
    angle = steerAngle;
    operation();
    steerAngle = angle;
    refreshFacing();
}

void
Helix::refreshFacing()
{
    angle = traceTimer > 0.0f ? traceAngle : steerAngle;
}

PilotHints
Helix::pilotHints() const
{
    PilotHints hints = PilotHints()
                           .range(PILOT_RANGE_PX)
                           .firstWeapon(WeaponHint().attack(straight_shots::LASER_BOLT.speed, BOLT_REACH_PX, AIM_CONE_DEG))
                           .secondWeapon(WeaponHint().attack(straight_shots::ICE_BEAM.speed, ICE_REACH_PX, AIM_CONE_DEG));
    if (isTracing()) {
        return hints.tracing(steerAngle);
    }
    return hints.thirdWeapon(WeaponHint().within(WeaponUse::NEAR, TRACE_REACH_PX));
}

void
Helix::serialize(StateArchive& io)
{
    Ship::serialize(io);
    markerSprite.serialize(io);
    io.field(steerAngle);
    io.field(traceAngle);
    io.field(traceTimer);
}
