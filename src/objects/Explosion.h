// A pooled blast that plays a frame range of the exploded object's animation set.
#pragma once

#include "objects/Object.h"

class Sound;

class Explosion final : public Object {
public:
    Explosion() = default;
    ~Explosion() override;

    void serialize(StateArchive& io) override;
    // Runs down a set duration and frees the pool entry once the duration is spent
    // (looping) or the range has played (once).
    void conceal() override;
    // Takes up the followed position, then shows the current frame unrotated.
    void reveal() override;

    // Starts the explosion on frames first..last of frames, playing effect once
    // through soundPlayer. Returns whether the sprite bound.
    bool init(SpriteBase* frames, SDL_Surface* background, SoundPlayer* soundPlayer, Sound* effect,
              int first, int last);
    // The floats the explosion is drawn at, read again every frame (not owned).
    void follow(float* newFollowX, float* newFollowY);
    // 0 or more loops the range for that many ms; negative plays it once.
    void setDuration(float ms);
    float getDuration() const { return duration; }

private:
    float* followX = nullptr;
    float* followY = nullptr;
    float duration = -1.0f;
};
