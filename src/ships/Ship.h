// Base of the twelve pilotable ships: hit points, drift, status effects, weapon pools, death.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "audio/Sound.h"
#include "base/Angles.h"
#include "content/FrameRange.h"
#include "objects/Explosion.h"
#include "objects/Object.h"
#include "ships/HealthBar.h"
#include "ships/PilotHints.h"
#include "ships/PoolView.h"
#include "ships/ShipStats.h"
#include "weapons/Weapon.h"

// The frame ranges a ship shows while idle and while thrusting: its normal look,
// or a form or pose its special puts it in.
struct ShipPose {
    FrameRange idle;
    FrameRange thrust;
};

// The ship points along angle but travels along driftAngle at driftSpeed; thrust
// bends the drift toward the facing, drag slows it, the screen margin stops it.
//
// Ship classes say what differs through the protected hooks: buildWeapons (pools,
// explosions, extra sprites), the three launches, afterUpdate, and for extra sprites
// revealBeneath, revealAbove and concealExtras (the step) with drawBeneath, drawAbove
// and eraseExtras (the painter). load, update, conceal, reveal, erase and draw are
// the base's own.
class Ship : public Object {
protected:
    enum PoolSlot { PRIMARY, SECONDARY, SPECIAL, POOL_SLOTS };

    struct WeaponPool {
        std::vector<std::unique_ptr<Weapon>> weapons;
        float cooldown = 0.0f;
        float timer = 0.0f;
    };


public:
    // The ship's fields with its weapons' and explosions' among them.
    void serialize(StateArchive& io) override;
    void offerLinkPlaces(LinkBook& book) override;
    explicit Ship(const ShipStats& stats);
    // Deletes the weapons of the pools and the ship's explosions.
    ~Ship() override;

    // Object::load, puts the ship in play, then buildWeapons.
    bool load(SpriteBase* frames, SDL_Surface* background, SoundPlayer* soundPlayer, int owner) final;
    // While active: Object::update (moving the ship) and the fire timers; then, in
    // play or not, every active pool weapon, the ship's explosions and afterUpdate.
    void update(float frameMs) final;
    // The ship, its pool weapons, its explosions, concealExtras.
    void conceal() final;
    // revealBeneath, the ship, its active explosions, revealAbove; weapons have their
    // own pass.
    void reveal() final;
    // The painter's side of the two: the health-bar rectangle besides, eraseExtras,
    // drawBeneath and drawAbove.
    void erase() final;
    void draw() final;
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
    // True once the death animation has played and is no longer shown; the ship then
    // leaves play.
    bool deathFinished();

    // The step's pass over the weapons in play, and the painter's.
    void revealWeapons();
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

    // What the computer pilot needs to know to fly the ship now. The default: a
    // straight shot ahead, fought at middle distance.
    virtual PilotHints pilotHints() const;
    // Whether the fire gate would open now (the cooldown has passed, not stunned).
    bool isPrimaryReady() const { return isReady(PRIMARY); }
    bool isSecondaryReady() const { return isReady(SECONDARY); }
    bool isSpecialReady() const { return isReady(SPECIAL); }
    // For reading what the ship has in flight: pool entry i, or null outside the pool.
    const Weapon* primaryWeapon(int i) const { return poolWeaponOrNull(PRIMARY, i); }
    const Weapon* secondaryWeapon(int i) const { return poolWeaponOrNull(SECONDARY, i); }
    const Weapon* specialWeapon(int i) const { return poolWeaponOrNull(SPECIAL, i); }
    float getTurnRateDegPer20Ms() const { return turnRate; }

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
    const ShipPose& getPose() const { return pose; }
    const HealthBar& getHealthBar() const { return healthBar; }
    int explosionCount() const { return static_cast<int>(explosions.size()); }
    Explosion* getExplosion(int i);

protected:
    // Builds the ship's pools, explosions and extra sprites; run by load once the
    // sprite is bound. Default: nothing.
    virtual void buildWeapons() {}
    // The ship's weapon actions, run by the fire gates. Default: nothing.
    virtual void launchPrimary() {}
    virtual void launchSecondary() {}
    virtual void launchSpecial() {}
    // Runs at the end of every update, in play or not. Default: nothing.
    virtual void afterUpdate(float /*frameMs*/) {}
    // Extra sprites under and over the ship, shown and taken off by the step and
    // painted by the painter. Default: nothing.
    virtual void revealBeneath() {}
    virtual void revealAbove() {}
    virtual void concealExtras() {}
    virtual void drawBeneath() {}
    virtual void drawAbove() {}
    virtual void eraseExtras() {}

    // drift, then the death bursts. Ships that act between the two override this.
    void advance() override;
    // The movement model: drag, thrust, the margin and the status timers.
    void drift();
    // Sets off the next death burst when one is due.
    void runDeathBursts();

