// The figures of online play over the pretend network, with the toy game standing in
// for the fight: how often a machine waits, how far it rolls back, and the CPU time a
// tick of the session takes. Disabled in the suite (it measures, it checks nothing
// that can fail); run it from an optimised build:
//   build/tests/voidarc_tests --gtest_also_run_disabled_tests --gtest_filter='NetFigures.*'
#include "ToyDuel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

constexpr int TICKS = 60 * 60;
constexpr std::uint32_t SEEDS[] = {101, 202, 303};
// Hit points no toy fight runs out of in a minute, so every tick is play.
constexpr int ENDLESS = 1 << 20;
constexpr double ROUND_TRIPS_MS[] = {0.0, 50.0, 150.0, 250.0};
constexpr double LOSSES[] = {0.0, 0.05, 0.10};
// Each packet is late by up to a tenth of the round trip more; one in a hundred is
// doubled and one in fifty held back 20 ms.
constexpr double JITTER_SHARE = 0.1;
constexpr double DUPLICATION = 0.01;
constexpr double REORDERING = 0.02;
constexpr double REORDER_DELAY_MS = 20.0;

TEST(NetFigures, DISABLED_WaitsRollbacksAndCpuTimeByRoundTripAndLoss)
{
    std::printf("round trip | loss | ticks waited | ticks slowed | mean rollback | largest | CPU per tick\n");
    for (double roundTripMs : ROUND_TRIPS_MS) {
        for (double loss : LOSSES) {
            const LinkConditions link{roundTripMs / 2.0, roundTripMs * JITTER_SHARE, loss, DUPLICATION, REORDERING,
                                      REORDER_DELAY_MS};
            long ticks = 0;
            long waits = 0;
            long slowdowns = 0;
            long rollbacks = 0;
            long rolledBack = 0;
            int largest = 0;
            double cpuSeconds = 0.0;
            for (std::uint32_t seed : SEEDS) {
                ToyDuel duel(seed, link, ENDLESS);
                const std::clock_t start = std::clock();
                for (int i = 0; i < TICKS; ++i) {
                    duel.tick();
                }
                cpuSeconds += static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
                std::size_t frames = 0;
                EXPECT_TRUE(duel.digestsAgree(frames));
                for (int side = 0; side < 2; ++side) {
                    const SessionStats& stats = duel.machine(side).session.getStats();
                    ticks += stats.ticks;
                    waits += stats.waits;
                    slowdowns += stats.slowdowns;
                    rollbacks += stats.rollbacks;
                    rolledBack += stats.rolledBackFrames;
                    largest = std::max(largest, stats.longestRollback);
                }
            }
            std::printf("%7.0f ms | %3.0f %% | %10.2f %% | %10.2f %% | %9.2f frames | %7d | %9.2f us\n", roundTripMs,
                        loss * 100.0, 100.0 * static_cast<double>(waits) / static_cast<double>(ticks),
                        100.0 * static_cast<double>(slowdowns) / static_cast<double>(ticks),
                        rollbacks > 0 ? static_cast<double>(rolledBack) / static_cast<double>(rollbacks) : 0.0,
                        largest, 1e6 * cpuSeconds / static_cast<double>(ticks));
        }
    }
}

} // namespace
