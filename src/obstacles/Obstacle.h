// Base of the sector hazards: drift, strike or leave the area, hide, and reset.
#pragma once

#include <cstdint>

#include "audio/Sound.h"
#include "objects/Object.h"

// A hazard belongs to nobody. In play it moves, is drawn and strikes ships; once
// triggered (it struck a ship or left the area) it is hidden and counts up to
// resetDelay, then its class's reset places it anew.
class Obstacle : public Object {
public:
    void serialize(StateArchive& io) override;
    Obstacle() = default;
    ~Obstacle() override;

    // Object::load with owner 0 whatever the argument. Hazard classes call it, set
    // their frames and constants and end with reset.
    bool load(SpriteBase* frames, SDL_Surface* background, SoundPlayer* soundPlayer, int owner) override;
    // Object::update, the leaving-the-area test, the wait toward reset, then the
    // class's afterUpdate. Hazard classes say what differs through the hooks below.
    void update(float frameMs) override;
    // Nothing shown while triggered.
    void reveal() override;

    // Called by the collision pass when the hazard strikes ship shipIndex.
    virtual void trigger(int shipIndex);
    // Puts the hazard back in play on its flight frames, with no ship struck and no
    // explosion started.
    // Classes extend it to choose a new start.
    virtual void reset();

    int getDamage() const { return damage; }
    // -1 when the hazard does not stun.
    float getStunTime() const { return stuns ? stunTime : -1.0f; }
    bool isTriggered() const { return triggered; }
    bool hasExploded() const { return exploded; }
    void setExploded(bool value) { exploded = value; }
    int getTarget() const { return target; }
    int getExplosionFirstFrame() const { return explosionFirstFrame; }
    int getExplosionLastFrame() const { return explosionLastFrame; }
    Sound* getExplosionSound() { return &explosionSound; }
    void setWaitTime(float ms) { waitTime = ms; }
    float getWaitTime() const { return waitTime; }

protected:
    // Straight travel along the heading.
    void advance() override;
    // True while a triggered hazard whose wait is over must not reset yet.
    virtual bool holdsReset() const { return false; }
    // False for a hazard that drifts on unseen when it leaves the area.
    virtual bool endsOffArea() const { return true; }
    // True while the wait toward reset counts: while triggered, unless the class
    // counts it all the time.
    virtual bool countsTowardReset() const { return triggered; }
    // The class's own clocks, run at the end of every update.
    virtual void afterUpdate(float /*frameMs*/) {}

    bool triggered = false;
    bool exploded = false;
    float resetDelay = 0.0f;
    float waitTime = 0.0f;
    std::int32_t damage = 0;
    float stunTime = 0.0f;
    bool stuns = false;
    std::int32_t firstFrame = 0;
    std::int32_t lastFrame = 0;
    std::int32_t explosionFirstFrame = 0;
    std::int32_t explosionLastFrame = 0;
    Sound explosionSound;
    std::int32_t target = 0;
};
