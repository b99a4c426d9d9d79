// A hazard that crosses the play area from a random edge point in a straight line.
#include "obstacles/Drifter.h"

#include "base/Random.h"
#include "base/StateArchive.h"

namespace {

// Headings are drawn from 0 up to this, exclusive.
constexpr int HEADING_DRAW_DEG = 359;
// The four edges by heading: up to 45 and above 315 the left, up to 135 the bottom,
// up to 225 the right, up to 315 the top.
constexpr int LEFT_EDGE_UP_TO_DEG = 45;
constexpr int BOTTOM_EDGE_UP_TO_DEG = 135;
constexpr int RIGHT_EDGE_UP_TO_DEG = 225;
constexpr int TOP_EDGE_UP_TO_DEG = 315;
// How far beyond the edge, besides half the image, a drifter enters.
constexpr int ENTRY_GAP_PX = 20;

} // namespace

Drifter::Drifter(const DrifterStats& row)
    : stats(row)
{
}

bool
Drifter::load(SpriteBase* frames, SDL_Surface* background, SoundPlayer* soundPlayer, int owner)
{
    const bool bound = Obstacle::load(frames, background, soundPlayer, owner);
    firstFrame = stats.flight.first;
    lastFrame = stats.flight.last;
    explosionFirstFrame = stats.blast.first;
    explosionLastFrame = stats.blast.last;
    reset();
    return bound;
}

void
Drifter::reset()
{
    Obstacle::reset();
    damage = stats.damage;
    const int heading = randomBelow(HEADING_DRAW_DEG);
    travelAngle = static_cast<float>(heading);
    enterFromEdge(heading);
    const int spread = stats.speedSpreadPxPerS > 0 ? randomBelow(stats.speedSpreadPxPerS) : 0;
    speed = static_cast<float>(spread + stats.slowestPxPerS);
}

void
Drifter::advance()
{
    move(speed * dt * timeScale, travelAngle);
}

void
Drifter::enterFromEdge(int headingDeg)
{
    // The image last built for drawing: for a turned drifter, its turned copy.
    const int width = sprite.getWidth();
    const int height = sprite.getHeight();
    int enterX = 0;
    int enterY = 0;
    if (headingDeg > TOP_EDGE_UP_TO_DEG || headingDeg <= LEFT_EDGE_UP_TO_DEG) {
        enterX = -width / 2 - ENTRY_GAP_PX;
        enterY = randomBelow(areaHeight);
    } else if (headingDeg <= BOTTOM_EDGE_UP_TO_DEG) {
        enterX = randomBelow(areaWidth);
        enterY = areaHeight + height / 2 + ENTRY_GAP_PX;
    } else if (headingDeg <= RIGHT_EDGE_UP_TO_DEG) {
        enterX = areaWidth + width / 2 + ENTRY_GAP_PX;
        enterY = randomBelow(areaHeight);
    } else {
        enterX = randomBelow(areaWidth);
        enterY = -height / 2 - ENTRY_GAP_PX;
    }
    x = static_cast<float>(enterX);
    y = static_cast<float>(enterY);
}

void
Drifter::serialize(StateArchive& io)
{
    Obstacle::serialize(io);
    io.field(travelAngle);
}
