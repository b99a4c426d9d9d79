// The ship selection, the level selection and the staging screen of an online duel:
// this machine's screen follows its lobby while the other machine's lobby, over the
// pretend network, does what its player would.
#include <gtest/gtest.h>

#include <string>

#include "content/SectorTable.h"
#include "content/ShipTable.h"
#include "menus/LevelSelectMenu.h"
#include "menus/MenuTestKit.h"
#include "menus/ScreenState.h"
#include "menus/ShipSelectMenu.h"
#include "menus/StagingMenu.h"
#include "net/Lobby.h"
#include "net/RollbackSession.h"
#include "net/SimNetwork.h"
#include "support/ScratchDir.h"

namespace {

// Plays the choosing screens of an online duel from the joiner's side. Two lobbies talk over a
// simulated network; the menus are attached to the joiner's lobby, while the host's is called
// directly to stand in for the other player. Each test enters a screen, acts on one side and calls
// settle, which advances the shared clock so that messages cross and the screen follows its lobby.
// Only then are both sides checked.
const protocol::Hello HELLO{protocol::VERSION, "2.1.0", 0xABCDu};
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 768;
// The host holds the first seat and the joiner the second, so the P1 labels show the other player
// and P2 this machine's.
constexpr int P1_NAME = 0;
constexpr int P2_NAME = 8;
constexpr int P1_MARK = 15;
constexpr int LEVEL_NAME = 0;
constexpr int WATCHING = 26;
constexpr int PROMPT = 4;
// 30 turns of 16 ms give each settle 480 ms for messages to arrive.
constexpr int SETTLE_TURNS = 30;

// This machine joins; the other hosts.
class OnlineChoosingTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Has to come before the loads below, since the menus open their fonts from the folder
        // this fills.
        menutest::installFonts();
        host.beginOn(network.end(0), true);
        join.beginOn(network.end(1), false);
        settle();
        // The screens are tested from the ship choice on, so nothing after this makes sense unless
        // the two lobbies have met.
        ASSERT_EQ(join.getPhase(), LobbyPhase::SHIPS);
        ships.load(screen.get());
        levels.load(screen.get());
        staging.load(screen.get());
    }

    // Turns of both lobbies and of screen, as the game's menu loop takes them.
    void settle(BaseMenu* screenTurned = nullptr)
    {
        for (int i = 0; i < SETTLE_TURNS; ++i) {
            // Both lobbies get the same clock, and the screen turns last so that it sees what its
            // lobby received in that turn.
            clockMs += menutest::FRAME_MS;
            host.update(clockMs);
            join.update(clockMs);
            if (screenTurned != nullptr) {
                screenTurned->update(menutest::FRAME_MS);
            }
        }
    }

    // The menu is recognised by its address, and whatever is not ships or levels is taken for
    // staging, so a fourth screen would need its own branch.
    void enter(BaseMenu& screenEntered, int code)
    {
        screenEntered.setState(code);
        if (&screenEntered == &ships) {
            ships.reset();
            ships.setLobby(&join);
        } else if (&screenEntered == &levels) {
            levels.setLobby(&join);
        } else {
            staging.setLobby(&join);
        }
    }

    const std::string& label(const BaseMenu& of, int entry) const { return of.getTextEntry(entry).text; }

    testsupport::ScratchDir scratch;
    // The order matters at destruction: the menus go before the lobby they were given, and the
    // lobbies before the network they run on.
    menutest::MenuScreen screen{WIDTH, HEIGHT};
    SimNetwork network{5, {30.0, 5.0, 0.0, 0.0, 0.0, 0.0}};
    Lobby host{HELLO, WIDTH, HEIGHT, ShipSelectMenu::START_CELLS};
    Lobby join{HELLO, WIDTH, HEIGHT, ShipSelectMenu::START_CELLS};
    ShipSelectMenu ships;
    LevelSelectMenu levels;
    StagingMenu staging;
    // Runs on through the whole test and is never set back, so the lobbies always see time moving
    // forward.
    double clockMs = 0.0;
};

} // namespace

