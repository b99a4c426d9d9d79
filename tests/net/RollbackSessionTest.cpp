// The rollback session between two machines in one process, over a pretend network
// with a fixed seed: agreement at every confirmed frame, the ends of a session, and
// what it does with a peer that sends rubbish.
#include "ToyDuel.h"

#include "net/Protocol.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Runs toy fights through a ToyDuel and checks what the two sessions report about them: state and
// end, counters, log messages, and the digests of the frames both have confirmed. Time is pretend
// time, moved on by ticking the duel, so limits are counted in ticks and the outcome follows from
// the seed. Between ticks a test may stop a machine, press pause or leave, cut the network, or
// inject packets straight into one end. The parametrised test plays fights to their end under a
// table of links; the others use one or two links and look at one behaviour.
constexpr int SECOND_TICKS = 60;
// A toy fight ends within this many ticks under every condition below.
constexpr int FIGHT_TICKS = 200 * SECOND_TICKS;

// One row of the table below. The first number of a link is the one-way delay in milliseconds, so
// 75 stands for a round trip of 150; the third is the share of packets lost.
struct Condition {
    const char* name;
    LinkConditions link;
    // Counted in frames and given to both machines alike; 0 means that local controls are used
    // with no head start for the network.
    int inputDelay;
};

// Round trips of 0 to 300 ms, loss, doubling, overtaking; the delay setting too.
const Condition CONDITIONS[] = {
    {"same machine", {}, SessionOptions::DEFAULT_INPUT_DELAY},
    {"lan", {5.0, 2.0, 0.0, 0.0, 0.0, 0.0}, SessionOptions::DEFAULT_INPUT_DELAY},
    {"150 ms round trip, 5 % lost", {75.0, 10.0, 0.05, 0.01, 0.02, 30.0}, SessionOptions::DEFAULT_INPUT_DELAY},
    {"250 ms, 10 % lost, doubled, overtaken", {125.0, 20.0, 0.10, 0.05, 0.10, 50.0}, SessionOptions::DEFAULT_INPUT_DELAY},
    {"300 ms, no input delay", {150.0, 30.0, 0.05, 0.0, 0.05, 40.0}, 0},
    {"80 ms, input delay 4", {40.0, 5.0, 0.02, 0.02, 0.02, 20.0}, 4},
};

// Names the condition in the listing of tests and in failures.
void
PrintTo(const Condition& condition, std::ostream* out)
{
    *out << condition.name;
}

class RollbackSessionConditions : public testing::TestWithParam<Condition> {};

// Plays a whole fight per seed. The checks lean on runToTheEnd having waited until both sessions
// confirmed the deciding frame: before that, a decision could still rest on guessed input and be
// rolled back.
TEST_P(RollbackSessionConditions, BothMachinesConfirmTheSameStatesAndTheSameEnd)
{
    const Condition& condition = GetParam();
    // The seed feeds the network, the game and both pilots, so two seeds give two different fights
    // on the same link.
    for (std::uint32_t seed : {11u, 12u}) {
        SCOPED_TRACE(seed);
        ToyDuel duel(seed, condition.link, ToyGame::DEFAULT_HIT_POINTS, condition.inputDelay);
        ASSERT_TRUE(duel.runToTheEnd(FIGHT_TICKS));

        std::size_t frames = 0;
        EXPECT_TRUE(duel.digestsAgree(frames));
        // The game counts its first step as frame 1 while digests start at index 0, so a fight
        // decided at frame 900 needs the 900 digests 0 to 899. Without this check an empty
        // comparison would pass as agreement.
        EXPECT_GE(frames, static_cast<std::size_t>(duel.machine(0).game.getDecidedFrame()));
        EXPECT_EQ(duel.machine(0).game.getDecidedFrame(), duel.machine(1).game.getDecidedFrame());
        EXPECT_EQ(duel.machine(0).game.getWinner(), duel.machine(1).game.getWinner());
        // Two undecided games would also have equal winners, so equality alone proves nothing.
        EXPECT_NE(duel.machine(0).game.getWinner(), ToyGame::UNDECIDED);
        for (int side = 0; side < 2; ++side) {
            const ToyMachine& machine = duel.machine(side);
            // A decided game does not end the session; the session runs on until someone leaves or
            // the link fails.
            EXPECT_EQ(machine.session.getState(), SessionState::RUNNING);
            // Each frame is stepped once aloud; whatever was put right was stepped in silence.
            EXPECT_EQ(machine.game.getAloudSteps(), machine.session.getFrame());
            // The game counts a step as silent while setReplaying is on, so this ties the
            // session's own statistic to the steps it really had the game repeat.
            EXPECT_EQ(machine.game.getSilentSteps(), machine.session.getStats().rolledBackFrames);
            EXPECT_LE(machine.session.getStats().longestRollback, SessionOptions::DEFAULT_MAX_PREDICTION);
        }
    }
}

