// Base of the twelve pilotable ships: hit points, drift, status effects, weapon pools, death.
#include "ships/Ship.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/ErrorLog.h"
#include "base/Random.h"
#include "base/StateArchive.h"
#include "base/ToString.h"
#include "objects/Physics.h"

namespace {

constexpr float FACING_UP_DEG = 90.0f;
// The ship's centre stays this far inside the left and top edges (one more on the
// right and bottom).
constexpr int EDGE_MARGIN_PX = 20;
// The far margin is one larger because a pixel row or column ends at size minus 1. In an area 800
// wide the centre is held between 20 and 779, which is 20 from the first column and 20 from column
// 799.
constexpr int FAR_EDGE_MARGIN_PX = 21;
constexpr double PERCENT = 100.0;
constexpr int MIN_HIT_DAMAGE = 1;
// A ship that says nothing else to the computer pilot fires its primary straight ahead.
constexpr float DEFAULT_PILOT_REACH_PX = 600.0f;
constexpr float DEFAULT_PILOT_CONE_DEG = 6.0f;

// Indexed by PoolSlot in poolWeapon(), so the order must stay primary, secondary, special.
constexpr const char* POOL_RANGE_MESSAGES[] = {
    "ERROR: Weapon 1 index is out of range. Range is 0 - ",
    "ERROR: Weapon 2 index is out of range. Range is 0 - ",
    "ERROR: Weapon 3 index is out of range. Range is 0 - ",
};

} // namespace

// The pose starts as a copy of basePose. Members are initialised in the order the class declares
// them, so basePose has to be declared before pose.
Ship::Ship(const ShipStats& stats)
    : hitPoints(stats.maxHitPoints),
      maxHitPoints(stats.maxHitPoints),
      defense(stats.defense),
      thrustPower(stats.thrustPower),
      deathFrames(stats.deathFrames),
      basePose{stats.idleFrames, stats.thrustFrames},
      pose(basePose),
      healthBar(stats.healthFillFrame, stats.healthBarFrame)
{
    burstRules = stats.deathBursts;
    angle = FACING_UP_DEG;
    maxSpeed = stats.maxSpeed;
    turnRate = stats.turnRateDegPer20Ms;
    const float cooldowns[POOL_SLOTS] = {stats.primaryCooldownMs, stats.secondaryCooldownMs, stats.specialCooldownMs};
    for (int slot = 0; slot < POOL_SLOTS; ++slot) {
        // Every weapon is ready from the start.
        pools[slot].cooldown = cooldowns[slot];
        pools[slot].timer = cooldowns[slot];
    }
}

Ship::~Ship()
{
    explosions.clear();
    for (WeaponPool& pool : pools) {
        pool.weapons.clear();
    }
}

// The pools are built here and not in the constructor, because a virtual call made during
// construction would not reach the ship class's own buildWeapons(). The ship becomes active and
// gets its weapons even when binding the frames fails; the caller learns of that only from the
// result.
bool
Ship::load(SpriteBase* frames, SDL_Surface* background, SoundPlayer* soundPlayer, int owner)
{
    const bool bound = Object::load(frames, background, soundPlayer, owner);
    active = true;
    buildWeapons();
    return bound;
}

// Cooldowns run only while the ship is in play, but weapons, explosions and afterUpdate() go on
// after that. Hooks must therefore cope with an inactive ship; shots they try to launch from a
// wreck are turned away by launchFromPool().
void
Ship::update(float frameMs)
{
    if (active) {
        Object::update(frameMs);
        for (WeaponPool& pool : pools) {
            pool.timer += frameMs;
        }
    }
    // Shots in flight keep flying after their ship has left play.
    for (WeaponPool& pool : pools) {
        for (const std::unique_ptr<Weapon>& weapon : pool.weapons) {
            if (weapon && weapon->isActive()) {
                weapon->update(frameMs);
            }
        }
    }
    if (dying) {
        burstTimer -= frameMs;
    }
    for (const std::unique_ptr<Explosion>& explosion : explosions) {
        if (explosion->isActive()) {
            explosion->update(frameMs);
        }
    }
    afterUpdate(frameMs);
}

