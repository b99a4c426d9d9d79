// Two machines choosing a fight together over the pretend network: each sees the
// other's ship cursor and confirm, the host's sector, the start, going back, leaving
// and losing the link.
#include "net/Lobby.h"

#include <functional>

#include "net/Protocol.h"
#include "net/RollbackSession.h"
#include "net/SimNetwork.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

namespace {

// Runs two Lobby objects over a SimNetwork and checks that what one machine does shows up on the
// other. TwoLobbies joins both to the link and moves their shared clock; a test acts on one lobby,
// calls run() so the messages can cross, then reads the other. The phases go from SHIPS through
// SECTOR and STAGING to STARTED, so later tests use toStaging() to get there. Some tests go
// beneath the lobbies and inject, drain or cut the traffic at the network's ends.
constexpr double TICK_MS = 1000.0 / 60.0;
// Long enough for a word and its answer at the pretend network's round trip.
constexpr int SETTLE_TICKS = 40;
const protocol::Hello HELLO{protocol::VERSION, "2.1.0", 0xABCDu};
constexpr std::array<int, players::COUNT> FIRST_SHIPS{2, 0};
constexpr int HOST = players::SLOT_ONE;
constexpr int JOINER = players::SLOT_TWO;

struct TwoLobbies {
    // Declared first so that it is destroyed last: the lobbies are put on its ends and must not
    // outlive them.
    SimNetwork network{29, {40.0, 10.0, 0.0, 0.0, 0.0, 0.0}};
    Lobby host;
    Lobby join;
    double nowMs = 0.0;

    // Only the joiner's width can vary. The default matches the host's 800, and any other value
    // makes the two play areas disagree.
    explicit TwoLobbies(int joinerWidth = 800)
        : host(HELLO, 800, 600, FIRST_SHIPS), join(HELLO, joinerWidth, 600, FIRST_SHIPS)
    {
        host.beginOn(network.end(0), true);
        join.beginOn(network.end(1), false);
    }

    void run(int ticks = SETTLE_TICKS)
    {
        // The clock carries on from the previous run, so calls add up: 40 ticks are about 667 ms,
        // and two runs about 1333 ms.
        for (int i = 0; i < ticks; ++i) {
            nowMs += TICK_MS;
            host.update(nowMs);
            join.update(nowMs);
        }
    }

