// Base of the twelve pilotable ships: hit points, drift, status effects, weapon pools, death.
#include "ships/Ship.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/ErrorLog.h"
#include "graphics/ToString.h"

namespace {

constexpr float FACING_UP_DEG = 90.0f;
constexpr double PI = 3.14159265;
constexpr double DEG_PER_HALF_TURN = 180.0;
constexpr float HALF_TURN_DEG = 180.0f;
constexpr float FULL_TURN_DEG = 360.0f;
constexpr float QUARTER_TURN_DEG = 90.0f;
constexpr float THREE_QUARTER_TURN_DEG = 270.0f;
// Drift slows by this much every second.
constexpr float DRAG_PX_PER_S2 = 250.0f;
// The ship's centre stays this far inside the left and top edges (one more on the
// right and bottom).
constexpr int EDGE_MARGIN_PX = 20;
constexpr int FAR_EDGE_MARGIN_PX = 21;
constexpr float SLOWED_SHARE = 0.5f;
constexpr double PERCENT = 100.0;
constexpr int MIN_HIT_DAMAGE = 1;

// Health bar: the surround's size, its inset from the screen's bottom corners and
// the fill's inset inside it.
constexpr int HEALTH_BAR_WIDTH_PX = 110;
constexpr int HEALTH_BAR_HEIGHT_PX = 20;
constexpr int HEALTH_BAR_RIGHT_INSET_PX = 115;
constexpr int HEALTH_BAR_LEFT_INSET_PX = 5;
constexpr int HEALTH_BAR_BOTTOM_INSET_PX = 25;
constexpr int HEALTH_FILL_INSET_PX = 5;
constexpr int HEALTH_FILL_FULL_WIDTH_PX = 100;
constexpr int HEALTH_FILL_HEIGHT_PX = 10;
constexpr Uint32 BLACK_PIXEL = 0;

constexpr int PLAYER_ONE = 1;
constexpr int PLAYER_TWO = 2;

constexpr const char* POOL_RANGE_MESSAGES[] = {
    "ERROR: Weapon 1 index is out of range. Range is 0 - ",
    "ERROR: Weapon 2 index is out of range. Range is 0 - ",
    "ERROR: Weapon 3 index is out of range. Range is 0 - ",
};

double
toRadians(double degrees)
{
    return degrees * PI / DEG_PER_HALF_TURN;
}

SDL_Rect
screenRect(int left, int top, int width, int height)
{
    SDL_Rect rect;
    rect.x = static_cast<Sint16>(left);
    rect.y = static_cast<Sint16>(top);
    rect.w = static_cast<Uint16>(width);
    rect.h = static_cast<Uint16>(height);
    return rect;
}

} // namespace

Ship::Ship(const ShipStats& stats)
    : hitPoints(stats.maxHitPoints),
      maxHitPoints(stats.maxHitPoints),
      defense(stats.defense),
      thrustPower(stats.thrustPower),
      idleFirstFrame(stats.idleFirstFrame),
      idleLastFrame(stats.idleLastFrame),
      thrustFirstFrame(stats.thrustFirstFrame),
      thrustLastFrame(stats.thrustLastFrame),
      healthFillFrame(stats.healthFillFrame),
      healthBarFrame(stats.healthBarFrame),
      deathFirstFrame(stats.deathFirstFrame),
      deathLastFrame(stats.deathLastFrame)
{
    angle = FACING_UP_DEG;
    maxSpeed = stats.maxSpeedPxPerS;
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

bool
Ship::load(SpriteBase* frames, SDL_Surface* background, SoundPlayer* soundPlayer, int owner)
{
    const bool bound = Object::load(frames, background, soundPlayer, owner);
    active = true;
    return bound;
}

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
}

