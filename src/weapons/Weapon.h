// Base of everything a ship launches: damage, range and lifetime limits, homing.
#pragma once

#include <cstdint>

#include "audio/Sound.h"
#include "objects/Object.h"
#include "weapons/WeaponStats.h"

// Weapons live in their ship's pools: built and loaded with the ship, launched from
// an idle pool entry, and idle again once they leave the area, expire or detonate.
class Weapon : public Object {
public:
    void serialize(StateArchive& io) override;
    // Takes the row's frames, damage, speed, limits and end of life.
    explicit Weapon(const WeaponStats& stats);
    ~Weapon() override;

    // Object::load, then shows the flight range from its first frame.
    bool load(SpriteBase* frames, SDL_Surface* background, SoundPlayer* soundPlayer, int owner) override;
    // Object::update (which moves the weapon through advance), then the gradual
    // turn, then the range and lifetime limits.
    void update(float frameMs) override;
    // Takes the weapon out of play once its image lies wholly more than 100 px
    // outside the area.
    void conceal() override;

    // Called by the hit rule when the weapon strikes a ship. The default marks it
    // detonated, so the registry's next pass turns it into an explosion.
    virtual void detonate();
    // Places the weapon at (launchX, launchY) heading headingDeg, restarts the row's
    // range, lifetime, slow and animation and puts it in play at full speed.
    // Overrides call this first and then set their own state.
    virtual void launch(float launchX, float launchY, float headingDeg);

    int getDamage() const { return damage; }
    // -1 when the weapon does not stun.
    float getStunTime() const { return stuns ? stunTime : -1.0f; }
    // -1 when the weapon does not slow.
    float getSlowTime() const { return slows ? slowTime : -1.0f; }
    bool isDetonated() const { return detonated; }
    int getExplosionFirstFrame() const { return explosionFirstFrame; }
    int getExplosionLastFrame() const { return explosionLastFrame; }
    Sound* getExplosionSound() { return &explosionSound; }
    bool isHoming() const { return homing; }
    bool isTurning() const { return turning; }

    // Points the weapon at a target (not owned) and turns homing on.
    void setTarget(float* newTargetX, float* newTargetY);
    void startHoming() { homing = true; }
    void stopHoming() { homing = false; }
    // Starts a gradual turn toward headingDeg at degPerMs.
    void turnTo(float headingDeg, float degPerMs);
    void setLifetime(float ms) { lifetime = ms; }
    void setDetonated(bool value) { detonated = value; }

protected:
    // Steers toward the target while homing, then flies one frame along the heading.
    void advance() override;
    // Ends the weapon once a range or lifetime has run out: it detonates or vanishes.
    void expire();
    // Shows another frame range from its first frame (a weapon with two forms).
    void showFrames(FrameRange frames);
    // Takes another row's frames, damage and speed (a weapon with two forms).
    void takeForm(const WeaponStats& stats);
    const WeaponStats& getStats() const { return stats; }

    std::int32_t damage = 0;
    float stunTime = 0.0f;
    bool stuns = false;
    float slowTime = 0.0f;
    bool slows = false;
    float range = 0.0f;
    bool rangeLimited = false;
    float lifetime = 0.0f;
    bool timeLimited = false;
    bool detonateOnExpiry = false;
    bool detonated = false;
    float turnTarget = 0.0f;
    float turnSpeed = 0.0f;
    bool turning = false;
    bool homing = false;
    float* targetX = nullptr;
    float* targetY = nullptr;
    std::int32_t firstFrame = 0;
    std::int32_t lastFrame = 0;
    std::int32_t explosionFirstFrame = 0;
    std::int32_t explosionLastFrame = 0;
    Sound explosionSound;

private:
    WeaponStats stats;
};
