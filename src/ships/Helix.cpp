// The agile ship whose Thermal Tracing aims its nose at the opponent while the pilot steers.
#include "ships/Helix.h"

#include <cmath>

#include "weapons/IceBeam.h"
#include "weapons/LaserBolt.h"

namespace {

constexpr ShipStats STATS = [] {
    ShipStats stats;
    stats.maxHitPoints = 1000;
    stats.defense = 2;
    stats.thrustPower = 250.0f;
    stats.maxSpeedPxPerS = 500.0f;
    stats.turnRateDegPer20Ms = 7.0f;
    stats.idleFirstFrame = 1;
    stats.idleLastFrame = 3;
    stats.thrustFirstFrame = 1;
    stats.thrustLastFrame = 3;
    stats.healthFillFrame = 4;
    stats.healthBarFrame = 5;
    stats.deathFirstFrame = 6;
    stats.deathLastFrame = 13;
    stats.primaryCooldownMs = 50.0f;
    stats.secondaryCooldownMs = 800.0f;
    stats.specialCooldownMs = 10000.0f;
    return stats;
}();

constexpr int LASER_BOLT_COUNT = 50;
constexpr int ICE_BEAM_COUNT = 10;
constexpr int MARKER_FRAME = 24;
constexpr float TRACE_DURATION_MS = 4000.0f;
// The twin bolts leave this far either side of the centre.
constexpr float BOLT_OFFSET_PX = 10.0f;
// The steering marker is drawn this far ahead along the steering direction.
constexpr float MARKER_DISTANCE_PX = 50.0f;
constexpr double PI = 3.14159265;
constexpr double DEG_PER_HALF_TURN = 180.0;
constexpr float FULL_TURN_DEG = 360.0f;
constexpr float QUARTER_TURN_DEG = 90.0f;

double
toRadians(double degrees)
{
    return degrees * PI / DEG_PER_HALF_TURN;
}

} // namespace

Helix::Helix()
    : Ship(STATS), steerAngle(angle), traceAngle(angle)
{
}

bool
Helix::load(SpriteBase* frames, SDL_Surface* background, SoundPlayer* soundPlayer, int owner)
{
    const bool bound = Ship::load(frames, background, soundPlayer, owner);
    createPrimaryPool<LaserBolt>(LASER_BOLT_COUNT);
    createSecondaryPool<IceBeam>(ICE_BEAM_COUNT);
    markerSprite.init(sprite.getBase(), sprite.getBackground());
    markerSprite.setFirstFrame(MARKER_FRAME);
    markerSprite.setFrame(MARKER_FRAME);
    markerSprite.setLastFrame(MARKER_FRAME);
    return bound;
}

void
Helix::update(float frameMs)
{
    Ship::update(frameMs);
    // Tracing runs only while the ship is in play, so it freezes once the ship leaves.
    if (!active) {
        return;
    }
    markerSprite.update(frameMs);
    if (traceTimer > 0.0f) {
        if (targetX != nullptr && targetY != nullptr && (*targetX != x || *targetY != y)) {
            // Screen y points down; the traced direction is measured with y up, in (0, 360].
            float screenDirection =
                static_cast<float>(std::atan2(*targetY - y, *targetX - x) * DEG_PER_HALF_TURN / PI);
            if (screenDirection < 0.0f) {
                screenDirection += FULL_TURN_DEG;
            }
            traceAngle = FULL_TURN_DEG - screenDirection;
        }
        traceTimer -= frameMs;
    }
}

void
Helix::erase()
{
    Ship::erase();
    markerSprite.erase();
}

void
Helix::draw()
{
    if (traceTimer > 0.0f) {
        float steering = steerAngle;
        if (steering < 0.0f) {
            steering += FULL_TURN_DEG;
        }
        const double radians = toRadians(steering);
        markerSprite.drawRotated(static_cast<int>(x + std::cos(radians) * MARKER_DISTANCE_PX),
                                 static_cast<int>(y - std::sin(radians) * MARKER_DISTANCE_PX),
                                 static_cast<int>(steerAngle));
    }
    refreshFacing();
    Ship::draw();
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
    float right = angle - QUARTER_TURN_DEG;
    if (right < 0.0f) {
        right += FULL_TURN_DEG;
    }
    const double radians = toRadians(right);
    const float offsetX = static_cast<float>(std::cos(radians) * BOLT_OFFSET_PX);
    const float offsetY = static_cast<float>(std::sin(radians) * BOLT_OFFSET_PX);
    launchFromPrimaryPool(x + offsetX, y - offsetY, angle);
    launchFromPrimaryPool(x - offsetX, y + offsetY, angle);
}

void
Helix::launchSecondary()
{
    launchFromSecondaryPool(x, y, angle);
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