TEST_F(OnlineChoosingTest, EachPlayerSteersOnlyTheirOwnSeatAndSeesTheOthersCursorAndConfirm)
{
    enter(ships, SCREEN_SHIP_SELECT);
    // Player 1's arrows steer this machine's seat, player 2's keys nothing.
    menutest::tapEach(ships, {SDLK_RIGHT, SDLK_j, SDLK_h});
    settle(&ships);
    // Read from the host's lobby, so the move must have crossed the network; one Right makes it
    // the start cell plus one.
    EXPECT_EQ(host.getSeat(players::SLOT_TWO).ship, ShipSelectMenu::START_CELLS[1] + 1);
    EXPECT_EQ(label(ships, P2_NAME), content::ship(ShipSelectMenu::START_CELLS[1] + 1).displayName);

    host.pointShip(7);
    settle(&ships);
    EXPECT_EQ(label(ships, P1_NAME), content::ship(7).displayName);
    host.setReady(true);
    settle(&ships);
    EXPECT_GT(ships.getSpriteEntry(P1_MARK).sprite->getAlpha(), 0) << "the host's confirm shows";
    // One player's confirm is not enough to leave the screen; the joiner's Return below completes
    // the pair.
    EXPECT_EQ(ships.getState(), SCREEN_SHIP_SELECT);

    menutest::tap(ships, SDLK_RETURN);
    settle(&ships);
    EXPECT_EQ(host.getPhase(), LobbyPhase::SECTOR);
    EXPECT_EQ(ships.getState(), SCREEN_LEVEL_SELECT);
}

TEST_F(OnlineChoosingTest, TheJoinersCarouselFollowsTheHostsAndItsKeysMoveNothing)
{
    // Readiness is set on the lobbies directly, which reaches the sector choice without playing
    // through the ship screen.
    host.setReady(true);
    join.setReady(true);
    settle();
    enter(levels, SCREEN_LEVEL_SELECT);
    levels.update(menutest::FRAME_MS);
    EXPECT_TRUE(levels.getTextEntry(WATCHING).visible);
    const int before = levels.getLevel();
    menutest::tapEach(levels, {SDLK_DOWN, SDLK_DOWN});
    EXPECT_EQ(levels.getLevel(), before);

    // Pointing only moves the joiner's carousel; it takes chooseSector to send the screen on to
    // staging.
    host.pointSector(4);
    settle(&levels);
    EXPECT_EQ(levels.getLevel(), 4);
    EXPECT_EQ(label(levels, LEVEL_NAME), content::sector(4).name);
    host.chooseSector(4);
    settle(&levels);
    EXPECT_EQ(levels.getState(), SCREEN_STAGING);

    // Escape on the joiner's staging takes both back to the ships.
    enter(staging, SCREEN_STAGING);
    // No turn has run since entering, so the prompt must already be right by then.
    EXPECT_EQ(label(staging, PROMPT), "Waiting for the other player to start the fight");
    menutest::tap(staging, SDLK_ESCAPE);
    settle(&staging);
    EXPECT_EQ(staging.getState(), SCREEN_SHIP_SELECT);
    EXPECT_EQ(host.getPhase(), LobbyPhase::SHIPS);
}

TEST_F(OnlineChoosingTest, TheHostsStartTakesTheJoinerToTheMatchAndALeaveToTheMainMenu)
{
    host.setReady(true);
    join.setReady(true);
    settle();
    host.chooseSector(2);
    settle();
    enter(staging, SCREEN_STAGING);
    // The joiner's Return starts nothing.
    menutest::tap(staging, SDLK_RETURN);
    settle(&staging);
    EXPECT_EQ(staging.getState(), SCREEN_STAGING);
    host.startFight(99);
    settle(&staging);
    EXPECT_EQ(staging.getState(), SCREEN_START_MATCH);
    // The seed given to the host has to reach the joiner unchanged.
    EXPECT_EQ(join.getStart().seed, 99u);

    host.rematch(clockMs);
    join.rematch(clockMs);
    enter(ships, SCREEN_SHIP_SELECT);
    menutest::tap(ships, SDLK_ESCAPE);
    // Leaving takes effect on this screen at once; the settle after it is for the host to hear of
    // it.
    EXPECT_EQ(ships.getState(), SCREEN_MAIN_MENU);
    settle();
    EXPECT_EQ(join.getPhase(), LobbyPhase::IDLE);
    // Compared with the session's own wording, so rewording that message does not break the test.
    EXPECT_EQ(host.getEnding(), RollbackSession::describe(SessionEnd::PEER_LEFT));
}