void
Ship::conceal()
{
    Object::conceal();
    // A weapon in play is concealed even when nothing of it was shown (its image is
    // missing): that is where it leaves play once it has left the area.
    for (WeaponPool& pool : pools) {
        for (const std::unique_ptr<Weapon>& weapon : pool.weapons) {
            if (weapon && (weapon->isActive() || weapon->getSprite().isShown())) {
                weapon->conceal();
            }
        }
    }
    for (const std::unique_ptr<Explosion>& explosion : explosions) {
        if (explosion->getSprite().isShown()) {
            explosion->conceal();
        }
    }
    concealExtras();
}

// Paints from the bottom up: what lies beneath, the hull, the explosions, then what lies above.
// Weapons are left to revealWeapons(), although conceal() does cover them.
void
Ship::reveal()
{
    revealBeneath();
    Object::reveal();
    for (const std::unique_ptr<Explosion>& explosion : explosions) {
        if (explosion->isActive()) {
            explosion->reveal();
        }
    }
    revealAbove();
}

void
Ship::erase()
{
    Object::erase();
    for (WeaponPool& pool : pools) {
        for (const std::unique_ptr<Weapon>& weapon : pool.weapons) {
            // The test is whether the weapon is painted, not whether it is active: a shot may have
            // left play since it was drawn, and its picture still has to go.
            if (weapon && weapon->getSprite().isPainted()) {
                weapon->erase();
            }
        }
    }
    healthBar.erase(sprite, player, areaWidth, areaHeight);
    for (const std::unique_ptr<Explosion>& explosion : explosions) {
        if (explosion->getSprite().isPainted()) {
            explosion->erase();
        }
    }
    eraseExtras();
}

void
Ship::draw()
{
    drawBeneath();
    Object::draw();
    for (const std::unique_ptr<Explosion>& explosion : explosions) {
        if (explosion->isActive()) {
            explosion->draw();
        }
    }
    drawAbove();
}

void
Ship::turnLeft()
{
    if (!dying && !stunned) {
        Object::turnLeft();
    }
}

void
Ship::turnRight()
{
    if (!dying && !stunned) {
        Object::turnRight();
    }
}

// Must be called anew for each frame of thrust, since drift() uses up the thrusting flag. The
// thrust speed grows with the time held: at 100 px/s2 and a top speed of 200 px/s it is 50 after
// half a second and reaches the limit after two seconds.
void
Ship::thrust()
{
    if (dying || stunned) {
        return;
    }
    thrustTime += dt * timeScale;
    speed = std::min(thrustPower * thrustTime, maxSpeed);
    thrusting = true;
    sprite.setFirstFrame(pose.thrust.first);
    sprite.setLastFrame(pose.thrust.last);
}

// Looping is turned off so that the sprite can finish, which deathFinished() waits for. The frame
// range is copied to the sprite now, so a later change to deathFrames leaves the running animation
// alone.
void
Ship::die()
{
    dying = true;
    sprite.setFirstFrame(deathFrames.first);
    sprite.setLastFrame(deathFrames.last);
    sprite.setFrame(deathFrames.first);
    sprite.setLooping(false);
}

// The ship moves first, so that a burst is placed around its new position.
void
Ship::advance()
{
    drift();
    runDeathBursts();
}

