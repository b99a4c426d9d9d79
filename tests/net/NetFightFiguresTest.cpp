// The figures of online play with the real fight over the pretend network: how often
// a machine waits, how far it rolls back, and the CPU time of a presented frame (a
// tick of the session: the pilot, the session, the fight's steps and saves; painting
// left out). Disabled in the suite (it measures, it checks nothing that can fail);
// run it from an optimised build:
//   build-rel/tests/voidarc_tests --gtest_also_run_disabled_tests --gtest_filter='NetFightFigures.*'
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "FightDuel.h"
#include "content/SectorTable.h"
#include "content/ShipTable.h"

namespace {

// Each fight to its end and its confirmation, or a minute at most.
constexpr int TICK_CAP = 60 * 60;
constexpr duelkit::FightChoice FIGHTS[] = {
    {content::LOREN_GALAXY, content::VALKYRIE, content::ROGUE, 21u},
    {content::GAEA_ASTEROID_BELT, content::HELIX, content::HUNTER_KILLER, 22u},
    {content::JUNKYARD, content::ONSLAUGHT, content::TEL_KEK, 23u},
};
constexpr double ROUND_TRIPS_MS[] = {0.0, 50.0, 150.0, 250.0};
constexpr double LOSSES[] = {0.0, 0.05, 0.10};
// As in the toy figures: jitter a tenth of the round trip, one packet in a hundred
// doubled and one in fifty held back 20 ms.
constexpr double JITTER_SHARE = 0.1;
constexpr double DUPLICATION = 0.01;
constexpr double REORDERING = 0.02;
constexpr double REORDER_DELAY_MS = 20.0;
constexpr std::uint32_t NETWORK_SEED = 77;

TEST(NetFightFigures, DISABLED_WaitsRollbacksAndCpuTimeByRoundTripAndLoss)
{
    std::printf("round trip | loss | ticks waited | mean rollback | largest | CPU per presented frame\n");
    for (double roundTripMs : ROUND_TRIPS_MS) {
        for (double loss : LOSSES) {
            const LinkConditions link{roundTripMs / 2.0, roundTripMs * JITTER_SHARE, loss, DUPLICATION, REORDERING,
                                      REORDER_DELAY_MS};
            long ticks = 0;
            long waits = 0;
            long rollbacks = 0;
            long rolledBack = 0;
            int largest = 0;
            double cpuSeconds = 0.0;
            for (const duelkit::FightChoice& choice : FIGHTS) {
                FightDuel duel(choice, NETWORK_SEED, link);
                const std::clock_t start = std::clock();
                duel.runToTheEnd(TICK_CAP);
                cpuSeconds += static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
                std::size_t frames = 0;
                int parted = -1;
                EXPECT_TRUE(duel.digestsAgree(frames, parted)) << "parted on frame " << parted;
                for (int side = 0; side < 2; ++side) {
                    const SessionStats& stats = duel.machine(side).session.getStats();
                    ticks += stats.ticks;
                    waits += stats.waits;
                    rollbacks += stats.rollbacks;
                    rolledBack += stats.rolledBackFrames;
                    largest = std::max(largest, stats.longestRollback);
                }
            }
            std::printf("%7.0f ms | %3.0f %% | %10.2f %% | %9.2f frames | %7d | %9.1f us\n", roundTripMs,
                        loss * 100.0, 100.0 * static_cast<double>(waits) / static_cast<double>(ticks),
                        rollbacks > 0 ? static_cast<double>(rolledBack) / static_cast<double>(rollbacks) : 0.0,
                        largest, 1e6 * cpuSeconds / static_cast<double>(ticks));
        }
    }
}

} // namespace