// Tests are numbered by their row, as in Condition2, because GoogleTest allows just letters,
// digits and underscores in such names and the conditions' own names hold spaces and percent
// signs.
INSTANTIATE_TEST_SUITE_P(Links, RollbackSessionConditions, testing::ValuesIn(CONDITIONS),
                         [](const testing::TestParamInfo<Condition>& param) { return "Condition" + std::to_string(param.index); });

TEST(RollbackSession, SlowLinkRollsBackButAQuickOneNeverDoes)
{
    // On the default link the other side's controls arrive within the input delay, so no frame has
    // to be put right.
    ToyDuel quick(3, {});
    ASSERT_TRUE(quick.runToTheEnd(FIGHT_TICKS));
    EXPECT_EQ(quick.machine(0).session.getStats().rollbacks, 0);

    // 60 ms one way is about 3.6 ticks of 16.7 ms, more than the delay hides, so some frames are
    // stepped on guesses that turn out wrong.
    ToyDuel slow(3, {60.0, 5.0, 0.0, 0.0, 0.0, 0.0});
    ASSERT_TRUE(slow.runToTheEnd(FIGHT_TICKS));
    EXPECT_GT(slow.machine(0).session.getStats().rollbacks, 0);
}

TEST(RollbackSession, PredictionStopsAtEightFramesAndTheMachineWaits)
{
    ToyDuel duel(5, {20.0, 0.0, 0.0, 0.0, 0.0, 0.0});
    // Stopped before the first tick, so machine 0 hears nothing from its peer during the whole
    // test.
    duel.machine(1).stopped = true;
    for (int i = 0; i < SECOND_TICKS; ++i) {
        duel.tick();
    }
    const RollbackSession& alone = duel.machine(0).session;
    // The other machine's blank first frames (the input delay) came before it stopped
    // ticking: none did, so only the prediction reach is stepped.
    EXPECT_EQ(alone.getFrame(), SessionOptions::DEFAULT_MAX_PREDICTION);
    // Ticks that cannot step a frame count as waits: with a reach of 8, the 60 ticks split into 8
    // steps and 52 waits.
    EXPECT_EQ(alone.getStats().waits, SECOND_TICKS - SessionOptions::DEFAULT_MAX_PREDICTION);
}

TEST(RollbackSession, AMachineThatStartedEarlyLetsTheOtherCatchUp)
{
    // The 1000 hit points keep the fight open: a ship lands at most one hit in 16 frames, so a win
    // takes some 16000 frames, while the default 12 could be gone in 177.
    ToyDuel duel(8, {30.0, 3.0, 0.0, 0.0, 0.0, 0.0}, 1000);
    duel.machine(1).stopped = true;
    // Half a second alone puts machine 0 ahead by as many frames as it may predict; after that it
    // waits.
    for (int i = 0; i < 30; ++i) {
        duel.tick();
    }
    duel.machine(1).stopped = false;
    for (int i = 0; i < 10 * SECOND_TICKS; ++i) {
        duel.tick();
    }
    // The sign tells who leads, but either may by now, so the size alone is checked.
    const int gap = duel.machine(0).session.getFrame() - duel.machine(1).session.getFrame();
    EXPECT_LE(std::abs(gap), 2);
    // The lead has to be worked off by slowing down, not just by running into the prediction limit
    // again and again.
    EXPECT_GT(duel.machine(0).session.getStats().slowdowns, 0);
    // Once caught up, neither has to wait.
    const int waitsBefore = duel.machine(0).session.getStats().waits + duel.machine(1).session.getStats().waits;
    for (int i = 0; i < 10 * SECOND_TICKS; ++i) {
        duel.tick();
    }
    EXPECT_EQ(duel.machine(0).session.getStats().waits + duel.machine(1).session.getStats().waits, waitsBefore);
}

