// The figures of online play over the pretend network, with the toy game standing in
// for the fight: how often a machine waits, how far it rolls back, and the CPU time a
// tick of the session takes. Disabled in the suite (it measures, it checks nothing
// that can fail); run it from an optimised build:
//   build/tests/voidarc_tests --gtest_also_run_disabled_tests --gtest_filter='NetFigures.*'
#include "FigureLines.h"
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
TEST(NetFigures, DISABLED_WaitsRollbacksAndCpuTimeByRoundTripAndLoss)
{
    figures::Tally::printHeading();
    for (double roundTripMs : figures::ROUND_TRIPS_MS) {
        for (double loss : figures::LOSSES) {
            const LinkConditions link = figures::line(roundTripMs, loss);
            figures::Tally tally;
            for (std::uint32_t seed : SEEDS) {
                ToyDuel duel(seed, link, ENDLESS);
                const std::clock_t start = std::clock();
                for (int i = 0; i < TICKS; ++i) {
                    duel.tick();
                }
                tally.cpuSeconds += static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
                std::size_t frames = 0;
                EXPECT_TRUE(duel.digestsAgree(frames));
                for (int side = 0; side < 2; ++side) {
                    tally.add(duel.machine(side).session.getStats());
                }
            }
            tally.print(roundTripMs, loss);
        }
    }
}

} // namespace
