// The two-machine harness of the real fight.
#include "FightDuel.h"

#include <algorithm>

#include "computer/ComputerPilot.h"
#include "match/FrameClock.h"

namespace {

// Steps two copies of one fight in lockstep, each through its own rollback session, over a
// simulated network with one shared clock. Every tick feeds each pilot's controls to its session,
// then collects the digests and inputs that session has newly confirmed. Those two records are
// what the agreement checks compare afterwards, while the frame each side was decided on tells
// when a run may stop.
SessionOptions
seatOptions(int seat)
{
    SessionOptions options;
    options.localSeat = seat;
    return options;
}

} // namespace

FightMachine::FightMachine(const duelkit::FightChoice& choice, SimLink& link, int localSeat)
    : staged(choice, FightDuel::AREA_W, FightDuel::AREA_H), target(staged.getFight()),
      session(link, target, seatOptions(localSeat)), seat(localSeat)
{
}

FightDuel::FightDuel(const duelkit::FightChoice& choice, std::uint32_t networkSeed, const LinkConditions& conditions)
    : network(networkSeed, conditions)
{
    for (int side = 0; side < 2; ++side) {
        // Held by pointer, so a machine never moves while its session refers to its own target.
        machines[static_cast<std::size_t>(side)] = std::make_unique<FightMachine>(choice, network.end(side), side);
    }
}

void
FightDuel::tick()
{
    tick(Commands{});
}

void
FightDuel::tick(const Commands& commands)
{
    nowMs += TICK_MS;
    for (int side = 0; side < 2; ++side) {
        FightMachine& one = machine(side);
        Fight& own = one.staged.getFight();
        // The pilot reads the fight as this machine has it now, guesses and all, as a
        // person watching this screen would.
        const PilotControls local =
            own.takesControls() ? one.staged.pilot(one.seat).controls(FrameClock::PACED_FRAME_MS) : PilotControls();
        const auto s = static_cast<std::size_t>(side);
        one.session.tick(nowMs, local, commands.pausePressed[s], commands.leave[s]);
        std::uint64_t digest = 0;
        FightInput input;
        // The next frame wanted equals the number already recorded: with frames 0 to 11 stored, it
        // asks for 12. Both calls must succeed before either is stored, which keeps the two lists
        // the same length. One tick may add several frames or none.
        while (one.session.confirmedDigest(static_cast<int>(one.digests.size()), digest)
               && one.session.confirmedInput(static_cast<int>(one.inputs.size()), input)) {
            one.digests.push_back(digest);
            one.inputs.push_back(input);
        }
        // A decision stepped on a wrong guess may be undone by the rollback after it.
        int& decided = decidedAt[static_cast<std::size_t>(side)];
        if (!own.isDecided()) {
            decided = -1;
        } else if (decided < 0) {
            decided = one.session.getFrame();
        }
    }
}

bool
FightDuel::runToTheEnd(int maxTicks)
{
    for (int i = 0; i < maxTicks; ++i) {
        tick();
        // If the sides were decided on frames 900 and 902, both must have confirmed 902, so no
        // later rollback can undo either result.
        const int last = std::max(decidedAt[0], decidedAt[1]);
        if (decidedAt[0] >= 0 && decidedAt[1] >= 0 && fight(0).isDecided() && fight(1).isDecided()
            && machine(0).session.getConfirmedFrame() >= last && machine(1).session.getConfirmedFrame() >= last) {
            return true;
        }
    }
    return false;
}

bool
FightDuel::digestsAgree(std::size_t& frames, int& firstDifference) const
{
    const std::vector<std::uint64_t>& first = machines[0]->digests;
    const std::vector<std::uint64_t>& second = machines[1]->digests;
    // One side may have confirmed further. With 500 and 497 digests only the first 497 are
    // compared, which also keeps the second range within bounds.
    frames = std::min(first.size(), second.size());
    const auto parted = std::mismatch(first.begin(), first.begin() + static_cast<std::ptrdiff_t>(frames), second.begin());
    firstDifference = parted.first == first.begin() + static_cast<std::ptrdiff_t>(frames)
                          ? -1
                          : static_cast<int>(parted.first - first.begin());
    return firstDifference < 0;
}

bool
FightDuel::inputsAgree(int& firstDifference) const
{
    const std::vector<FightInput>& first = machines[0]->inputs;
    const std::vector<FightInput>& second = machines[1]->inputs;
    // A difference in length is no disagreement, only a differing frame within the shared part is.
    const std::size_t frames = std::min(first.size(), second.size());
    for (std::size_t f = 0; f < frames; ++f) {
        if (first[f].seats != second[f].seats || first[f].pause != second[f].pause) {
            firstDifference = static_cast<int>(f);
            return false;
        }
    }
    firstDifference = -1;
    return true;
}
