// A wormhole of the Caltar rift: opens, fades in, drifts, fades out and closes.
#include "obstacles/Wormhole.h"

#include "base/Random.h"
#include "base/StateArchive.h"
#include "content/frames/WormholeFrames.h"

namespace {

namespace wormhole = frames::wormhole;

constexpr float SPEED_PX_PER_S = 100.0f;
// Closed for CLOSED_MIN_MS + randomBelow(CLOSED_SPREAD_MS) ms between openings.
constexpr int CLOSED_MIN_MS = 1000;
constexpr int CLOSED_SPREAD_MS = 3000;
// Each opening lasts LIFESPAN_MIN_MS + randomBelow(LIFESPAN_SPREAD_MS) ms.
constexpr int LIFESPAN_MIN_MS = 2040;
constexpr int LIFESPAN_SPREAD_MS = 4000;
constexpr int HEADING_DRAW_DEG = 360;
// Opens at least this far from the left and right edges.
constexpr int SIDE_CLEARANCE_PX = 100;
// The band it opens in, scaled from a 768-pixel-high screen: from 175 px down, 200 px deep.
constexpr double BAND_REFERENCE_HEIGHT_PX = 768.0;
constexpr double BAND_TOP_PX = 175.0;
constexpr double BAND_DEPTH_PX = 200.0;
// Each fade lasts this long; the alpha moves one step every MS_PER_ALPHA_STEP.
constexpr float FADE_MS = 1020.0f;
constexpr float MS_PER_ALPHA_STEP = 4.0f;
constexpr int CLOSED_ALPHA = 0;
constexpr int OPEN_ALPHA = 255;
// Swallows only while its alpha is at least this.
constexpr int SWALLOWING_ALPHA = 250;

constexpr int FIRST_SHIP = 0;

} // namespace

void
Wormhole::setFirstShip(float* shipX, float* shipY)
{
    firstShipX = shipX;
    firstShipY = shipY;
}

void
Wormhole::setSecondShip(float* shipX, float* shipY)
{
    secondShipX = shipX;
    secondShipY = shipY;
}

bool
Wormhole::load(SpriteBase* frames, SDL_Surface* background, SoundPlayer* soundPlayer, int owner)
{
    const bool bound = Obstacle::load(frames, background, soundPlayer, owner);
    firstFrame = wormhole::WORMHOLE.first;
    lastFrame = wormhole::WORMHOLE.last;
    explosionFirstFrame = wormhole::ARRIVAL.first;
    explosionLastFrame = wormhole::ARRIVAL.last;
    reset();
    return bound;
}

void
Wormhole::afterUpdate(float frameMs)
{
    life -= frameMs;
    if (life >= 0.0f && life <= FADE_MS) {
        sprite.setAlpha(static_cast<int>(life / MS_PER_ALPHA_STEP));
    } else if (life >= lifespan - FADE_MS) {
        sprite.setAlpha(static_cast<int>((lifespan - life) / MS_PER_ALPHA_STEP));
    } else if (life < 0.0f) {
        // Closed; with no ship swallowed there is nothing to explode.
        triggered = true;
    } else {
        // Between the fades it is fully open, whatever step the fade-in ended on.
        sprite.setAlpha(OPEN_ALPHA);
    }
}

void
Wormhole::trigger(int shipIndex)
{
    if (sprite.getAlpha() >= SWALLOWING_ALPHA) {
        Obstacle::trigger(shipIndex);
    }
}

void
Wormhole::reset()
{
    Obstacle::reset();
    damage = 0;
    speed = SPEED_PX_PER_S;
    resetDelay = static_cast<float>(randomBelow(CLOSED_SPREAD_MS) + CLOSED_MIN_MS);
    lifespan = static_cast<float>(randomBelow(LIFESPAN_SPREAD_MS) + LIFESPAN_MIN_MS);
    life = lifespan;
    angle = static_cast<float>(randomBelow(HEADING_DRAW_DEG));
    // An area too narrow for the side clearance opens it in the middle.
    const int spanX = areaWidth - 2 * SIDE_CLEARANCE_PX;
    x = static_cast<float>(spanX > 0 ? randomBelow(spanX) + SIDE_CLEARANCE_PX : areaWidth / 2);
    const int bandDepth = static_cast<int>(areaHeight * BAND_DEPTH_PX / BAND_REFERENCE_HEIGHT_PX);
    const int bandTop = static_cast<int>(areaHeight * BAND_TOP_PX / BAND_REFERENCE_HEIGHT_PX);
    y = static_cast<float>(randomBelow(bandDepth) + bandTop);
    // Unseen until its clock starts: it is drawn during the countdown too.
    sprite.setAlpha(CLOSED_ALPHA);
}

float*
Wormhole::explosionX(int shipIndex)
{
    float* shipX = swallowedX();
    if (shipX == nullptr) {
        return Obstacle::explosionX(shipIndex);
    }
    *shipX = static_cast<float>(randomBelow(areaWidth));
    return shipX;
}

float*
Wormhole::explosionY(int shipIndex)
{
    float* shipY = swallowedY();
    if (shipY == nullptr) {
        return Obstacle::explosionY(shipIndex);
    }
    *shipY = static_cast<float>(randomBelow(areaHeight));
    return shipY;
}

bool
Wormhole::isOpen() const
{
    return !triggered && sprite.getAlpha() >= SWALLOWING_ALPHA;
}

float*
Wormhole::swallowedX() const
{
    if (target < 0) {
        return nullptr;
    }
    return target == FIRST_SHIP ? firstShipX : secondShipX;
}

float*
Wormhole::swallowedY() const
{
    if (target < 0) {
        return nullptr;
    }
    return target == FIRST_SHIP ? firstShipY : secondShipY;
}

void
Wormhole::serialize(StateArchive& io)
{
    Obstacle::serialize(io);
    io.link(firstShipX);
    io.link(secondShipX);
    io.field(lifespan);
    io.field(life);
}
