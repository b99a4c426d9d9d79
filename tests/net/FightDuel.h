// Two machines in one process fighting the real fight over a pretend network: each
// sets up the same fight, its own seat flown by a computer pilot whose controls go
// over the network like a person's, stepped by its own rollback session.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "match/DuelKit.h"
#include "net/FightTarget.h"
#include "net/RollbackSession.h"
#include "net/SimNetwork.h"

struct FightMachine {
    FightMachine(const duelkit::FightChoice& choice, SimLink& link, int seat);

    duelkit::ComputerFight staged;
    FightTarget target;
    RollbackSession session;
    int seat;
    // The digests of its confirmed frames and what they were stepped with, in frame order.
    std::vector<std::uint64_t> digests;
    std::vector<FightInput> inputs;
};

class FightDuel final {
public:
    static constexpr double TICK_MS = 1000.0 / 60.0;
    static constexpr int AREA_W = 800;
    static constexpr int AREA_H = 600;

    FightDuel(const duelkit::FightChoice& choice, std::uint32_t networkSeed, const LinkConditions& conditions);

    FightMachine& machine(int side) { return *machines[static_cast<std::size_t>(side)]; }
    Fight& fight(int side) { return machine(side).staged.getFight(); }

    // What each machine's person does on a tick besides flying: P, and leaving.
    struct Commands {
        std::array<bool, 2> pausePressed{};
        std::array<bool, 2> leave{};
    };

    // One 60th of a second on both machines.
    void tick();
    void tick(const Commands& commands);
    SimNetwork& getNetwork() { return network; }
    // Ticks until both fights are decided and both machines have confirmed the later
    // of the two frames it was decided on, or ticks run out; false then.
    bool runToTheEnd(int maxTicks);
    // Whether both machines' confirmed digests agree on every frame both confirmed,
    // the first frame they part on (-1 none), and how many frames that is.
    bool digestsAgree(std::size_t& frames, int& firstDifference) const;
    // Whether both machines stepped every frame both confirmed with the same input
    // (what each records), and the first frame where they did not (-1 none).
    bool inputsAgree(int& firstDifference) const;

private:
    SimNetwork network;
    std::array<std::unique_ptr<FightMachine>, 2> machines;
    std::array<int, 2> decidedAt{{-1, -1}};
    double nowMs = 0.0;
};