TEST(RollbackSession, AStateThatDriftsIsReportedWithItsFrameAndBothDigests)
{
    // Declared before the duel, so it is in place before the sessions are built and is destroyed
    // after them; the log messages are read from it at the end.
    const testsupport::ScratchDir dir;
    constexpr int CORRUPTED = 300;
    ToyDuel duel(21, {40.0, 5.0, 0.05, 0.0, 0.0, 0.0}, 1000);
    // The game compares its frame counter with this number on replays too, so a rollback across
    // frame 300 repeats the error instead of healing it.
    duel.machine(1).game.corruptFrame(CORRUPTED);
    ASSERT_TRUE(duel.runUntilEnded(0, 30 * SECOND_TICKS));
    // Machine 1 gets just one more second: it has to find the same mismatch at about the same
    // time, not run into some later limit.
    ASSERT_TRUE(duel.runUntilEnded(1, SECOND_TICKS));

    for (int side = 0; side < 2; ++side) {
        const RollbackSession& session = duel.machine(side).session;
        EXPECT_EQ(session.getEnd(), SessionEnd::OUT_OF_STEP);
        EXPECT_STREQ(session.message(), "The two machines went out of step");
        // The toy's frame counter runs one ahead of the session's frame index.
        EXPECT_EQ(session.getOutOfStep().frame, CORRUPTED - 1);
        EXPECT_NE(session.getOutOfStep().localDigest, session.getOutOfStep().remoteDigest);
    }
    // What one machine calls local the other must call remote, which shows that both compared the
    // same frame.
    EXPECT_EQ(duel.machine(0).session.getOutOfStep().localDigest, duel.machine(1).session.getOutOfStep().remoteDigest);
    const std::vector<std::string> messages = dir.logMessages();
    // Both machines live in one process and share the log, so one report from each makes two.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].find("out of step at frame " + std::to_string(CORRUPTED - 1)), std::string::npos);
}

TEST(RollbackSession, EitherPlayersPausePausesBothOnTheSameFrames)
{
    ToyDuel duel(4, {50.0, 5.0, 0.05, 0.0, 0.0, 0.0}, 1000);
    for (int i = 0; i < SECOND_TICKS; ++i) {
        duel.tick();
    }
    // A press lasts one tick, since the duel clears the flag after handing it over. It toggles the
    // pause, so the later press by the other player lifts it.
    duel.machine(1).pressPause = true;
    for (int i = 0; i < SECOND_TICKS; ++i) {
        duel.tick();
    }
    EXPECT_TRUE(duel.machine(0).session.isPaused());
    EXPECT_TRUE(duel.machine(1).session.isPaused());
    duel.machine(0).pressPause = true;
    for (int i = 0; i < 2 * SECOND_TICKS; ++i) {
        duel.tick();
    }
    EXPECT_FALSE(duel.machine(0).session.isPaused());
    EXPECT_FALSE(duel.machine(1).session.isPaused());

    std::size_t frames = 0;
    EXPECT_TRUE(duel.digestsAgree(frames));
    EXPECT_GT(frames, static_cast<std::size_t>(2 * SECOND_TICKS));
    // About 60 ticks lie between the two presses, and both presses pass through the same input
    // delay, so well over 30 frames must have been stepped as paused.
    EXPECT_GT(duel.machine(0).game.getPausedFrames(), SECOND_TICKS / 2);
}

