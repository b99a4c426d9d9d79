// The online screen: its rows, the typed address, calling a host and hosting.
#include "menus/OnlineMenu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "menus/MenuTestKit.h"
#include "menus/ScreenState.h"
#include "net/EnetLink.h"
#include "net/Lobby.h"
#include "support/ScratchDir.h"

namespace {

// Drives the online screen with keyboard events, alone or against a second lobby in the same
// process. Each turn moves a made-up clock on by one frame, updates the lobby and then the menu,
// so the menu sees what the lobby found in that same turn. Typed keys wait in the SDL queue until
// the next turn, so a whole address can be read at once. Results are checked through the menu's
// row, mode, status lines and state, and through the lobby's phase.
const protocol::Hello HELLO{protocol::VERSION, "2.1.0", 0xABCDu};
constexpr std::array<int, players::COUNT> FIRST_SHIPS{2, 0};
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 768;
// Turns of the screen given to two machines on this one to meet.
constexpr int MEETING_TURNS = 2000;

// A key as the platform reports it with the text it types.
void
typeKey(SDLKey key, char text)
{
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = key;
    event.key.keysym.unicode = static_cast<Uint16>(text);
    ASSERT_EQ(SDL_PushEvent(&event), 0);
    // The same event is reused, so the release names the same key as the press.
    event.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    ASSERT_EQ(SDL_PushEvent(&event), 0);
}

void
typeText(const std::string& text)
{
    for (char c : text) {
        // SDL 1.2 gives printable ASCII keys their character codes, so the cast yields the right
        // key for digits, dots, colons and small letters.
        typeKey(static_cast<SDLKey>(c), c);
    }
}

class OnlineMenuTest : public testing::Test {
protected:
    void SetUp() override
    {
        menutest::installFonts();
        menu.load(screen.get(), &lobby);
        menu.setState(SCREEN_ONLINE);
        menu.enter();
    }

    void turn()
    {
        clockMs += menutest::FRAME_MS;
        lobby.update(clockMs);
        menu.update(menutest::FRAME_MS);
    }

    // Acts on the menu before it returns, without moving the clock or updating the lobby; typeKey
    // only queues.
    void tap(SDLKey key) { menutest::tap(menu, key); }

    testsupport::ScratchDir scratch;
    menutest::MenuScreen screen{WIDTH, HEIGHT};
    Lobby lobby{HELLO, WIDTH, HEIGHT, FIRST_SHIPS};
    // Declared after the lobby it points to, so it is destroyed first.
    OnlineMenu menu;
    double clockMs = 0.0;
};

} // namespace

TEST_F(OnlineMenuTest, TheRowsWrapAndBackOrEscapeLeadToTheMainMenu)
{
    EXPECT_EQ(menu.getRow(), 1);
    tap(SDLK_UP);
    EXPECT_EQ(menu.getRow(), 3);
    tap(SDLK_DOWN);
    EXPECT_EQ(menu.getRow(), 1);
    tap(SDLK_ESCAPE);
    EXPECT_EQ(menu.getState(), SCREEN_MAIN_MENU);

    menu.setState(SCREEN_ONLINE);
    // Row 1 wraps up to row 3, the way back, where Return leaves just as Escape did.
    tap(SDLK_UP);
    tap(SDLK_RETURN);
    EXPECT_EQ(menu.getState(), SCREEN_MAIN_MENU);
}

TEST_F(OnlineMenuTest, JoiningTakesDigitsDotsAndAColonAndBackspaceHoweverFastTheyCome)
{
    tap(SDLK_DOWN);
    tap(SDLK_RETURN);
    ASSERT_EQ(menu.getMode(), OnlineMenu::Mode::TYPING);
    // One turn sees every key: letters and spaces type nothing.
    typeText("10.0.a 0.7:47");
    typeKey(SDLK_BACKSPACE, '\b');
    typeText("9");
    turn();
    EXPECT_EQ(menu.getTypedAddress(), "10.0.0.7:49");
    EXPECT_EQ(menu.statusLine(1), "Address: 10.0.0.7:49_");
    // Eleven characters are in already, so fifteen more run past the limit and the surplus is
    // dropped.
    typeText("123456789012345");
    turn();
    EXPECT_EQ(menu.getTypedAddress().size(), OnlineMenu::ADDRESS_CHARS);

    // Escape goes back to the rows; the address stays for the next try.
    typeKey(SDLK_ESCAPE, '\x1b');
    turn();
    EXPECT_EQ(menu.getMode(), OnlineMenu::Mode::ROWS);
    EXPECT_EQ(menu.getState(), SCREEN_ONLINE);
}