// Drag comes off the old drift first, then this frame's thrust is added as a vector. Speed and
// heading of the drift are kept apart from the facing, which is why a ship can turn without
// changing its course.
void
Ship::drift()
{
    driftSpeed -= dt * physics::DRAG_PX_PER_S2 * timeScale;
    if (driftSpeed < 0.0f) {
        driftSpeed = 0.0f;
    }

    if (thrusting) {
        const double driftRadians = angles::toRadians(driftAngle);
        const double facingRadians = angles::toRadians(angle);
        const float sumX = static_cast<float>(driftSpeed * std::cos(driftRadians))
            + static_cast<float>(speed * std::cos(facingRadians));
        const float sumY = static_cast<float>(driftSpeed * std::sin(driftRadians))
            + static_cast<float>(speed * std::sin(facingRadians));
        driftSpeed = std::sqrt(sumX * sumX + sumY * sumY);
        if (sumX != 0.0f) {
            // The arctangent only covers -90 to 90 degrees, so the signs pick the quadrant and
            // bring the result into 0 to 360. A sum of (-3, 3) gives -45, plus 180 is 135; (3, -3)
            // gives -45, plus 360 is 315. When both parts are zero the old heading stays.
            driftAngle = static_cast<float>(angles::toDegrees(std::atan(sumY / sumX)));
            if (sumX < 0.0f) {
                driftAngle += angles::HALF_TURN_DEG;
            } else if (sumY < 0.0f) {
                driftAngle += angles::FULL_TURN_DEG;
            }
        } else if (sumY != 0.0f) {
            // Straight up or down: the same directions the arctangent gives in the limit.
            driftAngle = sumY > 0.0f ? angles::QUARTER_TURN_DEG : angles::THREE_QUARTER_TURN_DEG;
        }
        thrusting = false;
    } else {
        // Letting go of the thrust loses the build-up but not the momentum, which lives on in
        // driftSpeed until drag wears it away.
        thrustTime = 0.0f;
        speed = 0.0f;
        // A wreck must keep its death frames, or the idle range would cut the animation short.
        if (!dying) {
            sprite.setFirstFrame(pose.idle.first);
            sprite.setLastFrame(pose.idle.last);
        }
    }

    // The limit comes after the sum because adding thrust can exceed it: drifting at 200 with 50
    // more along the same line gives 250, cut back to 200. It also brings a ship down at once when
    // its maxSpeed is lowered in flight.
    driftSpeed = std::min(driftSpeed, maxSpeed);
    const float distance = driftSpeed * dt * timeScale;
    // Slowing shortens the distance covered and leaves driftSpeed as it is, so the ship has its
    // full momentum back when the effect ends.
    move(slowed ? distance * physics::SLOWED_SHARE : distance, driftAngle);

    // The effects count down after the move, so the frame in which one runs out is still moved
    // under it.
    countDown(stunned, stunTimer);
    countDown(slowed, slowTimer);
    countDown(invulnerable, invulnerableTimer);

    // Only the position is held at the edge. The drift is kept, so a ship pressed against a side
    // still slides along it.
    if (x - EDGE_MARGIN_PX < 0.0f) {
        x = EDGE_MARGIN_PX;
    } else if (x + EDGE_MARGIN_PX >= areaWidth) {
        x = static_cast<float>(areaWidth - FAR_EDGE_MARGIN_PX);
    }
    if (y - EDGE_MARGIN_PX < 0.0f) {
        y = EDGE_MARGIN_PX;
    } else if (y + EDGE_MARGIN_PX >= areaHeight) {
        y = static_cast<float>(areaHeight - FAR_EDGE_MARGIN_PX);
    }
}

