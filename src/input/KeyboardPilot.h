// A person's seat: the controls are that player's held keys and joystick.
#pragma once

#include "input/Input.h"
#include "input/Pilot.h"

class KeyboardPilot final : public Pilot {
public:
    // Reads input (not owned, polled by the match) for the player of slot (0 or 1).
    KeyboardPilot(const Input& input, int slot);

    PilotControls controls(float frameMs) override;

private:
    const Input& input;
    bool firstPlayer;
};
