// The roaming emitter of sector X1-AV8 and its two screen-wide beams.
#include "obstacles/LaserArray.h"

#include "base/Random.h"
#include "base/StateArchive.h"
#include "content/frames/LaserArrayFrames.h"

namespace {

namespace laser = frames::laser_array;

constexpr float SPEED_PX_PER_S = 150.0f;
// From the end of a capture to the restart.
constexpr float RESTART_DELAY_MS = 100.0f;
// Only load uses this height: reset leaves x and y alone, so later restarts happen wherever the
// emitter stands.
constexpr float START_Y_PX = 50.0f;
constexpr int DISARMED_DAMAGE = 0;
constexpr int ARMED_DAMAGE = 50;
constexpr float ARMING_MS = 1000.0f;
// A new course every COURSE_MIN_MS + randomBelow(COURSE_SPREAD_MS) ms, heading 0 to 358.
constexpr int COURSE_MIN_MS = 1000;
constexpr int COURSE_SPREAD_MS = 2000;
constexpr int HEADING_DRAW_DEG = 359;
// The emitter bounces when its centre comes this close to an edge.
constexpr int WALL_MARGIN_PX = 22;
// One more than WALL_MARGIN_PX, so that a bounced emitter no longer meets the far-wall test. In an
// area 800 wide it bounces from x = 778 and is put at 777, and 777 + 22 = 799 is below 800.
constexpr int FAR_WALL_MARGIN_PX = 23;
constexpr float BOUNCE_DEG = 180.0f;
// A ship closer than this to a beam line (strictly) is on the beam.
constexpr float BEAM_REACH_PX = 20.0f;
constexpr int ZAP_HIT_POINTS = 30;
constexpr int UPRIGHT_BEAM_DEG = 90;
constexpr float UPRIGHT_BEAM_OFFSET_PX = 1.0f;

constexpr int FIRST_SHIP = 0;
constexpr int SECOND_SHIP = 1;

// Sets the frame as well as the range, so the animation starts from the beginning of its new
// range.
void
showRange(Sprite& sprite, FrameRange frames)
{
    sprite.setFirstFrame(frames.first);
    sprite.setFrame(frames.first);
    sprite.setLastFrame(frames.last);
}

} // namespace

// The addresses are kept, not the values, so every read sees the ship's current position; the
// floats must outlive this object. While the pointers are null, that ship is neither ridden nor
// zapped.
void
LaserArray::setFirstShip(float* shipX, float* shipY)
{
    firstShipX = shipX;
    firstShipY = shipY;
}

void
LaserArray::setSecondShip(float* shipX, float* shipY)
{
    secondShipX = shipX;
    secondShipY = shipY;
}

void
LaserArray::setHitPoints(std::int32_t* firstShip, std::int32_t* secondShip)
{
    firstShipHitPoints = firstShip;
    secondShipHitPoints = secondShip;
}

bool
LaserArray::load(SpriteBase* frames, SDL_Surface* background, SoundPlayer* soundPlayer, int owner)
{
    const bool bound = Obstacle::load(frames, background, soundPlayer, owner);
    verticalBeam.init(frames, background);
    horizontalBeam.init(frames, background);
    zap.init(frames, background);
    showRange(zap, laser::ZAP);
    // The flash plays once: update waits for it to finish before another zap is possible.
    zap.setLooping(false);

    firstFrame = laser::EMITTER.first;
    lastFrame = laser::EMITTER.last;
    explosionFirstFrame = laser::EMITTER_BLAST.first;
    explosionLastFrame = laser::EMITTER_BLAST.last;
    speed = SPEED_PX_PER_S;
    resetDelay = RESTART_DELAY_MS;
    x = static_cast<float>(areaWidth) / 2.0f;
    y = START_Y_PX;
    damage = DISARMED_DAMAGE;
    // Comes after the frame fields are set, because Obstacle::reset copies firstFrame and
    // lastFrame into the sprite.
    reset();
    return bound;
}

void
LaserArray::afterUpdate(float frameMs)
{
    verticalBeam.update(frameMs);
    horizontalBeam.update(frameMs);
    zap.update(frameMs);

    if (firing && zap.isFinished()) {
        firing = false;
    }
    if (armTimer >= 0.0f) {
        armTimer -= frameMs;
        if (armTimer < 0.0f) {
            damage = ARMED_DAMAGE;
        }
    }
    courseTimer -= frameMs;
    if (courseTimer <= 0.0f) {
        newCourse();
    }
    // A capturing emitter drifts on too; it is shown on the captured ship when drawn.
    bounceOffWalls();
}

void
LaserArray::conceal()
{
    zap.conceal();
    verticalBeam.conceal();
    horizontalBeam.conceal();
    Obstacle::conceal();
}

void
LaserArray::reveal()
{
    if (isCapturing()) {
        rideCapturedShip();
    }
    if (firing) {
        zap.revealUnturned();
    }
    if (!triggered) {
        verticalBeam.reveal(UPRIGHT_BEAM_DEG);
        horizontalBeam.revealUnturned();
        // The emitter is shown unturned whatever its heading.
        sprite.reveal(0);
    }
    // The capture ends with its animation; the collision pass then starts the blast.
    if (sprite.getFrame() == laser::EMITTER_CAPTURE.last) {
        triggered = true;
    }
}

void
LaserArray::erase()
{
    zap.wipe();
    verticalBeam.wipe();
    horizontalBeam.wipe();
    Obstacle::erase();
}

