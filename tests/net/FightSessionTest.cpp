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

// A second of play on the rough line.
constexpr int SECOND = 60;

TEST(FightSession, EitherPlayersPPausesTheRealFightOnBothMachinesAndEitherResumesIt)
{
    FightDuel duel(choiceOf(3), NETWORK_SEED, ROUGH_LINE);
    for (int i = 0; i < 3 * SECOND; ++i) {
        duel.tick();
    }
    FightDuel::Commands joinerPauses;
    joinerPauses.pausePressed[1] = true;
    duel.tick(joinerPauses);
    for (int i = 0; i < SECOND; ++i) {
        duel.tick();
    }
    ASSERT_TRUE(duel.machine(0).session.isPaused());
    ASSERT_TRUE(duel.machine(1).session.isPaused());
    // Nothing moves while paused, on either machine.
    const std::uint64_t hostBefore = duel.fight(0).digest();
    const std::uint64_t joinerBefore = duel.fight(1).digest();
    for (int i = 0; i < SECOND; ++i) {
        duel.tick();
    }
    EXPECT_EQ(duel.fight(0).digest(), hostBefore);
    EXPECT_EQ(duel.fight(1).digest(), joinerBefore);

    FightDuel::Commands hostResumes;
    hostResumes.pausePressed[0] = true;
    duel.tick(hostResumes);
    for (int i = 0; i < SECOND; ++i) {
        duel.tick();
    }
    EXPECT_FALSE(duel.machine(0).session.isPaused());
    EXPECT_FALSE(duel.machine(1).session.isPaused());
    EXPECT_NE(duel.fight(0).digest(), hostBefore);
    std::size_t frames = 0;
    int parted = -1;
    EXPECT_TRUE(duel.digestsAgree(frames, parted)) << "the machines part on frame " << parted;
}

TEST(FightSession, ALeaveOrASilenceEndsTheRealFightOnBothMachinesWithWhatHappened)
{
    {
        FightDuel duel(choiceOf(5), NETWORK_SEED, ROUGH_LINE);
        for (int i = 0; i < 2 * SECOND; ++i) {
            duel.tick();
        }
        FightDuel::Commands hostLeaves;
        hostLeaves.leave[0] = true;
        duel.tick(hostLeaves);
        for (int i = 0; i < SECOND; ++i) {
            duel.tick();
        }
        EXPECT_EQ(duel.machine(0).session.getEnd(), SessionEnd::LEFT);
        EXPECT_EQ(duel.machine(1).session.getEnd(), SessionEnd::PEER_LEFT);
        EXPECT_STREQ(duel.machine(1).session.message(), "The other player left");
    }
    {
        FightDuel duel(choiceOf(8), NETWORK_SEED, ROUGH_LINE);
        for (int i = 0; i < 2 * SECOND; ++i) {
            duel.tick();
        }
        duel.getNetwork().setCut(true);
        for (int i = 0; i < 2 * SECOND; ++i) {
            duel.tick();
        }
        for (int side = 0; side < 2; ++side) {
            EXPECT_EQ(duel.machine(side).session.getState(), SessionState::WAITING_FOR_PEER);
            EXPECT_STREQ(duel.machine(side).session.message(), "Waiting for the other player");
        }
        for (int i = 0; i < 9 * SECOND; ++i) {
            duel.tick();
        }
        for (int side = 0; side < 2; ++side) {
            EXPECT_EQ(duel.machine(side).session.getEnd(), SessionEnd::CONNECTION_LOST);
            EXPECT_STREQ(duel.machine(side).session.message(), "Connection lost");
        }
    }
}

} // namespace
