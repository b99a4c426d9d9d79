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
#include "FigureLines.h"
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
constexpr std::uint32_t NETWORK_SEED = 77;

TEST(NetFightFigures, DISABLED_WaitsRollbacksAndCpuTimeByRoundTripAndLoss)
{
    figures::Tally::printHeading();
    for (double roundTripMs : figures::ROUND_TRIPS_MS) {
        for (double loss : figures::LOSSES) {
            const LinkConditions link = figures::line(roundTripMs, loss);
            figures::Tally tally;
            for (const duelkit::FightChoice& choice : FIGHTS) {
                FightDuel duel(choice, NETWORK_SEED, link);
                const std::clock_t start = std::clock();
                duel.runToTheEnd(TICK_CAP);
                tally.cpuSeconds += static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
                std::size_t frames = 0;
                int parted = -1;
                EXPECT_TRUE(duel.digestsAgree(frames, parted)) << "parted on frame " << parted;
                for (int side = 0; side < 2; ++side) {
                    tally.add(duel.machine(side).session.getStats());
                }
            }
            tally.print(roundTripMs, loss);
        }
    }
}

} // namespace
