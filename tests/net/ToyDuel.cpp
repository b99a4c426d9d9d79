// The two-machine harness.
#include "ToyDuel.h"

#include <algorithm>

namespace {

// Puts two machines on the two ends of one simulated network and moves them along a shared pretend
// clock. Each tick hands a machine its pilot's controls and any pressed buttons, then gathers the
// digests its session has newly confirmed; the run methods repeat that until a condition holds or
// the ticks run out, and digestsAgree compares what was gathered.
constexpr std::uint32_t GAME_SEED_SALT = 0x9E3779B9u;
constexpr std::uint32_t PILOT_SEED_SALT = 0x85EBCA6Bu;

} // namespace

ToyMachine::ToyMachine(SimLink& link, std::uint32_t gameSeed, std::uint32_t pilotSeed, int hitPoints,
                       const SessionOptions& options)
    : game(gameSeed, hitPoints), pilot(pilotSeed), session(link, game, options)
{
}

ToyDuel::ToyDuel(std::uint32_t seed, const LinkConditions& conditions, int hitPoints, int inputDelay)
    : network(seed, conditions)
{
    for (int side = 0; side < 2; ++side) {
        SessionOptions options;
        options.localSeat = side;
        options.inputDelay = inputDelay;
        // Both sides get the same game seed, or their states would differ from the first frame.
        // The pilot seed includes the side, so the two ships are flown differently.
        machines[static_cast<std::size_t>(side)]
            = std::make_unique<ToyMachine>(network.end(side), seed ^ GAME_SEED_SALT,
                                           (seed + static_cast<std::uint32_t>(side)) * PILOT_SEED_SALT, hitPoints,
                                           options);
    }
}

void
ToyDuel::tick()
{
    // Time passes for a stopped machine as well, so it finds a later clock when it resumes.
    nowMs += TICK_MS;
    for (auto& one : machines) {
        if (one->stopped) {
            continue;
        }
        one->session.tick(nowMs, one->pilot.next(), one->pressPause, one->pressLeave);
        one->pressPause = false;
        one->pressLeave = false;
        std::uint64_t digest = 0;
        // The number of digests held is also the next frame to ask for. A tick may confirm several
        // frames or none, so it asks until the session has no more.
        while (one->session.confirmedDigest(static_cast<int>(one->digests.size()), digest)) {
            one->digests.push_back(digest);
        }
    }
}

bool
ToyDuel::runToTheEnd(int maxTicks)
{
    for (int i = 0; i < maxTicks; ++i) {
        tick();
        // Until confirmed, a decision may rest on guesses and the machines may name different
        // frames, say 900 and 904; both must then have confirmed 904.
        const int decided = std::max(machine(0).game.getDecidedFrame(), machine(1).game.getDecidedFrame());
        if (machine(0).game.getDecidedFrame() != ToyGame::UNDECIDED
            && machine(1).game.getDecidedFrame() != ToyGame::UNDECIDED
            && machine(0).session.getConfirmedFrame() >= decided && machine(1).session.getConfirmedFrame() >= decided) {
            return true;
        }
    }
    return false;
}

bool
ToyDuel::runUntilEnded(int side, int maxTicks)
{
    for (int i = 0; i < maxTicks; ++i) {
        tick();
        if (machine(side).session.getState() == SessionState::ENDED) {
            return true;
        }
    }
    return false;
}

bool
ToyDuel::digestsAgree(std::size_t& frames) const
{
    const std::vector<std::uint64_t>& first = machines[0]->digests;
    const std::vector<std::uint64_t>& second = machines[1]->digests;
    // One machine may have confirmed further than the other, so just the common beginning is
    // compared. With nothing in common the answer is true, which is why callers check the count
    // too.
    frames = std::min(first.size(), second.size());
    return std::equal(first.begin(), first.begin() + static_cast<std::ptrdiff_t>(frames), second.begin());
}
