// The greeting between two machines: they play only with the same protocol, game
// version and rule data, and both say what differs.
#include "net/Handshake.h"

#include "net/Protocol.h"
#include "net/SimNetwork.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

namespace {

// Puts two Handshake objects at the two ends of a SimNetwork, steps them on a clock the test moves
// itself, and reads the outcome, the reason and the link state afterwards. Greeting owns the
// network, both ends and that clock for the tests where both machines take part. The other tests
// drive a single Handshake by hand, so that they can feed it raw bytes or leave it without an
// answer.
constexpr double TICK_MS = 1000.0 / 60.0;
constexpr int MAX_TICKS = 60;
const protocol::Hello HOST_HELLO{protocol::VERSION, "2.1.0", 0xABCDu};

struct Greeting {
    // Must stay declared ahead of the handshakes: members are built in declaration order, and both
    // initialisers ask the network for an end.
    SimNetwork network{17, {30.0, 5.0, 0.0, 0.0, 0.0, 0.0}};
    Handshake host;
    Handshake join;
    double nowMs = 0.0;

    explicit Greeting(const protocol::Hello& joiner)
        : host(network.end(0), Handshake::Role::HOST, HOST_HELLO),
          join(network.end(1), Handshake::Role::JOIN, joiner)
    {
    }

    void run()
    {
        // Sixty ticks of 1000/60 ms make one second of pretend time. The loop does not stop at the
        // first outcome, so both ends get the same updates.
        for (int i = 0; i < MAX_TICKS; ++i) {
            nowMs += TICK_MS;
            host.update(nowMs);
            join.update(nowMs);
        }
    }
};

TEST(Handshake, MachinesThatAgreeBothGoOn)
{
    Greeting greeting(HOST_HELLO);
    greeting.run();
    EXPECT_EQ(greeting.host.getOutcome(), Handshake::Outcome::AGREED);
    EXPECT_EQ(greeting.join.getOutcome(), Handshake::Outcome::AGREED);
}

TEST(Handshake, BothMachinesSayWhatDiffersOfTheOther)
{
    struct Case {
        protocol::Hello joiner;
        const char* hostReads;
        const char* joinerReads;
    };
    // The last joiner differs in all three fields, yet only the network version is named, so that
    // difference outranks the others. Its expected text spells out 3 and 2, which ties it to
    // protocol::VERSION being 2.
    const Case cases[] = {
        {{protocol::VERSION, "2.2.0", 0xABCDu}, "The other player runs version 2.2.0, this is version 2.1.0",
         "The other player runs version 2.1.0, this is version 2.2.0"},
        {{protocol::VERSION, "2.1.0", 0x1u}, "The other player's game data differs from this one's",
         "The other player's game data differs from this one's"},
        {{protocol::VERSION + 1, "3.0.0", 0x1u}, "The other player's game speaks network version 3, this one speaks 2",
         "The other player's game speaks network version 2, this one speaks 3"},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.joiner.gameVersion);
        const testsupport::ScratchDir dir;
        Greeting greeting(one.joiner);
        greeting.run();
        EXPECT_EQ(greeting.host.getOutcome(), Handshake::Outcome::REFUSED);
        EXPECT_EQ(greeting.host.getReason(), one.hostReads);
        EXPECT_EQ(greeting.join.getOutcome(), Handshake::Outcome::REFUSED);
        EXPECT_EQ(greeting.join.getReason(), one.joinerReads);
        // Both hang up.
        EXPECT_EQ(greeting.network.end(0).state(), LinkState::CLOSED);
        EXPECT_EQ(greeting.network.end(1).state(), LinkState::CLOSED);
        EXPECT_FALSE(dir.logMessages().empty());
    }
}

TEST(Handshake, AMachineThatGreetsWithRubbishIsHungUpOn)
{
    const testsupport::ScratchDir dir;
    SimNetwork network(3, {});
    Handshake host(network.end(0), Handshake::Role::HOST, HOST_HELLO);
    // A known type followed by a single byte: too short even for the two-byte protocol version of
    // a hello.
    const std::uint8_t rubbish[] = {static_cast<std::uint8_t>(protocol::MessageType::HELLO), 1};
    network.end(0).inject(rubbish, sizeof rubbish);
    host.update(1.0);
    EXPECT_EQ(host.getOutcome(), Handshake::Outcome::REFUSED);
    EXPECT_EQ(host.getReason(), "The other machine is not running this game");
    EXPECT_EQ(network.end(0).state(), LinkState::CLOSED);
    EXPECT_EQ(dir.logMessages().size(), 1u);
}

TEST(Handshake, AHostThatNeverAnswersIsGivenUpOn)
{
    SimNetwork network(3, {});
    Handshake join(network.end(1), Handshake::Role::JOIN, HOST_HELLO);
    join.update(0.0);
    // The limit itself counts as too late: one millisecond short is still pending, the full span
    // is lost.
    join.update(Handshake::ANSWER_WITHIN_MS - 1.0);
    EXPECT_EQ(join.getOutcome(), Handshake::Outcome::PENDING);
    join.update(Handshake::ANSWER_WITHIN_MS);
    EXPECT_EQ(join.getOutcome(), Handshake::Outcome::LOST);
}

} // namespace
