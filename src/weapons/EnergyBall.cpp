// Discharge's charge sphere: swings round in a curve until it flies almost back
// the way it was launched, and keeps that line.
#include "weapons/EnergyBall.h"

#include <algorithm>

#include "base/Random.h"
#include "base/StateArchive.h"
#include "content/frames/DischargeFrames.h"
#include "weapons/MissileTable.h"

namespace {

constexpr FrameRange LOOP_FRAMES = frames::discharge::ENERGY_BALL_LOOP;
// The swing stops 170 to 179 degrees either side of the launch heading.
constexpr int CURVE_LIMIT_MIN_DEG = 170;
constexpr int CURVE_LIMIT_DRAWS = 10;
// The head start is (random integer x side) % HEAD_START_SPAN_DEG, the remainder
// keeping the sign: 0 to 199 degrees the way the ball curves.
constexpr int HEAD_START_SPAN_DEG = 200;
constexpr float CURVE_RATE_DEG_PER_MS = 1.2f;
// Added to the row's speed: 0 .. SPEED_DRAWS - 1 px/s.
constexpr int SPEED_DRAWS = 200;

} // namespace

EnergyBall::EnergyBall()
    : Weapon(missiles::ENERGY_BALL)
{
}

void
EnergyBall::launch(float launchX, float launchY, float headingDeg)
{
    Weapon::launch(launchX, launchY, headingDeg);
    // The run-in plays again from its start on every launch.
    showFrames(getStats().flightFrames);
    curveDirection = randomInt() % 2 != 0 ? 1 : -1;
    curveLimit = static_cast<float>(CURVE_LIMIT_MIN_DEG + randomBelow(CURVE_LIMIT_DRAWS));
    baseHeading = headingDeg;
    angle += static_cast<float>((randomInt() * curveDirection) % HEAD_START_SPAN_DEG);
    curveRate = CURVE_RATE_DEG_PER_MS;
    speed = getStats().speed + static_cast<float>(randomBelow(SPEED_DRAWS));
    maxSpeed = speed;
}

void
EnergyBall::update(float frameMs)
{
    Weapon::update(frameMs);
    if (sprite.getFrame() >= LOOP_FRAMES.first) {
        sprite.setFirstFrame(LOOP_FRAMES.first);
    }
}

void
EnergyBall::advance()
{
    angle += static_cast<float>(curveDirection) * dt * curveRate;
    angle = std::clamp(angle, baseHeading - curveLimit, baseHeading + curveLimit);
    move(speed * dt * timeScale, angle);
}

void
EnergyBall::serialize(StateArchive& io)
{
    Weapon::serialize(io);
    io.field(baseHeading);
    io.field(curveLimit);
    io.field(curveDirection);
    io.field(curveRate);
}
