// A wormhole of the Caltar rift: opens, fades in, drifts, fades out and closes.
#pragma once

#include "obstacles/Obstacle.h"

// Opens at a random point of the upper middle band, fades in over about a second,
// drifts, fades out over its last second and closes after two to six seconds; it
// reopens elsewhere one to four seconds later. A ship that touches it while it is
// fully open is swallowed, unharmed, and thrown to a random point of the area, where
// the wormhole's explosion plays round it and travels with it. Its clock runs on
// play time, so it opens and closes alike at every frame rate and stops with play.
class Wormhole final : public Obstacle {
public:
    void serialize(StateArchive& io) override;
    Wormhole() = default;

    // The ships' positions (not owned), player 1's first: a swallowed ship is moved through them.
    void setFirstShip(float* shipX, float* shipY);
    void setSecondShip(float* shipX, float* shipY);

    // Obstacle::load, its frames, then its first opening.
    bool load(SpriteBase* frames, SDL_Surface* background, SoundPlayer* soundPlayer, int owner) override;
    // Swallows the ship only while fully open; a fading wormhole lets ships pass.
    void trigger(int shipIndex) override;
    // A new opening: closed time, lifespan, heading and place, in that order of draws.
    void reset() override;
    // Throws the swallowed ship to a random x (then y) of the area and hands out its
    // position, so the explosion rides with it.
    float* explosionX(int shipIndex) override;
    float* explosionY(int shipIndex) override;

    bool isOpen() const;
    float getLife() const { return life; }
    float getLifespan() const { return lifespan; }
    float getResetDelay() const { return resetDelay; }

protected:
    // After the base's update: the opening's clock, the fades and the closing.
    void afterUpdate(float frameMs) override;

private:
    float* swallowedX() const;
    float* swallowedY() const;

    float* firstShipX = nullptr;
    float* firstShipY = nullptr;
    float* secondShipX = nullptr;
    float* secondShipY = nullptr;
    float lifespan = 0.0f;
    float life = 0.0f;
};