void
LaserArray::draw()
{
    zap.paint(zapX, zapY);
    verticalBeam.paintTurned(static_cast<int>(x + UPRIGHT_BEAM_OFFSET_PX), areaHeight / 2, UPRIGHT_BEAM_DEG);
    horizontalBeam.paint(areaWidth / 2, static_cast<int>(y));
    sprite.paintTurned(static_cast<int>(x), static_cast<int>(y), 0);
}

// Unlike Obstacle::trigger, a contact does not hide the emitter. Once a capture runs, target keeps
// the ship caught first, whichever ship touches next.
void
LaserArray::trigger(int shipIndex)
{
    if (sprite.getFrame() == laser::EMITTER.first && isArmed()) {
        showRange(sprite, laser::EMITTER_CAPTURE);
        showRange(verticalBeam, laser::BEAM_LIT);
        showRange(horizontalBeam, laser::BEAM_LIT);
        // The captured ship has paid once; further contacts cost nothing.
        damage = DISARMED_DAMAGE;
        target = shipIndex;
    }
    // The capturing contact itself can reach this test and zap the other ship at once. isArmed
    // goes by the timer, not by the damage, so it still holds after the damage is cleared.
    if (!firing && isArmed()) {
        if (target == FIRST_SHIP) {
            zapIfOnBeam(secondShipX, secondShipY, secondShipHitPoints);
        } else if (target == SECOND_SHIP) {
            zapIfOnBeam(firstShipX, firstShipY, firstShipHitPoints);
        }
    }
}

void
LaserArray::reset()
{
    Obstacle::reset();
    showRange(verticalBeam, laser::BEAM_IDLE);
    showRange(horizontalBeam, laser::BEAM_IDLE);
    armTimer = ARMING_MS;
    damage = DISARMED_DAMAGE;
    newCourse();
}

// There is no separate flag: the frame shown is the state, so changing the sprite's range starts
// or ends a capture.
bool
LaserArray::isCapturing() const
{
    return laser::EMITTER_CAPTURE.contains(sprite.getFrame());
}

bool
LaserArray::holdsReset() const
{
    // A capture has ended: the restart waits until the collision pass has started
    // the explosion, however long the frame that ended it took.
    return target >= 0 && !exploded;
}

void
LaserArray::newCourse()
{
    courseTimer = static_cast<float>(randomBelow(COURSE_SPREAD_MS) + COURSE_MIN_MS);
    angle = static_cast<float>(randomBelow(HEADING_DRAW_DEG));
}

float*
LaserArray::capturedX() const
{
    return target == FIRST_SHIP ? firstShipX : target == SECOND_SHIP ? secondShipX : nullptr;
}

float*
LaserArray::capturedY() const
{
    return target == FIRST_SHIP ? firstShipY : target == SECOND_SHIP ? secondShipY : nullptr;
}

void
LaserArray::rideCapturedShip()
{
    const float* shipX = capturedX();
    const float* shipY = capturedY();
    if (shipX != nullptr && shipY != nullptr) {
        x = *shipX;
        y = *shipY;
    }
}

void
LaserArray::zapIfOnBeam(const float* shipX, const float* shipY, std::int32_t* hitPoints)
{
    if (shipX == nullptr || shipY == nullptr || hitPoints == nullptr) {
        return;
    }
    // Each beam spans the whole area, so one coordinate decides. With the emitter at x = 400, a
    // ship at 381 is on the upright beam whatever its y, and one at 380 is not.
    const bool onUprightBeam = x - BEAM_REACH_PX < *shipX && *shipX < x + BEAM_REACH_PX;
    const bool onLevelBeam = y - BEAM_REACH_PX < *shipY && *shipY < y + BEAM_REACH_PX;
    if (!onUprightBeam && !onLevelBeam) {
        return;
    }
    // Straight off the hit points: the ship's defense and invulnerability do not apply.
    *hitPoints -= ZAP_HIT_POINTS;
    // A copy of the position, so the flash stays where the ship was hit while the ship flies on.
    zapX = static_cast<std::int32_t>(*shipX);
    zapY = static_cast<std::int32_t>(*shipY);
    zap.setFrame(laser::ZAP.first);
    firing = true;
}

// Puts the emitter back inside and turns it straight round rather than mirroring its path: a
// heading of 30 at the right edge becomes -150. The angle is not wrapped here; newCourse replaces
// it.
void
LaserArray::bounceOffWalls()
{
    if (x - WALL_MARGIN_PX < 0.0f) {
        x = WALL_MARGIN_PX;
        angle += BOUNCE_DEG;
    } else if (x + WALL_MARGIN_PX >= static_cast<float>(areaWidth)) {
        x = static_cast<float>(areaWidth - FAR_WALL_MARGIN_PX);
        angle -= BOUNCE_DEG;
    }
    if (y - WALL_MARGIN_PX < 0.0f) {
        y = WALL_MARGIN_PX;
        angle += BOUNCE_DEG;
    } else if (y + WALL_MARGIN_PX >= static_cast<float>(areaHeight)) {
        y = static_cast<float>(areaHeight - FAR_WALL_MARGIN_PX);
        angle -= BOUNCE_DEG;
    }
}

void
LaserArray::serialize(StateArchive& io)
{
    Obstacle::serialize(io);
    verticalBeam.serialize(io);
    horizontalBeam.serialize(io);
    zap.serialize(io);
    io.field(zapX);
    io.field(zapY);
    io.field(firing);
    io.field(courseTimer);
    io.field(armTimer);
}
