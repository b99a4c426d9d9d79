// The yardstick pilot: it only turns its nose toward the opponent and holds the primary.
#include "ChaserPilot.h"

#include "base/Angles.h"
#include "computer/PilotMath.h"
#include "match/ObjectManager.h"
#include "objects/Physics.h"
#include "ships/Ship.h"

// Works from the ships' present positions alone and remembers nothing between frames. If either
// ship is absent from the registry, it returns the controls as constructed.
ChaserPilot::ChaserPilot(const ObjectManager& matchRegistry, int seat)
    : registry(matchRegistry), slot(seat)
{
}

PilotControls
ChaserPilot::controls(float frameMs)
{
    PilotControls held;
    const Ship* self = registry.getShip(slot);
    const Ship* opponent = registry.getShip(1 - slot);
    if (self == nullptr || opponent == nullptr) {
        return held;
    }
    const float bearing = angles::headingTo(self->getX(), self->getY(), opponent->getX(), opponent->getY());
    const float turn = pilot_math::turnBetween(self->getAngle(), bearing);
    // Half a step is the dead zone: with a 6 degree step, a bearing 2 degrees off is left alone,
    // since turning would end 4 degrees off on the other side.
    const float halfStep = physics::turnStepDeg(self->getTurnRateDegPer20Ms(), frameMs) / 2.0f;
    held.left = turn > halfStep;
    held.right = turn < -halfStep;
    held.primary = true;
    return held;
}