void
Ship::erase()
{
    Object::erase();
    for (WeaponPool& pool : pools) {
        for (const std::unique_ptr<Weapon>& weapon : pool.weapons) {
            if (weapon && !weapon->getSprite().isErased()) {
                weapon->erase();
            }
        }
    }

    int left = 0;
    int top = 0;
    SDL_Surface* screen = sprite.getScreen();
    if (screen != nullptr && healthBarCorner(left, top)) {
        SDL_Rect source = screenRect(left, top, HEALTH_BAR_WIDTH_PX, HEALTH_BAR_HEIGHT_PX);
        SDL_Rect destination = source;
        if (SDL_Surface* background = sprite.getBackground()) {
            SDL_BlitSurface(background, &source, screen, &destination);
        } else {
            SDL_FillRect(screen, &destination, BLACK_PIXEL);
        }
    }

    for (const std::unique_ptr<Explosion>& explosion : explosions) {
        if (!explosion->getSprite().isErased()) {
            explosion->erase();
        }
    }
}

void
Ship::draw()
{
    Object::draw();
    for (const std::unique_ptr<Explosion>& explosion : explosions) {
        if (explosion->isActive()) {
            explosion->draw();
        }
    }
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

void
Ship::thrust()
{
    if (dying || stunned) {
        return;
    }
    thrustTime += dt * timeScale;
    speed = std::min(thrustPower * thrustTime, maxSpeed);
    thrusting = true;
    sprite.setFirstFrame(thrustFirstFrame);
    sprite.setLastFrame(thrustLastFrame);
}

void
Ship::die()
{
    dying = true;
    sprite.setFirstFrame(deathFirstFrame);
    sprite.setLastFrame(deathLastFrame);
    sprite.setFrame(deathFirstFrame);
    sprite.setLooping(false);
}

void
Ship::advance()
{
    drift();
    runDeathBursts();
}

void
Ship::drift()
{
    driftSpeed -= dt * DRAG_PX_PER_S2 * timeScale;
    if (driftSpeed < 0.0f) {
        driftSpeed = 0.0f;
    }

    if (thrusting) {
        const double driftRadians = toRadians(driftAngle);
        const double facingRadians = toRadians(angle);
        const float sumX = static_cast<float>(driftSpeed * std::cos(driftRadians))
            + static_cast<float>(speed * std::cos(facingRadians));
        const float sumY = static_cast<float>(driftSpeed * std::sin(driftRadians))
            + static_cast<float>(speed * std::sin(facingRadians));
        driftSpeed = std::sqrt(sumX * sumX + sumY * sumY);
        if (sumX != 0.0f) {
            driftAngle = static_cast<float>(std::atan(sumY / sumX) * DEG_PER_HALF_TURN / PI);
            if (sumX < 0.0f) {
                driftAngle += HALF_TURN_DEG;
            } else if (sumY < 0.0f) {
                driftAngle += FULL_TURN_DEG;
            }
        } else if (sumY != 0.0f) {
            // Straight up or down: the same directions the arctangent gives in the limit.
            driftAngle = sumY > 0.0f ? QUARTER_TURN_DEG : THREE_QUARTER_TURN_DEG;
        }
        thrusting = false;
    } else {
        thrustTime = 0.0f;
        speed = 0.0f;
        if (!dying) {
            sprite.setFirstFrame(idleFirstFrame);
            sprite.setLastFrame(idleLastFrame);
        }
    }

    driftSpeed = std::min(driftSpeed, maxSpeed);
    const float distance = driftSpeed * dt * timeScale;
    move(slowed ? distance * SLOWED_SHARE : distance, driftAngle);

    countDown(stunned, stunTimer);
    countDown(slowed, slowTimer);
    countDown(invulnerable, invulnerableTimer);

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

void
Ship::runDeathBursts()
{
    if (explosions.empty() || !dying || !active || burstTimer > 0.0f) {
        return;
    }
    if (burstRules.onlyOnFirstDeathFrame && sprite.getFrame() != deathFirstFrame) {
        return;
    }
    if (Explosion* explosion = freeExplosion()) {
        const int rangeCount = std::clamp(burstRules.rangeCount, 1, DeathBurstRules::MAX_RANGES);
        const BurstRange& range = burstRules.ranges[rangeCount > 1 ? std::rand() % rangeCount : 0];
        const bool goesOff = burstRules.oneChanceIn <= 1 || std::rand() % burstRules.oneChanceIn == 0;
        const int spread = std::max(burstRules.spreadPx, 1);
        const int offsetX = std::rand() % (2 * spread) - spread;
        const int offsetY = std::rand() % (2 * spread) - spread;
        if (goesOff) {
            explosion->init(sprite.getBase(), sprite.getBackground(), sound, &explosionSound, range.first, range.last);
            explosion->setX(x + offsetX);
            explosion->setY(y + offsetY);
        }
    }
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

void
Ship::fire(PoolSlot slot)
{
    WeaponPool& pool = pools[slot];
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
    pool.timer = 0.0f;
}

bool
Ship::takeDamage(int amount)
{
    if (amount > 0) {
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

void
Ship::makeInvulnerable(float ms)
{
    invulnerable = true;
    invulnerableTimer = ms;
}

bool
Ship::deathFinished()
{
    if (dying && sprite.isFinished() && sprite.isErased()) {
        active = false;
        return true;
    }
    return false;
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
    int left = 0;
    int top = 0;
    SDL_Surface* screen = sprite.getScreen();
    if (screen == nullptr || !healthBarCorner(left, top)) {
        return;
    }
    if (SDL_Surface* surround = sprite.getFrameImage(healthBarFrame)) {
        SDL_Rect destination = screenRect(left, top, surround->w, surround->h);
        SDL_BlitSurface(surround, nullptr, screen, &destination);
    }
    if (hitPoints <= 0 || maxHitPoints <= 0) {
        return;
    }
    // A ship healed beyond its maximum still shows a full bar, not one that spills out.
    const int width = std::min(static_cast<int>(static_cast<float>(hitPoints) / maxHitPoints * HEALTH_FILL_FULL_WIDTH_PX),
                               HEALTH_FILL_FULL_WIDTH_PX);
    if (SDL_Surface* fill = sprite.getFrameImage(healthFillFrame)) {
        SDL_Rect source = screenRect(0, 0, width, HEALTH_FILL_HEIGHT_PX);
        SDL_Rect destination =
            screenRect(left + HEALTH_FILL_INSET_PX, top + HEALTH_FILL_INSET_PX, width, HEALTH_FILL_HEIGHT_PX);
        SDL_BlitSurface(fill, &source, screen, &destination);
    }
}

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

void
Ship::launchFromPrimaryPool(float launchX, float launchY, float headingDeg)
{
    launchFromPool(PRIMARY, launchX, launchY, headingDeg);
}

void
Ship::launchFromSecondaryPool(float launchX, float launchY, float headingDeg)
{
    launchFromPool(SECONDARY, launchX, launchY, headingDeg);
}

void
Ship::launchFromSpecialPool(float launchX, float launchY, float headingDeg)
{
    launchFromPool(SPECIAL, launchX, launchY, headingDeg);
}

void
Ship::launchFromPool(PoolSlot slot, float launchX, float launchY, float headingDeg)
{
    if (dying) {
        return;
    }
    for (const std::unique_ptr<Weapon>& weapon : pools[slot].weapons) {
        if (weapon && !weapon->isActive()) {
            weapon->setTarget(targetX, targetY);
            weapon->stopHoming();
            weapon->launch(launchX, launchY, headingDeg);
            return;
        }
    }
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

bool
Ship::healthBarCorner(int& left, int& top) const
{
    top = areaHeight - HEALTH_BAR_BOTTOM_INSET_PX;
    if (player == PLAYER_ONE) {
        left = areaWidth - HEALTH_BAR_RIGHT_INSET_PX;
        return true;
    }
    if (player == PLAYER_TWO) {
        left = HEALTH_BAR_LEFT_INSET_PX;
        return true;
    }
    return false;
}