TEST(RollbackSession, LeavingEndsBothSessions)
{
    ToyDuel duel(6, {75.0, 10.0, 0.10, 0.0, 0.0, 0.0}, 1000);
    for (int i = 0; i < SECOND_TICKS; ++i) {
        duel.tick();
    }
    // Pressed for a single tick on a link that loses a tenth of its packets, yet the other end has
    // to learn of it within a second.
    duel.machine(0).pressLeave = true;
    ASSERT_TRUE(duel.runUntilEnded(1, SECOND_TICKS));
    EXPECT_EQ(duel.machine(0).session.getEnd(), SessionEnd::LEFT);
    EXPECT_EQ(duel.machine(1).session.getEnd(), SessionEnd::PEER_LEFT);
    EXPECT_STREQ(duel.machine(1).session.message(), "The other player left");
}

TEST(RollbackSession, SilenceShowsWaitingAfterASecondAndEndsAfterTen)
{
    ToyDuel duel(7, {30.0, 0.0, 0.0, 0.0, 0.0, 0.0}, 1000);
    for (int i = 0; i < SECOND_TICKS; ++i) {
        duel.tick();
    }
    duel.getNetwork().setCut(true);
    const double cutAtMs = duel.getNowMs();
    RollbackSession& session = duel.machine(0).session;
    while (session.getState() == SessionState::RUNNING) {
        duel.tick();
    }
    EXPECT_EQ(session.getState(), SessionState::WAITING_FOR_PEER);
    EXPECT_STREQ(session.message(), "Waiting for the other player");
    // Silence is measured from the last packet heard, which need not fall on the moment of the
    // cut, and states change on whole ticks of 16.7 ms. The 100 ms of leeway, six ticks, covers
    // both.
    EXPECT_NEAR(duel.getNowMs() - cutAtMs, RollbackSession::WAITING_AFTER_MS, 100.0);

    // Back before ten seconds: play goes on as before.
    for (int i = 0; i < 3 * SECOND_TICKS; ++i) {
        duel.tick();
    }
    // The silence has lasted about four seconds here, one until the waiting state and three more,
    // well short of the ten that end a session.
    duel.getNetwork().setCut(false);
    for (int i = 0; i < SECOND_TICKS; ++i) {
        duel.tick();
    }
    EXPECT_EQ(session.getState(), SessionState::RUNNING);
    const int framesBefore = session.getFrame();
    for (int i = 0; i < SECOND_TICKS; ++i) {
        duel.tick();
    }
    // The state alone could read RUNNING while nothing moves, so at least half of the second's
    // frames must really have been stepped.
    EXPECT_GT(session.getFrame(), framesBefore + SECOND_TICKS / 2);

    duel.getNetwork().setCut(true);
    const double secondCutAtMs = duel.getNowMs();
    ASSERT_TRUE(duel.runUntilEnded(0, 11 * SECOND_TICKS));
    EXPECT_EQ(session.getEnd(), SessionEnd::CONNECTION_LOST);
    EXPECT_STREQ(session.message(), "Connection lost");
    EXPECT_NEAR(duel.getNowMs() - secondCutAtMs, RollbackSession::LOST_AFTER_MS, 100.0);
}

