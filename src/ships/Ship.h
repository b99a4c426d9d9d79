// Base of the twelve pilotable ships: hit points, drift, status effects, weapon pools, death.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "audio/Sound.h"
#include "objects/Explosion.h"
#include "objects/Object.h"
#include "weapons/Weapon.h"

// One ship class's constants, set by name in the class's own source:
//   constexpr ShipStats STATS = [] { ShipStats s; s.defense = 2; ...; return s; }();
struct ShipStats {
    int maxHitPoints = 0;
    int defense = 0;
    float thrustPower = 0.0f;
    float maxSpeedPxPerS = 0.0f;
    float turnRateDegPer20Ms = 0.0f;
    int idleFirstFrame = 0;
    int idleLastFrame = 0;
    int thrustFirstFrame = 0;
    int thrustLastFrame = 0;
    int healthFillFrame = 0;
    int healthBarFrame = 0;
    int deathFirstFrame = 0;
    int deathLastFrame = 0;
    float primaryCooldownMs = 0.0f;
    float secondaryCooldownMs = 0.0f;
    float specialCooldownMs = 0.0f;
};

// The ship points along angle but travels along driftAngle at driftSpeed; thrust
// bends the drift toward the facing, drag slows it, the screen margin stops it.
class Ship : public Object {
protected:
    enum PoolSlot { PRIMARY, SECONDARY, SPECIAL, POOL_SLOTS };

    struct WeaponPool {
        std::vector<std::unique_ptr<Weapon>> weapons;
        float cooldown = 0.0f;
        float timer = 0.0f;
    };

    struct BurstRange {
        int first = 0;
        int last = 0;
    };

    // How a ship that breaks apart sets off its death bursts.
    struct DeathBurstRules {
        static constexpr int MAX_RANGES = 3;
        BurstRange ranges[MAX_RANGES];
        // The range is picked by rand() % rangeCount when there is more than one.
        int rangeCount = 0;
        float intervalMs = 50.0f;
        // Bursts go off only while the death animation shows its first frame.
        bool onlyOnFirstDeathFrame = true;
        // Each burst lands within spreadPx of the centre on each axis.
        int spreadPx = 35;
        // 1: every free explosion goes off; n: only a rand() % n of 0 does.
        int oneChanceIn = 1;
    };

public:
    explicit Ship(const ShipStats& stats);
    // Deletes the weapons of the pools and the ship's explosions.
    ~Ship() override;

    // Object::load and puts the ship in play. Ship classes extend it to build their
    // pools (createPrimaryPool and its twins) and explosions.
    bool load(SpriteBase* frames, SDL_Surface* background, SoundPlayer* soundPlayer, int owner) override;
    // While active: Object::update (moving the ship) and the fire timers; then, in
    // play or not, every active pool weapon and the ship's explosions.
    void update(float frameMs) override;
    // The ship, its pool weapons, its explosions and the health-bar rectangle.
    void erase() override;
    // The ship and its active explosions; weapons and the health bar have their own passes.
    void draw() override;
    // Object's turns, refused while dying or stunned.
    void turnLeft() override;
    void turnRight() override;
    // One frame of held thrust: grows the boost along the facing for the next advance.
    // Refused while dying or stunned.
    virtual void thrust();
    // Starts the death animation; the ship stops steering and firing but drifts on.
    virtual void die();

    // The fire gates: each launches its weapon once its cooldown has strictly
    // passed and the ship is not stunned, and restarts the cooldown.
    void firePrimary();
    void fireSecondary();
    void fireSpecial();

    // Applies a hit after defense (at least 1 point for a positive amount; nothing
    // while invulnerable). Returns true when this call destroyed the ship.
    bool takeDamage(int amount);
    // A positive duration replaces the remaining one; 0 or less does nothing.
    void stun(float ms);
    void slow(float ms);
    void makeInvulnerable(float ms);
    // True once the death animation has played and been erased; the ship then leaves play.
    bool deathFinished();

    void drawWeapons();
    void drawHealthBar();
    // The opponent's position (not owned), handed to every weapon launched.
    void setTarget(float* newTargetX, float* newTargetY);
    int* hitPointsRef() { return &hitPoints; }

    // Pool entry i, or null (with a logged message) outside the pool.
    Weapon* primaryWeapon(int i);
    Weapon* secondaryWeapon(int i);
    Weapon* specialWeapon(int i);
    int primaryCount() const { return poolSize(PRIMARY); }
    int secondaryCount() const { return poolSize(SECONDARY); }
    int specialCount() const { return poolSize(SPECIAL); }