// Makes at most one attempt per interval, and only while the ship is dying and still in play.
void
Ship::runDeathBursts()
{
    if (explosions.empty() || !dying || !active || burstTimer > 0.0f) {
        return;
    }
    if (burstRules.onlyOnFirstDeathFrame && sprite.getFrame() != deathFrames.first) {
        return;
    }
    if (Explosion* explosion = freeExplosion()) {
        const int rangeCount = std::clamp(burstRules.rangeCount, 1, DeathBurstRules::MAX_RANGES);
        // A single range needs no draw. The count is clamped first so that the index stays inside
        // the ranges array.
        const FrameRange& range = burstRules.ranges[rangeCount > 1 ? lookBelow(rangeCount) : 0];
        const bool goesOff = burstRules.oneChanceIn <= 1 || lookBelow(burstRules.oneChanceIn) == 0;
        // A spread of at least 1 keeps the argument of lookBelow() positive. With 75 the offsets
        // run from -75 to 74 on each axis.
        const int spread = std::max(burstRules.spreadPx, 1);
        const int offsetX = lookBelow(2 * spread) - spread;
        const int offsetY = lookBelow(2 * spread) - spread;
        if (goesOff) {
            explosion->init(sprite.getBase(), sprite.getBackground(), sound, &explosionSound, range.first, range.last);
            // Explosions are reused, so any anchor left from an earlier use is removed before the
            // fixed position is set.
            explosion->follow(nullptr, nullptr);
            explosion->setX(x + offsetX);
            explosion->setY(y + offsetY);
        }
    }
    // The wait restarts even when chance decided against a burst or no explosion was free, so
    // oneChanceIn applies once per interval and not once per frame.
    burstTimer = burstRules.intervalMs;
}

void
Ship::firePrimary()
{
    fire(PRIMARY);
}

void
Ship::fireSecondary()
{
    fire(SECONDARY);
}

void
Ship::fireSpecial()
{
    fire(SPECIAL);
}

// Dying is not tested here: launchFromPool() refuses a wreck's shots, and a launch hook that does
// anything else must check for itself, as Rogue::launchSpecial() does.
void
Ship::fire(PoolSlot slot)
{
    WeaponPool& pool = pools[slot];
    // The timer must have passed the cooldown, not just reached it: at 500 ms, 500 is too early
    // and 516 fires. A new ship starts with the two equal, so its first update makes it ready.
    if (!(pool.cooldown < pool.timer) || stunned) {
        return;
    }
    switch (slot) {
    case PRIMARY:
        launchPrimary();
        break;
    case SECONDARY:
        launchSecondary();
        break;
    default:
        launchSpecial();
        break;
    }
    // The cooldown starts over even if the pool had no idle weapon and nothing left the ship.
    pool.timer = 0.0f;
}

// Returns true only on the call that starts the death, so a kill is reported once. An amount of
// zero or less does no harm but still runs the death check, which catches hit points lowered from
// outside this method.
bool
Ship::takeDamage(int amount)
{
    if (amount > 0) {
        // Defense is a percentage taken off, rounded down: 10 damage against 30 gives 7. Against
        // 95 it gives 0.5, cut to 0 and raised to 1, so armour alone never stops a hit entirely.
        const int taken = std::max(static_cast<int>((PERCENT - defense) * amount / PERCENT), MIN_HIT_DAMAGE);
        if (!invulnerable) {
            hitPoints -= taken;
        }
    }
    if (hitPoints <= 0 && !dying) {
        die();
        return true;
    }
    return false;
}

// A new stun replaces the time left and does not add to it: 500 ms given when 3000 remain leaves
// 500.
void
Ship::stun(float ms)
{
    if (ms > 0.0f) {
        stunned = true;
        stunTimer = ms;
    }
}

void
Ship::slow(float ms)
{
    if (ms > 0.0f) {
        slowed = true;
        slowTimer = ms;
    }
}

// Also replaces the time left. Unlike stun() and slow() it accepts zero, and the flag then holds
// until the next countdown in drift().
void
Ship::makeInvulnerable(float ms)
{
    invulnerable = true;
    invulnerableTimer = ms;
}

// More than a query: it takes the ship out of play. It waits until the last death frame has been
// concealed, so that no image of the wreck is left behind.
bool
Ship::deathFinished()
{
    if (dying && sprite.isFinished() && !sprite.isShown()) {
        active = false;
        return true;
    }
    return false;
}

