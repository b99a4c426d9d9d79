// A pooled blast that plays a frame range of the exploded object's animation set.
#include "objects/Explosion.h"

#include "audio/SoundPlayer.h"
#include "base/StateArchive.h"

namespace {

// Explosions belong to nobody and never collide.
constexpr int NO_OWNER = 0;
constexpr float UNROTATED_DEG = 0.0f;

} // namespace

Explosion::~Explosion() = default;

bool
Explosion::init(SpriteBase* frames, SDL_Surface* background, SoundPlayer* soundPlayer, Sound* effect, int first,
                int last)
{
    // A failed bind does not stop the set-up: the entry still goes active, and only the return
    // value tells the caller.
    const bool bound = load(frames, background, soundPlayer, NO_OWNER);
    angle = UNROTATED_DEG;
    collidable = false;
    sprite.setFirstFrame(first);
    sprite.setLastFrame(last);
    sprite.setFrame(first);
    // Undoes any looping set earlier, so setDuration has to be called after init to take effect.
    sprite.setLooping(false);
    if (soundPlayer != nullptr) {
        soundPlayer->play(effect);
    }
    active = true;
    return bound;
}

void
Explosion::follow(float* newFollowX, float* newFollowY)
{
    followX = newFollowX;
    followY = newFollowY;
}

void
Explosion::setDuration(float ms)
{
    duration = ms;
    sprite.setLooping(ms >= 0.0f);
}

void
Explosion::conceal()
{
    Object::conceal();
    // Counts down by the dt of the last update. With 40 ms left and 16 ms frames it goes 24, 8,
    // -8, and the third call ends the blast; a duration of 0 ends at the first.
    if (duration >= 0.0f) {
        duration -= dt;
    }
    if (sprite.isLooping()) {
        if (duration <= 0.0f) {
            active = false;
        }
    } else if (sprite.isFinished()) {
        active = false;
    }
}

void
Explosion::reveal()
{
    // Each axis is followed on its own; a null pointer leaves that coordinate as it is.
    if (followX != nullptr) {
        x = *followX;
    }
    if (followY != nullptr) {
        y = *followY;
    }
    Object::reveal();
}

void
Explosion::serialize(StateArchive& io)
{
    Object::serialize(io);
    // These point at floats the explosion does not own, so they are walked as links, not as plain
    // values.
    io.link(followX);
    io.link(followY);
    io.field(duration);
}