    // Builds a pool of count weapons of one kind, loaded with the ship's set, and
    // returns the ship's typed view of it.
    template <typename WeaponType>
    PoolView<WeaponType> createPrimaryPool(int count)
    {
        return createPool<WeaponType>(PRIMARY, count);
    }
    template <typename WeaponType>
    PoolView<WeaponType> createSecondaryPool(int count)
    {
        return createPool<WeaponType>(SECONDARY, count);
    }
    template <typename WeaponType>
    PoolView<WeaponType> createSpecialPool(int count)
    {
        return createPool<WeaponType>(SPECIAL, count);
    }
    // Builds count explosions for the ship's own flashes and death bursts.
    void createExplosions(int count);
    // The first idle explosion of the ship's own, or null.
    Explosion* freeExplosion();
    // Plays frames once at (atX, atY) on a free explosion of the ship's own, drawn
    // turned by angleDeg. Returns it, or null when all are busy.
    Explosion* flash(FrameRange frames, float atX, float atY, float angleDeg = 0.0f);

    // Launch the first idle weapon of a pool at the opponent's position, unguided;
    // nothing when the pool is spent or the ship is dying. Return what was launched.
    Weapon* launchFromPrimaryPool(float launchX, float launchY, float headingDeg);
    Weapon* launchFromSecondaryPool(float launchX, float launchY, float headingDeg);
    Weapon* launchFromSpecialPool(float launchX, float launchY, float headingDeg);
    // The same for a pool the ship holds a typed view of.
    template <typename WeaponType>
    WeaponType* launchFrom(const PoolView<WeaponType>& pool, float launchX, float launchY, float headingDeg)
    {
        if (dying) {
            return nullptr;
        }
        WeaponType* weapon = pool.firstIdle();
        if (weapon != nullptr) {
            launch(*weapon, launchX, launchY, headingDeg);
        }
        return weapon;
    }
    void setDriftAngle(float value) { driftAngle = value; }
    void setDriftSpeed(float value) { driftSpeed = value; }

    // Shows pose's ranges from now on (the thrust range while thrust is held).
    void setPose(const ShipPose& newPose);
    // Back to the ship's normal look.
    void restorePose() { setPose(basePose); }
    // setPose, then the shown range plays from its first frame (a wreck keeps its
    // death frames).
    void showPoseFromStart(const ShipPose& newPose);
    // Back to the ship's normal look, shown from its first frame.
    void restorePoseFromStart() { showPoseFromStart(basePose); }

    // Points relative to the ship: forwardPx along the facing (negative behind),
    // sidePx to the right of it (negative to the left).
    angles::Point pointAt(float forwardPx, float sidePx) const;
    angles::Point pointAhead(float distancePx) const { return pointAt(distancePx, 0.0f); }
    angles::Point pointBehind(float distancePx) const { return pointAt(-distancePx, 0.0f); }
    angles::Point pointBeside(float sidePx) const { return pointAt(0.0f, sidePx); }

private:
    template <typename WeaponType>
    PoolView<WeaponType> createPool(PoolSlot slot, int count)
    {
        std::vector<std::unique_ptr<Weapon>>& weapons = pools[slot].weapons;
        PoolView<WeaponType> view;
        weapons.clear();
        weapons.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
        view.reserve(count);
        for (int i = 0; i < count; ++i) {
            auto weapon = std::make_unique<WeaponType>();
            weapon->load(sprite.getBase(), sprite.getBackground(), sound, player);
            view.add(weapon.get());
            weapons.push_back(std::move(weapon));
        }
        return view;
    }

    int poolSize(PoolSlot slot) const { return static_cast<int>(pools[slot].weapons.size()); }
    bool isReady(PoolSlot slot) const { return pools[slot].cooldown < pools[slot].timer && !stunned; }
    const Weapon* poolWeaponOrNull(PoolSlot slot, int i) const
    {
        return i >= 0 && i < poolSize(slot) ? pools[slot].weapons[static_cast<std::size_t>(i)].get() : nullptr;
    }
    void fire(PoolSlot slot);
    Weapon* launchFromPool(PoolSlot slot, float launchX, float launchY, float headingDeg);
    // Aims a weapon at the opponent, unguided, and launches it.
    void launch(Weapon& weapon, float launchX, float launchY, float headingDeg);
    Weapon* poolWeapon(PoolSlot slot, int i);
    void countDown(bool& flag, float& timer);

protected:
    std::int32_t hitPoints = 0;
    std::int32_t maxHitPoints = 0;
    std::int32_t defense = 0;
    float thrustPower = 0.0f;
    float* targetX = nullptr;
    float* targetY = nullptr;
    bool dying = false;
    WeaponPool pools[POOL_SLOTS];
    FrameRange deathFrames;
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

private:
    const ShipPose basePose;
    ShipPose pose;
    HealthBar healthBar;
};