void
Ship::revealWeapons()
{
    for (WeaponPool& pool : pools) {
        for (const std::unique_ptr<Weapon>& weapon : pool.weapons) {
            if (weapon && weapon->isActive()) {
                weapon->reveal();
            }
        }
    }
}

void
Ship::drawWeapons()
{
    for (WeaponPool& pool : pools) {
        for (const std::unique_ptr<Weapon>& weapon : pool.weapons) {
            if (weapon && weapon->isActive()) {
                weapon->draw();
            }
        }
    }
}

void
Ship::drawHealthBar()
{
    healthBar.draw(sprite, player, areaWidth, areaHeight, hitPoints, maxHitPoints);
}

// The pointers are kept, not the values, so what they point to must outlive their use. launch()
// hands them on, so a new target reaches weapons launched from then on.
void
Ship::setTarget(float* newTargetX, float* newTargetY)
{
    targetX = newTargetX;
    targetY = newTargetY;
}

Weapon*
Ship::primaryWeapon(int i)
{
    return poolWeapon(PRIMARY, i);
}

Weapon*
Ship::secondaryWeapon(int i)
{
    return poolWeapon(SECONDARY, i);
}

Weapon*
Ship::specialWeapon(int i)
{
    return poolWeapon(SPECIAL, i);
}

Explosion*
Ship::getExplosion(int i)
{
    if (i < 0 || i >= explosionCount()) {
        return nullptr;
    }
    return explosions[static_cast<std::size_t>(i)].get();
}

// Replaces the whole set, which destroys the old explosions and leaves pointers returned by
// flash() or getExplosion() dangling. A negative count gives an empty set, and with it no death
// bursts.
void
Ship::createExplosions(int count)
{
    explosions.clear();
    explosions.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        explosions.push_back(std::make_unique<Explosion>());
    }
}

Explosion*
Ship::freeExplosion()
{
    for (const std::unique_ptr<Explosion>& explosion : explosions) {
        if (!explosion->isActive()) {
            return explosion.get();
        }
    }
    return nullptr;
}

// Returns the explosion so that the caller can adjust it further, or null when all are busy, in
// which case the flash is simply left out.
Explosion*
Ship::flash(FrameRange frames, float atX, float atY, float angleDeg)
{
    Explosion* explosion = freeExplosion();
    if (explosion != nullptr) {
        explosion->init(sprite.getBase(), sprite.getBackground(), sound, &explosionSound, frames.first, frames.last);
        explosion->follow(nullptr, nullptr);
        explosion->setX(atX);
        explosion->setY(atY);
        explosion->setAngle(angleDeg);
    }
    return explosion;
}

Weapon*
Ship::launchFromPrimaryPool(float launchX, float launchY, float headingDeg)
{
    return launchFromPool(PRIMARY, launchX, launchY, headingDeg);
}

Weapon*
Ship::launchFromSecondaryPool(float launchX, float launchY, float headingDeg)
{
    return launchFromPool(SECONDARY, launchX, launchY, headingDeg);
}

Weapon*
Ship::launchFromSpecialPool(float launchX, float launchY, float headingDeg)
{
    return launchFromPool(SPECIAL, launchX, launchY, headingDeg);
}

// A wreck stores the new pose but its sprite is not touched, so the death animation plays on.
void
Ship::setPose(const ShipPose& newPose)
{
    pose = newPose;
    if (dying) {
        return;
    }
    const FrameRange& shown = thrusting ? pose.thrust : pose.idle;
    sprite.setFirstFrame(shown.first);
    sprite.setLastFrame(shown.last);
}

void
Ship::showPoseFromStart(const ShipPose& newPose)
{
    setPose(newPose);
    if (!dying) {
        sprite.setFrame(thrusting ? pose.thrust.first : pose.idle.first);
    }
}

// Goes forward along the facing, then sideways at a quarter turn less, which is the ship's right.
// Facing up at 90, a side of 21 moves along 0 degrees, to the right; a negative side goes left.
angles::Point
Ship::pointAt(float forwardPx, float sidePx) const
{
    const angles::Point ahead = angles::pointAlong(x, y, forwardPx, angle);
    return angles::pointAlong(ahead.x, ahead.y, sidePx, angle - angles::QUARTER_TURN_DEG);
}

