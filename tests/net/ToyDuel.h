// Two machines in one process, each running a rollback session over its end of a
// pretend network with a toy game, ticked together at 60 a second of pretend time.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "ToyGame.h"
#include "net/RollbackSession.h"
#include "net/SimNetwork.h"

struct ToyMachine {
    ToyMachine(SimLink& link, std::uint32_t gameSeed, std::uint32_t pilotSeed, int hitPoints,
               const SessionOptions& options);

    ToyGame game;
    ToyPilot pilot;
    RollbackSession session;
    // The digests of its confirmed frames, in frame order.
    std::vector<std::uint64_t> digests;
    // Pressed on its next tick.
    bool pressPause = false;
    bool pressLeave = false;
    // A machine that is not ticking (its player's computer is slow, or not started).
    bool stopped = false;
};

class ToyDuel final {
public:
    static constexpr double TICK_MS = 1000.0 / 60.0;

    ToyDuel(std::uint32_t seed, const LinkConditions& conditions, int hitPoints = ToyGame::DEFAULT_HIT_POINTS,
            int inputDelay = SessionOptions::DEFAULT_INPUT_DELAY);

    ToyMachine& machine(int side) { return *machines[static_cast<std::size_t>(side)]; }
    SimNetwork& getNetwork() { return network; }
    double getNowMs() const { return nowMs; }

    // One 60th of a second on both machines (but those stopped).
    void tick();
    // Ticks until both games are decided and both machines have confirmed that
    // frame, or ticks run out; false then.
    bool runToTheEnd(int maxTicks);
    // Ticks until the first machine's session has ended, or ticks run out.
    bool runUntilEnded(int side, int maxTicks);

    // Whether both machines' confirmed digests agree on every frame both confirmed,
    // and how many that is.
    bool digestsAgree(std::size_t& frames) const;

private:
    SimNetwork network;
    std::array<std::unique_ptr<ToyMachine>, 2> machines;
    double nowMs = 0.0;
};
