// Base of everything a ship launches: damage, range and lifetime limits, homing.
#include "weapons/Weapon.h"

#include <cmath>

namespace {

constexpr float DEFAULT_SPEED_PX_PER_S = 750.0f;
constexpr double PI = 3.14159265;
constexpr double DEG_PER_HALF_TURN = 180.0;
constexpr float FULL_TURN_DEG = 360.0f;
constexpr float HALF_TURN_DEG = 180.0f;
constexpr float HOMING_TURN_DEG_PER_MS = 0.5f;
// A weapon is gone once its image lies wholly this far outside the play area.
constexpr int OFF_AREA_MARGIN_PX = 100;
// Homing ends once the target point is inside the image grown by this much.
constexpr int HOMING_REACH_PX = 1;

// a taken into [0, 360).
float
wrapDegrees(float a)
{
    float wrapped = std::fmod(a, FULL_TURN_DEG);
    if (wrapped < 0.0f) {
        wrapped += FULL_TURN_DEG;
    }
    return wrapped >= FULL_TURN_DEG ? 0.0f : wrapped;
}

} // namespace

Weapon::Weapon()
{
    speed = DEFAULT_SPEED_PX_PER_S;
    maxSpeed = DEFAULT_SPEED_PX_PER_S;
}

Weapon::~Weapon() = default;

bool
Weapon::load(SpriteBase* frames, SDL_Surface* background, SoundPlayer* soundPlayer, int owner)
{
    const bool bound = Object::load(frames, background, soundPlayer, owner);
    sprite.setFirstFrame(firstFrame);
    sprite.setLastFrame(lastFrame);
    sprite.setFrame(firstFrame);
    return bound;
}

void
Weapon::update(float frameMs)
{
    Object::update(frameMs);

    if (turning) {
        const float step = dt * turnSpeed;
        const float difference = wrapDegrees(angle - turnTarget);
        if (difference > 0.0f && difference < HALF_TURN_DEG) {
            angle -= step;
            if (angle < 0.0f) {
                angle += FULL_TURN_DEG;
            }
        } else {
            angle += step;
            if (angle > FULL_TURN_DEG) {
                angle -= FULL_TURN_DEG;
            }
        }
        if (static_cast<int>(angle) == static_cast<int>(turnTarget)) {
            angle = turnTarget;
            turning = false;
        }
    }

    if (rangeLimited) {
        range -= speed * dt * timeScale;
        if (range <= 0.0f) {
            expire();
        }
    }
    if (timeLimited) {
        lifetime -= frameMs;
        if (lifetime <= 0.0f) {
            expire();
        }
    }
}

void
Weapon::erase()
{
    Object::erase();
    const int halfWidth = sprite.getWidth() / 2;
    const int halfHeight = sprite.getHeight() / 2;
    if (x + halfWidth < -OFF_AREA_MARGIN_PX || x - halfWidth >= areaWidth + OFF_AREA_MARGIN_PX
        || y + halfHeight < -OFF_AREA_MARGIN_PX || y - halfHeight >= areaHeight + OFF_AREA_MARGIN_PX) {
        active = false;
    }
}

void
Weapon::advance()
{
    if (homing && targetX != nullptr && targetY != nullptr) {
        float heading =
            static_cast<float>(std::atan2(y - *targetY, *targetX - x) * DEG_PER_HALF_TURN / PI);
        if (heading < 0.0f) {
            heading += FULL_TURN_DEG;
        } else if (heading > FULL_TURN_DEG) {
            heading -= FULL_TURN_DEG;
        }
        turnTo(heading, HOMING_TURN_DEG_PER_MS);
    }

    move(speed * dt * timeScale, angle);

    if (homing && targetX != nullptr && targetY != nullptr) {
        const int halfWidth = sprite.getWidth() / 2;
        const int halfHeight = sprite.getHeight() / 2;
        const float reachX = static_cast<float>(halfWidth + HOMING_REACH_PX);
        const float reachY = static_cast<float>(halfHeight + HOMING_REACH_PX);
        if (*targetX > x - reachX && *targetX < x + reachX && *targetY > y - reachY && *targetY < y + reachY) {
            homing = false;
        }
    }
}

void
Weapon::detonate()
{
    detonated = true;
}

void
Weapon::launch(float launchX, float launchY, float headingDeg)
{
    active = true;
    detonated = false;
    turning = false;
    homing = false;
    x = launchX;
    y = launchY;
    angle = headingDeg;
    speed = maxSpeed;
    stunTime = 0.0f;
    range = 0.0f;
    lifetime = 0.0f;
    sprite.setFrame(firstFrame);
}

void
Weapon::setTarget(float* newTargetX, float* newTargetY)
{
    targetX = newTargetX;
    targetY = newTargetY;
    homing = true;
}

void
Weapon::turnTo(float headingDeg, float degPerMs)
{
    turnTarget = headingDeg;
    turnSpeed = degPerMs;
    turning = true;
}

void
Weapon::expire()
{
    if (detonateOnExpiry) {
        detonate();
    } else {
        active = false;
    }
}
