// The junkyard's two mine towers and the mines they launch.
#include "obstacles/MineTower.h"

#include "base/Random.h"
#include "base/StateArchive.h"
#include "content/frames/MineFrames.h"

namespace {

namespace mine = frames::mine;

constexpr int MINE_DAMAGE = 20;
constexpr float MINE_SPEED_PX_PER_S = 50.0f;
// Towers and mines alike start over this long after their last reset.
constexpr float RECALL_MS = 60000.0f;

} // namespace

// Stores the point without moving anything; the next reset takes it as the position.
void
MineTower::setHome(float atX, float atY)
{
    homeX = atX;
    homeY = atY;
}

// The upper bound is left out: a range of 30 to 60 makes reset draw randomBelow(30) + 30, so 30 to
// 59 degrees.
void
MineTower::setAngleRange(int minDeg, int maxDeg)
{
    angleMin = minDeg;
    angleMax = maxDeg;
}

bool
MineTower::load(SpriteBase* frames, SDL_Surface* background, SoundPlayer* soundPlayer, int owner)
{
    const bool bound = Obstacle::load(frames, background, soundPlayer, owner);
    firstFrame = mine::MINE.first;
    lastFrame = mine::MINE.last;
    explosionFirstFrame = mine::MINE_BLAST.first;
    explosionLastFrame = mine::MINE_BLAST.last;
    reset();
    // Being triggered hides the mine while its wait still counts, so it first appears after 60 s.
    // The reset above has zeroed the wait, so an earlier launch needs setWaitTime after load:
    // 45000 leaves 15 s to go.
    if (!isTower) {
        // Hidden at the tower until its first launch.
        triggered = true;
    }
    return bound;
}

void
MineTower::reset()
{
    Obstacle::reset();
    if (isTower) {
        damage = 0;
        angle = 0.0f;
        speed = 0.0f;
        setCollidable(false);
        firstFrame = mine::TOWER.first;
        lastFrame = mine::TOWER.last;
        explosionFirstFrame = mine::TOWER_BLAST.first;
        explosionLastFrame = mine::TOWER_BLAST.last;
    } else {
        damage = MINE_DAMAGE;
        // An empty arc launches along its lower bound.
        angle = static_cast<float>(randomBelow(angleMax - angleMin) + angleMin);
        speed = MINE_SPEED_PX_PER_S;
        setCollidable(true);
        firstFrame = mine::MINE.first;
        lastFrame = mine::MINE.last;
        explosionFirstFrame = mine::MINE_BLAST.first;
        explosionLastFrame = mine::MINE_BLAST.last;
    }
    // Obstacle::reset applied the frames held before the role was looked at, which on a tower's
    // first reset are the mine's, so the range is set again.
    sprite.setFirstFrame(firstFrame);
    sprite.setFrame(firstFrame);
    sprite.setLastFrame(lastFrame);
    x = homeX;
    y = homeY;
    resetDelay = RECALL_MS;
    waitTime = 0.0f;
}

void
MineTower::serialize(StateArchive& io)
{
    // The next reset reads home, role and arc, so they are stored with the base state.
    Obstacle::serialize(io);
    io.field(homeX);
    io.field(homeY);
    io.field(isTower);
    io.field(angleMax);
    io.field(angleMin);
}