TEST_F(OnlineMenuTest, ReturnOnWhatIsNoAddressSaysSoAndCallsNothing)
{
    tap(SDLK_DOWN);
    tap(SDLK_RETURN);
    // In turn: a number above 255, only three numbers, port zero, and nothing typed at all.
    for (const char* typed : {"300.1.1.1", "1.2.3", "1.2.3.4:0", ""}) {
        SCOPED_TRACE(typed);
        // A refused address stays in the field, so the one before must be rubbed out first.
        while (!menu.getTypedAddress().empty()) {
            typeKey(SDLK_BACKSPACE, '\b');
            turn();
        }
        typeText(typed);
        typeKey(SDLK_RETURN, '\r');
        turn();
        EXPECT_EQ(menu.getMode(), OnlineMenu::Mode::TYPING);
        EXPECT_FALSE(menu.statusLine(2).empty());
        EXPECT_EQ(lobby.getPhase(), LobbyPhase::IDLE);
    }
    // Typing again clears the complaint.
    typeText("1");
    turn();
    EXPECT_TRUE(menu.statusLine(2).empty());
}

TEST_F(OnlineMenuTest, ATypedAddressCallsTheHostAndBothGoOnToTheShips)
{
    Lobby hostLobby(HELLO, WIDTH, HEIGHT, FIRST_SHIPS);
    std::unique_ptr<EnetLink> listening = EnetLink::host(0);
    ASSERT_TRUE(listening);
    // Port 0 let the system pick a free one; it has to be read here, before the link is moved into
    // the lobby.
    const std::uint16_t port = listening->getLocalPort();
    hostLobby.begin(std::move(listening), true);

    tap(SDLK_DOWN);
    tap(SDLK_RETURN);
    typeText("127.0.0.1:" + std::to_string(port));
    typeKey(SDLK_RETURN, '\r');
    turn();
    ASSERT_EQ(menu.getMode(), OnlineMenu::Mode::CALLING);
    EXPECT_EQ(menu.statusLine(0), "Calling 127.0.0.1:" + std::to_string(port) + "...");
    // Both ends need updating on every pass or the handshake stalls. The loop stops once the menu
    // leaves the online screen; if the turns run out, the state check below fails.
    for (int i = 0; i < MEETING_TURNS && menu.getState() == SCREEN_ONLINE; ++i) {
        hostLobby.update(clockMs);
        turn();
        // The sockets are real, so packets need real time as well as the made-up clock.
        SDL_Delay(1);
    }
    EXPECT_EQ(menu.getState(), SCREEN_SHIP_SELECT);
    EXPECT_EQ(lobby.getPhase(), LobbyPhase::SHIPS);
    EXPECT_FALSE(lobby.isHosting());
}

TEST_F(OnlineMenuTest, HostingSaysItOpensThePortThenWaitsWithThePortAndTheAddressesUntilEscape)
{
    menu.hostOn(0);
    // Said before the router is asked, which takes a while.
    EXPECT_EQ(menu.statusLine(0), "Opening the port...");
    // The first turn leaves the line on the screen.
    turn();
    EXPECT_EQ(menu.statusLine(0), "Opening the port...");
    EXPECT_EQ(lobby.getPhase(), LobbyPhase::IDLE);
    turn();
    ASSERT_EQ(menu.getMode(), OnlineMenu::Mode::WAITING);
    EXPECT_EQ(lobby.getPhase(), LobbyPhase::MEETING);
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test.
    EXPECT_EQ(menu.statusLine(0).rfind("Waiting for the other player on UDP port ", 0), 0u);
    EXPECT_EQ(menu.statusLine(1).rfind("This machine", 0), 0u);
    EXPECT_FALSE(menu.statusLine(2).empty()) << "what the router said, or which port to forward";
    tap(SDLK_ESCAPE);
    EXPECT_EQ(menu.getMode(), OnlineMenu::Mode::ROWS);
    EXPECT_EQ(lobby.getPhase(), LobbyPhase::IDLE);
    EXPECT_EQ(menu.getState(), SCREEN_ONLINE);
}
