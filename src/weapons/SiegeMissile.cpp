// Siege's barrage missile: flies forward while its heading wanders from side to side.
#include "weapons/SiegeMissile.h"

#include <cmath>

#include "base/Random.h"
#include "base/StateArchive.h"
#include "weapons/MissileTable.h"

namespace {

constexpr float WANDER_SPEED_DEG_PER_S = 100.0f;
// A wander is randomBelow(WANDER_DRAWS) - WANDER_OFFSET_DEG degrees.
constexpr int WANDER_DRAWS = 40;
constexpr int WANDER_OFFSET_DEG = 19;

} // namespace

SiegeMissile::SiegeMissile()
    : Weapon(missiles::SIEGE_MISSILE)
{
}

void
SiegeMissile::launch(float launchX, float launchY, float headingDeg)
{
    Weapon::launch(launchX, launchY, headingDeg);
    drawWander();
    wanderSpeed = WANDER_SPEED_DEG_PER_S;
}

void
SiegeMissile::drawWander()
{
    wanderTurn = static_cast<float>(randomBelow(WANDER_DRAWS) - WANDER_OFFSET_DEG);
    wanderDone = 0.0f;
}

void
SiegeMissile::advance()
{
    Weapon::advance();
    if (wanderDone < std::fabs(wanderTurn)) {
        const float step = wanderSpeed * dt * timeScale;
        wanderDone += step;
        angle += wanderTurn >= 0.0f ? step : -step;
    } else {
        // A wander of 0 is done at once and redrawn on the next frame.
        drawWander();
    }
}

void
SiegeMissile::serialize(StateArchive& io)
{
    Weapon::serialize(io);
    io.field(wanderTurn);
    io.field(wanderDone);
    io.field(wanderSpeed);
}