    // Both machines at the staging screen with the host on ship 5, the joiner on 9 and sector 3.
    void toStaging()
    {
        // The order matters. The first run brings both lobbies to SHIPS, and the ships are pointed
        // at before confirming because a confirmed cursor no longer moves. The next run carries
        // both confirmations across, which opens SECTOR for the host's choice.
        run();
        host.pointShip(5);
        join.pointShip(9);
        host.setReady(true);
        join.setReady(true);
        run();
        host.pointSector(3);
        host.chooseSector(3);
        run();
    }
};

TEST(Lobby, MachinesThatMeetChooseShipsAndSeeEachOthersCursor)
{
    TwoLobbies lobbies;
    lobbies.run();
    ASSERT_EQ(lobbies.host.getPhase(), LobbyPhase::SHIPS);
    ASSERT_EQ(lobbies.join.getPhase(), LobbyPhase::SHIPS);
    EXPECT_EQ(lobbies.host.getLocalSeat(), HOST);
    EXPECT_EQ(lobbies.join.getLocalSeat(), JOINER);

    lobbies.join.pointShip(7);
    lobbies.host.pointShip(4);
    lobbies.run();
    EXPECT_EQ(lobbies.host.getSeat(JOINER).ship, 7);
    EXPECT_EQ(lobbies.join.getSeat(HOST).ship, 4);

    lobbies.join.setReady(true);
    lobbies.run();
    EXPECT_TRUE(lobbies.host.getSeat(JOINER).ready);
    // One confirmation is not enough: the phase moves on only when both seats are ready.
    EXPECT_EQ(lobbies.host.getPhase(), LobbyPhase::SHIPS);
    // A confirmed seat's cursor stays where it was confirmed.
    lobbies.join.pointShip(1);
    // Read without a run in between, so it is the joiner's own lobby that holds the cursor at 7,
    // not an answer from the host.
    EXPECT_EQ(lobbies.join.getLocal().ship, 7);
}

TEST(Lobby, TheHostPicksTheSectorTheJoinerSeesItAndTheStartIsTheSameOnBoth)
{
    TwoLobbies lobbies;
    lobbies.run();
    lobbies.host.pointShip(5);
    lobbies.join.pointShip(9);
    lobbies.host.setReady(true);
    lobbies.join.setReady(true);
    lobbies.run();
    ASSERT_EQ(lobbies.host.getPhase(), LobbyPhase::SECTOR);
    ASSERT_EQ(lobbies.join.getPhase(), LobbyPhase::SECTOR);

    lobbies.host.pointSector(4);
    // The joiner's attempt has to lose: after the run both machines show the host's 4, not 1.
    lobbies.join.pointSector(1);
    lobbies.run();
    EXPECT_EQ(lobbies.join.getSector(), 4);
    EXPECT_EQ(lobbies.host.getSector(), 4);

    // Differs from the pointed sector 4 on purpose, so the 3 seen by the joiner can only come from
    // the choice itself.
    lobbies.host.chooseSector(3);
    lobbies.run();
    EXPECT_EQ(lobbies.join.getPhase(), LobbyPhase::STAGING);
    EXPECT_EQ(lobbies.join.getSector(), 3);

    // Set before startFight(), since the start message carries the delay to the joiner.
    lobbies.host.setInputDelay(3);
    lobbies.host.startFight(0xC0FFEEu);
    lobbies.run();
    ASSERT_EQ(lobbies.join.getPhase(), LobbyPhase::STARTED);
    const protocol::StartFight& sent = lobbies.host.getStart();
    const protocol::StartFight& got = lobbies.join.getStart();
    EXPECT_EQ(got.seed, 0xC0FFEEu);
    EXPECT_EQ(got.ships, sent.ships);
    EXPECT_EQ(got.ships[HOST], 5);
    EXPECT_EQ(got.ships[JOINER], 9);
    EXPECT_EQ(got.sector, 3);
    EXPECT_EQ(got.inputDelay, 3);
    // Nobody set this in the test: it is the width the lobbies were built with.
    EXPECT_EQ(got.areaWidth, 800);
}

TEST(Lobby, EitherMachineGoingBackTakesBothBack)
{
    struct Case {
        const char* name;
        // Takes the lobbies as an argument because each case builds its own pair, after this table
        // exists.
        std::function<void(TwoLobbies&)> back;
        LobbyPhase expected;
    };
    const Case cases[] = {
        {"the joiner, from staging", [](TwoLobbies& l) { l.join.backToShips(); }, LobbyPhase::SHIPS},
        {"the host, from staging to ships", [](TwoLobbies& l) { l.host.backToShips(); }, LobbyPhase::SHIPS},
        {"the host, from staging to the sector", [](TwoLobbies& l) { l.host.backToSector(); }, LobbyPhase::SECTOR},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        TwoLobbies lobbies;
        lobbies.toStaging();
        ASSERT_EQ(lobbies.join.getPhase(), LobbyPhase::STAGING);
        one.back(lobbies);
        lobbies.run();
        EXPECT_EQ(lobbies.host.getPhase(), one.expected);
        EXPECT_EQ(lobbies.join.getPhase(), one.expected);
        // Going back to the ships clears both confirmations on both machines. Going back to the
        // sector keeps them, as the ships stay chosen.
        const bool ready = one.expected != LobbyPhase::SHIPS;
        for (int slot : {HOST, JOINER}) {
            EXPECT_EQ(lobbies.host.getSeat(slot).ready, ready);
            EXPECT_EQ(lobbies.join.getSeat(slot).ready, ready);
        }
    }
}

TEST(Lobby, AComputerSeatConfirmsItselfOnceTheOtherSeatHas)
{
    TwoLobbies lobbies;
    lobbies.join.setComputer(true);
    lobbies.run();
    // Asked for before the link, the host's own seat is the computer's once it hosts.
    SimNetwork other(3, {});
    // This lobby is never updated, so the checks on it show what beginOn() alone settles: the seat
    // and who plays it.
    Lobby early(HELLO, 800, 600, FIRST_SHIPS);
    early.setComputer(true);
    early.beginOn(other.end(0), true);
    EXPECT_TRUE(early.getLocal().computer);
    EXPECT_EQ(early.getLocalSeat(), HOST);
    EXPECT_TRUE(lobbies.host.getSeat(JOINER).computer);
    // The computer does not confirm on its own account. It is still unready after a full run, and
    // turns ready only after the host's seat has confirmed.
    EXPECT_FALSE(lobbies.join.getLocal().ready);
    lobbies.host.setReady(true);
    lobbies.run();
    EXPECT_TRUE(lobbies.join.getLocal().ready);
    EXPECT_EQ(lobbies.host.getPhase(), LobbyPhase::SECTOR);
    EXPECT_EQ(lobbies.join.getPhase(), LobbyPhase::SECTOR);
}

TEST(Lobby, AfterAFightAWordMissedWhileTheOtherWasStillFightingIsMadeGood)
{
    TwoLobbies lobbies;
    lobbies.toStaging();
    lobbies.host.startFight(1);
    lobbies.run();
    ASSERT_EQ(lobbies.join.getPhase(), LobbyPhase::STARTED);

    // The host is back first and confirms while the joiner's fight still takes (and
    // drops) everything that comes, for longer than the link may stay silent.
    lobbies.host.rematch(lobbies.nowMs);
    lobbies.host.pointShip(8);
    lobbies.host.setReady(true);
    LinkPacket swallowed;
    protocol::Message keepAlive;
    std::uint8_t bytes[protocol::MAX_PACKET_BYTES];
    // Written once and sent again on each tick below, as its bytes do not change.
    const std::size_t size = protocol::write(keepAlive, bytes, sizeof bytes);
    // Runs two seconds past LOST_AFTER_MS, so the host would give up the link if it heard nothing
    // in that time.
    for (double ms = 0.0; ms < Lobby::LOST_AFTER_MS + 2000.0; ms += TICK_MS) {
        lobbies.nowMs += TICK_MS;
        lobbies.network.end(1).service(lobbies.nowMs);
        // Emptying the queue here throws the host's ship and confirmation away before the joiner's
        // lobby can read them. join.update() is deliberately not called in this loop.
        while (lobbies.network.end(1).receive(swallowed)) {
        }
        // The joiner's fight keeps the link alive; the host's lobby hears it.
        lobbies.network.end(1).send(bytes, size, Delivery::UNRELIABLE);
        lobbies.host.update(lobbies.nowMs);
    }
    ASSERT_EQ(lobbies.host.getPhase(), LobbyPhase::SHIPS);
    lobbies.join.rematch(lobbies.nowMs);
    // Shows that the confirmation really was missed; otherwise the checks after the next run would
    // prove nothing about resending.
    EXPECT_FALSE(lobbies.join.getSeat(HOST).ready);
    // Long enough for one resend to fall due, plus the usual time for it to cross.
    lobbies.run(static_cast<int>(Lobby::RESEND_EVERY_MS / TICK_MS) + SETTLE_TICKS);
    EXPECT_EQ(lobbies.join.getSeat(HOST).ship, 8);
    EXPECT_TRUE(lobbies.join.getSeat(HOST).ready);
    EXPECT_EQ(lobbies.join.getPhase(), LobbyPhase::SHIPS);
}

TEST(Lobby, WindowsOfDifferentSizesAreRefusedOnBothWithBothSizes)
{
    const testsupport::ScratchDir dir;
    // The joiner is 1024 wide against the host's 800. Each side names the other's size first, so
    // the two texts mirror each other.
    TwoLobbies lobbies(1024);
    lobbies.run();
    EXPECT_EQ(lobbies.host.getPhase(), LobbyPhase::IDLE);
    EXPECT_EQ(lobbies.join.getPhase(), LobbyPhase::IDLE);
    EXPECT_EQ(lobbies.host.getEnding(), "The other player's window is 1024x600, this one is 800x600");
    EXPECT_EQ(lobbies.join.getEnding(), "The other player's window is 800x600, this one is 1024x600");
    EXPECT_FALSE(dir.logMessages().empty());
}

TEST(Lobby, LeavingLosingAndRubbishEndTheLinkWithWhatHappened)
{
    const testsupport::ScratchDir dir;
    {
        TwoLobbies lobbies;
        lobbies.run();
        lobbies.join.leave();
        lobbies.run();
        EXPECT_EQ(lobbies.join.getPhase(), LobbyPhase::IDLE);
        // The side that leaves has nothing to be told, so its ending is empty; only the one left
        // behind gets a reason.
        EXPECT_EQ(lobbies.join.getEnding(), "");
        EXPECT_EQ(lobbies.host.getPhase(), LobbyPhase::IDLE);
        EXPECT_EQ(lobbies.host.getEnding(), RollbackSession::describe(SessionEnd::PEER_LEFT));
    }
    {
        TwoLobbies lobbies;
        lobbies.run();
        EXPECT_FALSE(lobbies.host.isWaiting());
        lobbies.network.setCut(true);
        // Stops 40 ticks short of the limit: the link is silent long enough to count as waiting,
        // but not yet lost. The next run adds 80 ticks and ends about 40 past the limit.
        lobbies.run(static_cast<int>(Lobby::LOST_AFTER_MS / TICK_MS) - SETTLE_TICKS);
        EXPECT_EQ(lobbies.host.getPhase(), LobbyPhase::SHIPS);
        EXPECT_TRUE(lobbies.host.isWaiting());
        lobbies.run(2 * SETTLE_TICKS);
        EXPECT_EQ(lobbies.host.getEnding(), RollbackSession::describe(SessionEnd::CONNECTION_LOST));
        EXPECT_EQ(lobbies.join.getEnding(), RollbackSession::describe(SessionEnd::CONNECTION_LOST));
    }
    {
        TwoLobbies lobbies;
        lobbies.run();
        const std::uint8_t rubbish[] = {0xEE, 1, 2, 3};
        // Starts at 1 to inject one packet fewer than the limit, which the host must survive. The
        // single packet after the run reaches the limit, so the count has to last from one run to
        // the next.
        for (int i = 1; i < RollbackSession::BROKEN_PACKET_LIMIT; ++i) {
            lobbies.network.end(0).inject(rubbish, sizeof rubbish);
        }
        lobbies.run();
        EXPECT_EQ(lobbies.host.getPhase(), LobbyPhase::SHIPS);
        lobbies.network.end(0).inject(rubbish, sizeof rubbish);
        lobbies.run();
        EXPECT_EQ(lobbies.host.getEnding(), RollbackSession::describe(SessionEnd::BROKEN_PACKETS));
    }
    EXPECT_FALSE(dir.logMessages().empty());
}

TEST(Lobby, TheJoinerCannotMoveTheSectorOrStartTheFight)
{
    TwoLobbies lobbies;
    lobbies.toStaging();
    // What a joiner's machine would send if it tried.
    protocol::Message message;
    message.type = protocol::MessageType::START_FIGHT;
    // All fields are within range, so the writer accepts it and the host has to ignore it for who
    // sent it, not for how it is formed.
    message.start = protocol::StartFight{1, {0, 0}, 0, 800, 600, 2};
    std::uint8_t bytes[protocol::MAX_PACKET_BYTES];
    const std::size_t size = protocol::write(message, bytes, sizeof bytes);
    ASSERT_GT(size, 0u);
    lobbies.network.end(0).inject(bytes, size);
    message.type = protocol::MessageType::SECTOR_POINTED;
    message.sector = 0;
    // The arguments are worked out before inject() is entered, so the buffer already holds the new
    // message when it is read.
    lobbies.network.end(0).inject(bytes, protocol::write(message, bytes, sizeof bytes));
    lobbies.run();
    EXPECT_EQ(lobbies.host.getPhase(), LobbyPhase::STAGING);
    EXPECT_EQ(lobbies.host.getSector(), 3);
    // The same attempt through the joiner's own lobby instead of raw bytes: the host must stay in
    // STAGING either way.
    lobbies.join.startFight(1);
    lobbies.run();
    EXPECT_EQ(lobbies.host.getPhase(), LobbyPhase::STAGING);
}

} // namespace