// Takes the first idle weapon in the pool. The result is null when the ship is dying or every
// weapon is in flight, so callers must test it before using it.
Weapon*
Ship::launchFromPool(PoolSlot slot, float launchX, float launchY, float headingDeg)
{
    if (dying) {
        return nullptr;
    }
    for (const std::unique_ptr<Weapon>& weapon : pools[slot].weapons) {
        if (weapon && !weapon->isActive()) {
            launch(*weapon, launchX, launchY, headingDeg);
            return weapon.get();
        }
    }
    return nullptr;
}

void
Ship::launch(Weapon& weapon, float launchX, float launchY, float headingDeg)
{
    // A pooled weapon may still carry the target and homing of its last flight. Both are reset
    // before weapon.launch(), so that nothing launch() sets up is undone.
    weapon.setTarget(targetX, targetY);
    weapon.stopHoming();
    weapon.launch(launchX, launchY, headingDeg);
}

Weapon*
Ship::poolWeapon(PoolSlot slot, int i)
{
    if (i < 0 || i >= poolSize(slot)) {
        logError(POOL_RANGE_MESSAGES[slot] + toString(poolSize(slot)) + ".");
        return nullptr;
    }
    return pools[slot].weapons[static_cast<std::size_t>(i)].get();
}

// Takes dt unscaled because the timers are in milliseconds, whereas the motion code multiplies it
// by timeScale.
void
Ship::countDown(bool& flag, float& timer)
{
    if (flag) {
        timer -= dt;
        if (timer <= 0.0f) {
            flag = false;
        }
    }
}

// Only the primary is described; the other two keep WeaponUse::NEVER, so a ship class must
// override this for the computer pilot to use them.
PilotHints
Ship::pilotHints() const
{
    return PilotHints().firstWeapon(
        WeaponHint().attack(WeaponStats::BASE_SPEED_PX_PER_S, DEFAULT_PILOT_REACH_PX, DEFAULT_PILOT_CONE_DEG));
}

// The order of the fields is the layout of the archive. Pool and explosion counts are not stored,
// so the state fits only a ship whose buildWeapons() made the same numbers of each.
void
Ship::serialize(StateArchive& io)
{
    Object::serialize(io);
    io.field(hitPoints);
    io.field(maxHitPoints);
    io.field(defense);
    io.field(thrustPower);
    io.link(targetX);
    io.link(targetY);
    io.field(dying);
    for (WeaponPool& pool : pools) {
        io.field(pool.cooldown);
        io.field(pool.timer);
        for (const std::unique_ptr<Weapon>& weapon : pool.weapons) {
            if (weapon) {
                weapon->walk(io);
            }
        }
    }
    // The frame ranges are part of the state because a ship can change them in play, as Rogue does
    // with its war form.
    for (FrameRange* range : {&deathFrames, &pose.idle, &pose.thrust}) {
        io.field(range->first);
        io.field(range->last);
    }
    for (float* value : {&thrustTime, &driftAngle, &driftSpeed, &invulnerableTimer, &stunTimer, &slowTimer, &burstTimer}) {
        io.field(*value);
    }
    for (bool* value : {&thrusting, &invulnerable, &stunned, &slowed}) {
        io.field(*value);
    }
    for (const std::unique_ptr<Explosion>& explosion : explosions) {
        explosion->walk(io);
    }
    // The one burst rule stored, since a change of form alters it; the others come from the ship's
    // stats.
    io.field(burstRules.spreadPx);
}

void
Ship::offerLinkPlaces(LinkBook& book)
{
    Object::offerLinkPlaces(book);
    // The laser array drains the hit points of the ship it captures.
    book.add(&hitPoints);
}
