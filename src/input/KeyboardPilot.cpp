// A person's seat: the controls are that player's held keys and joystick.
#include "input/KeyboardPilot.h"

#include "base/Player.h"

// Copies one player's held flags out of the shared Input each time controls are asked for, so the
// answer is as fresh as the last poll. The player is settled at construction: any slot other than
// SLOT_ONE reads player 2.
KeyboardPilot::KeyboardPilot(const Input& heldKeys, int slot)
    : input(heldKeys), firstPlayer(slot == players::SLOT_ONE)
{
}

PilotControls
KeyboardPilot::controls(float /*frameMs*/)
{
    // Starts all false. Up becomes thrust; Input's down flag has no control here.
    PilotControls held;
    if (firstPlayer) {
        held.thrust = input.isP1Up();
        held.left = input.isP1Left();
        held.right = input.isP1Right();
        held.primary = input.isP1Primary();
        held.secondary = input.isP1Secondary();
        held.special = input.isP1Special();
    } else {
        held.thrust = input.isP2Up();
        held.left = input.isP2Left();
        held.right = input.isP2Right();
        held.primary = input.isP2Primary();
        held.secondary = input.isP2Secondary();
        held.special = input.isP2Special();
    }
    return held;
}
