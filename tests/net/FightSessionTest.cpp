// The real fight between two machines over the pretend network: every ship in both
// seats and every sector, each seat flown by a computer pilot on its own machine.
#include <gtest/gtest.h>

#include "FightDuel.h"
#include "content/SectorTable.h"
#include "content/ShipTable.h"
#include "match/Fight.h"

namespace {

// A minute and a half of play; every fight of the set ends far sooner.
constexpr int TICK_CAP = 60 * 90;
// A hard line: 150 ms round trip with its jitter, a loss in twenty, some packets
// doubled and some overtaken.
constexpr LinkConditions ROUGH_LINE{75.0, 15.0, 0.05, 0.02, 0.03, 20.0};
constexpr std::uint32_t NETWORK_SEED = 4242;

// Ship i in seat 1 and, seven along the roster, in seat 2; every sector twice.
duelkit::FightChoice
choiceOf(int i)
{
    return {i % content::SECTOR_COUNT, i, (i + 7) % content::SHIP_COUNT, 700u + static_cast<std::uint32_t>(i)};
}

class FightSessionSet : public testing::TestWithParam<int> {};

TEST_P(FightSessionSet, BothMachinesConfirmTheSameFramesAndTheSameResult)
{
    const duelkit::FightChoice choice = choiceOf(GetParam());
    SCOPED_TRACE(testing::Message() << content::ship(choice.ship1).displayName << " against "
                                    << content::ship(choice.ship2).displayName << " in "
                                    << content::sector(choice.level).name);
    FightDuel duel(choice, NETWORK_SEED + static_cast<std::uint32_t>(GetParam()), ROUGH_LINE);
    ASSERT_FALSE(testing::Test::HasFailure());
    ASSERT_TRUE(duel.runToTheEnd(TICK_CAP)) << "both machines confirm the fight's end";

    std::size_t frames = 0;
    int parted = -1;
    EXPECT_TRUE(duel.digestsAgree(frames, parted)) << "the machines part on frame " << parted;
    EXPECT_GT(frames, 0u);
    EXPECT_TRUE(duel.inputsAgree(parted)) << "the machines record frame " << parted << " apart";
    EXPECT_EQ(duel.fight(0).getDestroyedShip(), duel.fight(1).getDestroyedShip());
    for (int side = 0; side < 2; ++side) {
        EXPECT_EQ(duel.machine(side).session.getState(), SessionState::RUNNING) << "machine " << side;
        EXPECT_GT(duel.machine(side).session.getStats().rollbacks, 0) << "the line made machine " << side << " guess";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryShipInBothSeatsAndEverySector, FightSessionSet,
                         testing::Range(0, int{content::SHIP_COUNT}));

} // namespace
