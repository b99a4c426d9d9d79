// Builds the pilots a match's seats were chosen for and hands them over.
#include "computer/SeatPilots.h"

#include <memory>

#include "computer/ComputerPilot.h"
#include "input/KeyboardPilot.h"
#include "match/Match.h"

namespace seats {

void
seatPilots(Match& match)
{
    for (int slot = 0; slot < Match::PLAYER_COUNT; ++slot) {
        if (match.getPilotKind(slot) == PilotKind::COMPUTER) {
            match.handOver(slot, std::make_unique<ComputerPilot>(
                                     match.getRegistry(), slot, Fight::pilotSeed(match.getFight().getSetup().seed, slot)));
        } else {
            match.handOver(slot, std::make_unique<KeyboardPilot>(match.getInput(), slot));
        }
    }
}

} // namespace seats
