// What one frame of a fight is stepped with: both seats' controls and the person's
// commands, so that whatever replays a fight sees them on the frame they came.
#pragma once

#include <array>

#include "base/Player.h"
#include "input/Pilot.h"

struct FightInput {
    // Slot 0 is player 1's seat.
    std::array<PilotControls, players::COUNT> seats{};
    // The fight is paused for this frame.
    bool pause = false;
    // The players leave the fight after this frame.
    bool leave = false;
};