    int getHitPoints() const { return hitPoints; }
    int getMaxHitPoints() const { return maxHitPoints; }
    int getDefense() const { return defense; }
    bool isInvulnerable() const { return invulnerable; }
    bool isThrusting() const { return thrusting; }
    bool isStunned() const { return stunned; }
    bool isSlowed() const { return slowed; }
    bool isDying() const { return dying; }
    float getDriftAngle() const { return driftAngle; }
    float getDriftSpeed() const { return driftSpeed; }
    float getMaxSpeed() const { return maxSpeed; }
    int explosionCount() const { return static_cast<int>(explosions.size()); }
    Explosion* getExplosion(int i);

protected:
    // The ship's weapon actions, run by the fire gates. Default: nothing.
    virtual void launchPrimary() {}
    virtual void launchSecondary() {}
    virtual void launchSpecial() {}

    // drift, then the death bursts. Ships that act between the two override this.
    void advance() override;
    // The movement model: drag, thrust, the margin and the status timers.
    void drift();
    // Sets off the next death burst when one is due.
    void runDeathBursts();

    // Builds a pool of count weapons of one kind, loaded with the ship's set.
    template <typename WeaponType>
    void createPrimaryPool(int count)
    {
        createPool<WeaponType>(PRIMARY, count);
    }
    template <typename WeaponType>
    void createSecondaryPool(int count)
    {
        createPool<WeaponType>(SECONDARY, count);
    }
    template <typename WeaponType>
    void createSpecialPool(int count)
    {
        createPool<WeaponType>(SPECIAL, count);
    }
    // Builds count explosions for the ship's own flashes and death bursts.
    void createExplosions(int count);
    // The first idle explosion of the ship's own, or null.
    Explosion* freeExplosion();

    // Launch the first idle weapon of a pool at the opponent's position, unguided;
    // nothing when the pool is spent or the ship is dying.
    void launchFromPrimaryPool(float launchX, float launchY, float headingDeg);
    void launchFromSecondaryPool(float launchX, float launchY, float headingDeg);
    void launchFromSpecialPool(float launchX, float launchY, float headingDeg);
    void setDriftAngle(float value) { driftAngle = value; }
    void setDriftSpeed(float value) { driftSpeed = value; }

private:
    template <typename WeaponType>
    void createPool(PoolSlot slot, int count)
    {
        std::vector<std::unique_ptr<Weapon>>& weapons = pools[slot].weapons;
        weapons.clear();
        weapons.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
        for (int i = 0; i < count; ++i) {
            weapons.push_back(std::make_unique<WeaponType>());
            weapons.back()->load(sprite.getBase(), sprite.getBackground(), sound, player);
        }
    }

    int poolSize(PoolSlot slot) const { return static_cast<int>(pools[slot].weapons.size()); }
    void fire(PoolSlot slot);
    void launchFromPool(PoolSlot slot, float launchX, float launchY, float headingDeg);
    Weapon* poolWeapon(PoolSlot slot, int i);
    void countDown(bool& flag, float& timer);
    // Top-left corner of the health-bar surround for this ship's player.
    bool healthBarCorner(int& left, int& top) const;

protected:
    std::int32_t hitPoints = 0;
    std::int32_t maxHitPoints = 0;
    std::int32_t defense = 0;
    float thrustPower = 0.0f;
    float* targetX = nullptr;
    float* targetY = nullptr;
    bool dying = false;
    WeaponPool pools[POOL_SLOTS];
    std::int32_t idleFirstFrame = 0;
    std::int32_t idleLastFrame = 0;
    std::int32_t thrustFirstFrame = 0;
    std::int32_t thrustLastFrame = 0;
    std::int32_t healthFillFrame = 0;
    std::int32_t healthBarFrame = 0;
    std::int32_t deathFirstFrame = 0;
    std::int32_t deathLastFrame = 0;
    Sound primarySound;
    Sound secondarySound;
    Sound specialSound;
    Sound explosionSound;
    float thrustTime = 0.0f;
    float driftAngle = 0.0f;
    float driftSpeed = 0.0f;
    bool thrusting = false;
    bool invulnerable = false;
    float invulnerableTimer = 0.0f;
    bool stunned = false;
    float stunTimer = 0.0f;
    bool slowed = false;
    float slowTimer = 0.0f;
    std::vector<std::unique_ptr<Explosion>> explosions;
    float burstTimer = 0.0f;
    DeathBurstRules burstRules;

};
