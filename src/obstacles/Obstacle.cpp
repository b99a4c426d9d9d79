// Base of the sector hazards: drift, strike or leave the area, hide, and reset.
#include "obstacles/Obstacle.h"

#include "base/StateArchive.h"

namespace {

// Hazards belong to nobody.
constexpr int NO_OWNER = 0;
constexpr int NO_TARGET = -1;
// A hazard is gone once its image lies wholly this far beyond an edge.
constexpr int OFF_AREA_MARGIN_PX = 100;

} // namespace

Obstacle::~Obstacle() = default;

bool
Obstacle::load(SpriteBase* frames, SDL_Surface* background, SoundPlayer* soundPlayer, int)
{
    return Object::load(frames, background, soundPlayer, NO_OWNER);
}

void
Obstacle::update(float frameMs)
{
    Object::update(frameMs);

    if (endsOffArea()) {
        const int halfWidth = sprite.getWidth() / 2;
        const int halfHeight = sprite.getHeight() / 2;
        // With an 800 px wide area and a 40 px image, the hazard is gone at x below -120 or from
        // 920 up. The flag is set directly, not through trigger, so no ship becomes the target.
        if (x + halfWidth < -OFF_AREA_MARGIN_PX || x - halfWidth >= areaWidth + OFF_AREA_MARGIN_PX) {
            triggered = true;
        }
        if (y + halfHeight < -OFF_AREA_MARGIN_PX || y - halfHeight >= areaHeight + OFF_AREA_MARGIN_PX) {
            triggered = true;
        }
    }

    if (countsTowardReset()) {
        waitTime += frameMs;
        // While held, the wait keeps counting, so the reset comes on the first update after the
        // hold ends. A delay of 0 resets in the same update that finds the hazard triggered.
        if (waitTime >= resetDelay && !holdsReset()) {
            // Cleared here because Obstacle::reset leaves the flag alone.
            triggered = false;
            waitTime = 0.0f;
            reset();
        }
    }
    // Runs after a reset too, so a clock just started loses this frame at once: 1000 ms becomes
    // 984 in a 16 ms frame.
    afterUpdate(frameMs);
}

void
Obstacle::reveal()
{
    if (!triggered) {
        Object::reveal();
    }
}

void
Obstacle::advance()
{
    move(speed * dt * timeScale, angle);
}

void
Obstacle::trigger(int shipIndex)
{
    triggered = true;
    target = shipIndex;
}

// Needs firstFrame and lastFrame set beforehand, since the sprite takes them here.
void
Obstacle::reset()
{
    active = true;
    exploded = false;
    target = NO_TARGET;
    sprite.setFirstFrame(firstFrame);
    sprite.setFrame(firstFrame);
    sprite.setLastFrame(lastFrame);
}

void
Obstacle::serialize(StateArchive& io)
{
    Object::serialize(io);
    io.field(triggered);
    io.field(exploded);
    io.field(resetDelay);
    io.field(waitTime);
    io.field(damage);
    io.field(stunTime);
    io.field(stuns);
    io.field(firstFrame);
    io.field(lastFrame);
    io.field(explosionFirstFrame);
    io.field(explosionLastFrame);
    io.field(target);
}
