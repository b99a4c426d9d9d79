// Base of everything a ship launches: damage, range and lifetime limits, homing.
#include "weapons/Weapon.h"

#include "base/Angles.h"
#include "base/StateArchive.h"

namespace {

// Carries a pooled weapon from launch to its end. Construction copies the balance row; launch
// resets the per-flight state from it, and each update moves the weapon, applies the pending turn
// and then charges the range and lifetime limits. Homing only requests a turn during advance, and
// update carries it out after the move, so a new heading first shows in the next frame's flight.
// Subclasses swap forms or start homing after calling launch, because launch clears homing and
// restores speed and limits.
constexpr float HOMING_TURN_DEG_PER_MS = 0.5f;
// A weapon is gone once its image lies wholly this far outside the play area.
constexpr int OFF_AREA_MARGIN_PX = 100;
// Homing ends once the target point is inside the image grown by this much.
constexpr int HOMING_REACH_PX = 1;

} // namespace

Weapon::Weapon(const WeaponStats& row)
    : stats(row)
{
    // Limits stay out of takeForm: a range or lifetime of 0 counts as limited and runs out on the
    // first update, while -1 means none.
    takeForm(row);
    rangeLimited = row.rangeLimited();
    timeLimited = row.timeLimited();
    detonateOnExpiry = row.explodesAtEnd;
    slows = row.slowMs > 0.0f;
    collidable = row.collides;
}

// Leaves stats untouched, so launch still reads range and lifetime from the constructor's row; a
// new form's lifetime must be set separately. maxSpeed changes too because launch copies it into
// speed.
void
Weapon::takeForm(const WeaponStats& row)
{
    firstFrame = row.flightFrames.first;
    lastFrame = row.flightFrames.last;
    explosionFirstFrame = row.explosionFrames.first;
    explosionLastFrame = row.explosionFrames.last;
    damage = row.damage;
    speed = row.speed;
    maxSpeed = row.speed;
}

void
Weapon::showFrames(FrameRange frames)
{
    sprite.setFirstFrame(frames.first);
    sprite.setLastFrame(frames.last);
    sprite.setFrame(frames.first);
}

Weapon::~Weapon() = default;

bool
Weapon::load(SpriteBase* frames, SDL_Surface* background, SoundPlayer* soundPlayer, int owner)
{
    const bool bound = Object::load(frames, background, soundPlayer, owner);
    showFrames({firstFrame, lastFrame});
    return bound;
}

void
Weapon::update(float frameMs)
{
    Object::update(frameMs);

    if (turning) {
        const float step = dt * turnSpeed;
        // With angle 10 and target 350, -340 wraps to 20, so the angle falls through 0 instead of
        // climbing 340 degrees.
        const float difference = angles::wrapDegrees(angle - turnTarget);
        if (difference > 0.0f && difference < angles::HALF_TURN_DEG) {
            angle -= step;
            if (angle < 0.0f) {
                angle += angles::FULL_TURN_DEG;
            }
        } else {
            angle += step;
            if (angle > angles::FULL_TURN_DEG) {
                angle -= angles::FULL_TURN_DEG;
            }
        }
        // Whole degrees are compared, so 89.6 against 89.2 counts as arrived and snaps to the
        // exact target.
        if (static_cast<int>(angle) == static_cast<int>(turnTarget)) {
            angle = turnTarget;
            turning = false;
        }
    }

    if (rangeLimited) {
        // This is the same distance advance passes to move, so a slowed weapon uses up range more
        // slowly; lifetime below runs on unscaled frameMs.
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
Weapon::conceal()
{
    Object::conceal();
    const int halfWidth = sprite.getWidth() / 2;
    const int halfHeight = sprite.getHeight() / 2;
    // With a half width of 20, the left limit is passed once x drops below -120. Clearing active
    // directly skips detonate, so no explosion follows.
    if (x + halfWidth < -OFF_AREA_MARGIN_PX || x - halfWidth >= areaWidth + OFF_AREA_MARGIN_PX
        || y + halfHeight < -OFF_AREA_MARGIN_PX || y - halfHeight >= areaHeight + OFF_AREA_MARGIN_PX) {
        active = false;
    }
}

void
Weapon::advance()
{
    if (homing && targetX != nullptr && targetY != nullptr) {
        turnTo(angles::headingTo(x, y, *targetX, *targetY), HOMING_TURN_DEG_PER_MS);
    }

    move(speed * dt * timeScale, angle);

    if (homing && targetX != nullptr && targetY != nullptr) {
        const int halfWidth = sprite.getWidth() / 2;
        const int halfHeight = sprite.getHeight() / 2;
        const float reachX = static_cast<float>(halfWidth + HOMING_REACH_PX);
        const float reachY = static_cast<float>(halfHeight + HOMING_REACH_PX);
        if (*targetX > x - reachX && *targetX < x + reachX && *targetY > y - reachY && *targetY < y + reachY) {
            // Only homing ends; a turn already requested stays pending and update finishes it.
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
    // The target pointers survive a relaunch but homing does not, so setTarget or startHoming must
    // come after this call.
    homing = false;
    x = launchX;
    y = launchY;
    angle = headingDeg;
    speed = maxSpeed;
    stunTime = 0.0f;
    range = stats.rangeLimited() ? stats.range : 0.0f;
    lifetime = stats.timeLimited() ? stats.lifetime : 0.0f;
    slowTime = stats.slowMs;
    sprite.setLooping(!stats.playsOnce);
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

// The virtual detonate lets a subclass's own hit behaviour apply at the end of flight too.
void
Weapon::expire()
{
    if (detonateOnExpiry) {
        detonate();
    } else {
        active = false;
    }
}

void
Weapon::serialize(StateArchive& io)
{
    Object::serialize(io);
    io.field(damage);
    io.field(stunTime);
    io.field(stuns);
    io.field(slowTime);
    io.field(slows);
    io.field(range);
    io.field(rangeLimited);
    io.field(lifetime);
    io.field(timeLimited);
    io.field(detonateOnExpiry);
    io.field(detonated);
    io.field(turnTarget);
    io.field(turnSpeed);
    io.field(turning);
    io.field(homing);
    io.link(targetX);
    io.link(targetY);
    io.field(firstFrame);
    io.field(lastFrame);
    io.field(explosionFirstFrame);
    io.field(explosionLastFrame);
}