TEST(RollbackSession, BrokenAndStalePacketsAreDroppedAndAFloodOfThemHangsUp)
{
    const testsupport::ScratchDir dir;
    ToyDuel duel(9, {20.0, 2.0, 0.0, 0.0, 0.0, 0.0}, 1000);
    for (int i = 0; i < SECOND_TICKS; ++i) {
        duel.tick();
    }
    // A stale copy of a real packet (frames long acknowledged) is no harm at all.
    protocol::Message stale;
    stale.type = protocol::MessageType::INPUT;
    stale.input.count = 4;
    stale.input.frames[2].controls.thrust = true;
    std::uint8_t bytes[protocol::MAX_PACKET_BYTES];
    const std::size_t size = protocol::write(stale, bytes, sizeof bytes);
    SimLink& end = duel.getNetwork().end(1);
    // Three times the limit, so if stale packets counted as broken these alone would end the
    // session.
    for (int i = 0; i < 3 * RollbackSession::BROKEN_PACKET_LIMIT; ++i) {
        end.inject(bytes, size);
    }
    const std::uint8_t rubbish[] = {0xFF, 0x00, 0x13};
    for (int i = 0; i < RollbackSession::BROKEN_PACKET_LIMIT - 1; ++i) {
        end.inject(rubbish, sizeof rubbish);
    }
    duel.tick();
    // With a limit of 16 exactly 15 are counted, all of them rubbish; the stale copies add
    // nothing.
    EXPECT_EQ(duel.machine(1).session.getStats().droppedPackets, RollbackSession::BROKEN_PACKET_LIMIT - 1);
    EXPECT_EQ(duel.machine(1).session.getState(), SessionState::RUNNING);

    end.inject(rubbish, sizeof rubbish);
    // The single tick allowed shows that the 16th broken packet ends the session at once.
    ASSERT_TRUE(duel.runUntilEnded(1, 1));
    EXPECT_EQ(duel.machine(1).session.getEnd(), SessionEnd::BROKEN_PACKETS);
    // A second is far less than the silence that loses a connection, so machine 0 must have
    // noticed the link closing rather than timed out.
    ASSERT_TRUE(duel.runUntilEnded(0, SECOND_TICKS));
    EXPECT_EQ(duel.machine(0).session.getEnd(), SessionEnd::CONNECTION_LOST);

    const std::vector<std::string> messages = dir.logMessages();
    // The machine that hung up logs its reason; the other end adds no line of its own.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("16 broken packets"), std::string::npos) << messages[0];
}

TEST(RollbackSession, PacketsNoHonestPeerSendsAreDropped)
{
    ToyDuel duel(10, {20.0, 2.0, 0.0, 0.0, 0.0, 0.0}, 1000);
    for (int i = 0; i < SECOND_TICKS; ++i) {
        duel.tick();
    }
    // A row with both numbers at zero is a marker: the loop turns it into a digest packet instead
    // of an input packet.
    struct Case {
        const char* name;
        std::uint32_t received;
        std::uint32_t firstFrame;
    };
    // Acknowledging frames never sent; frames past a gap; frames far past the window.
    const Case cases[] = {
        {"acknowledges the future", 1u << 20, 0},
        {"leaves a gap", 0, 1u << 12},
        {"far ahead", 0, 0},
    };
    SimLink& end = duel.getNetwork().end(1);
    int expected = 0;
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        protocol::Message message;
        message.type = protocol::MessageType::INPUT;
        message.input.received = one.received;
        message.input.firstFrame = one.firstFrame;
        message.input.count = 1;
        if (one.received == 0 && one.firstFrame == 0) {
            message.type = protocol::MessageType::DIGESTS;
            // Frame 1048576, while the session has run for about sixty frames.
            message.digests.firstFrame = 1u << 20;
            message.digests.count = 1;
        }
        std::uint8_t bytes[protocol::MAX_PACKET_BYTES];
        end.inject(bytes, protocol::write(message, bytes, sizeof bytes));
        duel.tick();
        // One tick per packet and an exact count, so each case has to be dropped by itself and
        // cannot hide behind another.
        EXPECT_EQ(duel.machine(1).session.getStats().droppedPackets, ++expected);
    }
    for (int i = 0; i < 2 * SECOND_TICKS; ++i) {
        duel.tick();
    }
    std::size_t frames = 0;
    EXPECT_TRUE(duel.digestsAgree(frames));
    // Three dropped packets stay below the limit for hanging up, and the digests above show that
    // none of their content reached the game.
    EXPECT_EQ(duel.machine(1).session.getState(), SessionState::RUNNING);
}

} // namespace
