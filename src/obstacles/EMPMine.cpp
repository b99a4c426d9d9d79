// A drifting mine whose blast stuns the ship it strikes.
#include "obstacles/EMPMine.h"

namespace {

constexpr float RESTART_DELAY_MS = 1000.0f;
constexpr float STUN_MS = 3000.0f;
constexpr int FIRST_SHIP = 0;

} // namespace

EMPMine::EMPMine()
    : Drifter(drifters::EMP_MINE)
{
    // None of the resets touches this delay, so setting it once here serves every crossing.
    resetDelay = RESTART_DELAY_MS;
}

void
EMPMine::setFirstShip(float* shipX, float* shipY)
{
    firstShipX = shipX;
    firstShipY = shipY;
}

void
EMPMine::setSecondShip(float* shipX, float* shipY)
{
    secondShipX = shipX;
    secondShipY = shipY;
}

void
EMPMine::reset()
{
    Drifter::reset();
    // Must follow the base reset, which draws travelAngle; the mine moves along travelAngle, so
    // this turns the picture and not the path.
    angle = travelAngle;
    stuns = true;
    stunTime = STUN_MS;
}

float*
EMPMine::explosionX(int shipIndex)
{
    // The target, not shipIndex, picks the ship, so the choice holds only until reset clears
    // target.
    float* shipX = target == FIRST_SHIP ? firstShipX : secondShipX;
    return shipX != nullptr ? shipX : Drifter::explosionX(shipIndex);
}

float*
EMPMine::explosionY(int shipIndex)
{
    float* shipY = target == FIRST_SHIP ? firstShipY : secondShipY;
    return shipY != nullptr ? shipY : Drifter::explosionY(shipIndex);
}

float
EMPMine::explosionDuration()
{
    return stunTime;
}
