// Online screen: the rows, the typed address, and the waits for the other machine.
#include "menus/OnlineMenu.h"

#include <SDL.h>

#include <array>
#include <memory>

#include "content/frames/OnlineMenuFrames.h"
#include "menus/ScreenState.h"
#include "net/EnetLink.h"
#include "net/LocalAddresses.h"
#include "net/Lobby.h"
#include "net/PortOpener.h"
#include "net/RollbackSession.h"

namespace {

constexpr const char* ANIMATION_FILE = "Data/Menu/Online/OnlineMenu.dat";
constexpr int SPRITE_ENTRIES = 3;
constexpr int BACKGROUND_ENTRY = 0;
constexpr int LEFT_MARKER_ENTRY = 1;
constexpr int RIGHT_MARKER_ENTRY = 2;
constexpr int MARKER_OFFSET_X_PX = 300;

// Rows count from 1 while labels and ROW_TEXTS count from 0, so row r has the label
// FIRST_ROW_LABEL + r - 1.
constexpr int ROW_HOST = 1;
constexpr int ROW_JOIN = 2;
constexpr int ROW_BACK = 3;
constexpr int ROW_COUNT = 3;
constexpr std::array<const char*, ROW_COUNT> ROW_TEXTS{"Host a duel", "Join a duel", "Back"};
// Measured from half the screen height: on a screen 600 high the rows start at y 80, 170 and 260,
// and the status lines at 370, 410, 450 and 490.
constexpr int FIRST_ROW_OFFSET_Y_PX = -220;
constexpr int ROW_PITCH_PX = 90;

constexpr int TITLE_LABEL = 0;
constexpr int FIRST_ROW_LABEL = 1;
constexpr int FIRST_STATUS_LABEL = FIRST_ROW_LABEL + ROW_COUNT;
constexpr int STATUS_LINES = 4;
// Label 0 is the title, 1 to 3 are the rows and 4 to 7 the status lines, 8 in all.
constexpr int TEXT_ENTRIES = FIRST_STATUS_LABEL + STATUS_LINES;
constexpr int TITLE_TOP_PX = 15;
constexpr int FIRST_STATUS_OFFSET_Y_PX = 70;
constexpr int STATUS_PITCH_PX = 40;
// What the player must read first (the state, and the address typed or to give)
// stands out; the hints below it are small.
constexpr int EMPHASISED_LINES = 2;

constexpr const char* OPENING = "Opening the port...";
// Left open at the end because showTyping appends the default port.
constexpr const char* TYPE_ADDRESS = "Type the host's address, with :port if it is not ";
constexpr const char* NOT_AN_ADDRESS = "That is no address: four numbers from 0 to 255 joined by dots";
constexpr const char* TYPING_KEYS = "Return calls, Escape goes back";
constexpr const char* CURSOR = "_";

std::string
portText(std::uint16_t port)
{
    return std::to_string(port);
}

} // namespace

OnlineMenu::OnlineMenu()
    : BaseMenu(SPRITE_ENTRIES, TEXT_ENTRIES)
{
}

void
OnlineMenu::load(SDL_Surface* mainScreen, Lobby* gameLobby)
{
    BaseMenu::load(mainScreen);
    // Only the pointer is kept, so the lobby must stay alive as long as this screen uses it.
    lobby = gameLobby;
    bindSprites(frames, ANIMATION_FILE, {&background, &leftMarker, &rightMarker});
    const int halfW = getScreenWidth() / 2;
    const int halfH = getScreenHeight() / 2;
    setFixedFrame(BACKGROUND_ENTRY, frames::online_menu::BACKGROUND.first);
    placeSprite(BACKGROUND_ENTRY, static_cast<float>(halfW), static_cast<float>(halfH));
    setFixedFrame(LEFT_MARKER_ENTRY, frames::online_menu::ROW_MARKER.first);
    setFixedFrame(RIGHT_MARKER_ENTRY, frames::online_menu::ROW_MARKER.first);

    setLabel(TITLE_LABEL, "Online duel", 0.0f, static_cast<float>(TITLE_TOP_PX), LARGE_FONT);
    centreLabelOnScreen(TITLE_LABEL);
    for (int r = 0; r < ROW_COUNT; ++r) {
        setLabel(FIRST_ROW_LABEL + r, ROW_TEXTS[static_cast<std::size_t>(r)], 0.0f,
                 static_cast<float>(halfH + FIRST_ROW_OFFSET_Y_PX + ROW_PITCH_PX * r), LARGE_FONT);
        centreLabelOnScreen(FIRST_ROW_LABEL + r);
    }
    for (int line = 0; line < STATUS_LINES; ++line) {
        // The x of 0 is a placeholder: centring depends on the width of the text, so setStatus
        // does it once there is one.
        setLabel(FIRST_STATUS_LABEL + line, "", 0.0f,
                 static_cast<float>(halfH + FIRST_STATUS_OFFSET_Y_PX + STATUS_PITCH_PX * line),
                 line < EMPHASISED_LINES ? MEDIUM_FONT : SMALL_FONT);
    }
    // The markers have a picture but no place yet; this puts them beside the current row.
    showRows();
}

// While the lobby is still meeting, the mode and status stay, so that update goes on following it.
// Otherwise the screen returns to its rows, but the chosen row and the typed address are kept.
void
OnlineMenu::enter()
{
    if (lobby != nullptr && lobby->getPhase() == LobbyPhase::MEETING) {
        return;
    }
    if (mode == Mode::TYPING) {
        endTyping(Mode::ROWS);
    }
    mode = Mode::ROWS;
    setStatus("");
}

// Nothing is opened here. The first update in this mode only sets openingShown and the second one
// calls openPort, which leaves room to draw the status line in between.
void
OnlineMenu::hostOn(std::uint16_t port)
{
    hostPort = port;
    mode = Mode::OPENING;
    openingShown = false;
    setStatus(OPENING);
}

void
OnlineMenu::call(const NetAddress& address)
{
    if (lobby == nullptr) {
        return;
    }
    // Kept for followLobby, which names this address if nobody answers.
    called = address;
    // The false marks this side as the joiner; openPort passes true for the host.
    lobby->begin(EnetLink::join(address), false);
    mode = Mode::CALLING;
    setStatus("Calling " + address.toString() + "...", "", "", "Escape stops calling");
}

void
OnlineMenu::update(float)
{
    switch (mode) {
    case Mode::ROWS:
        readRows();
        break;
    case Mode::TYPING:
        readTyping();
        break;
    case Mode::OPENING:
        // Asking the router takes about a second: the opening line is shown first.
        if (openingShown) {
            openPort();
        }
        openingShown = true;
        break;
    case Mode::WAITING:
    case Mode::CALLING:
        followLobby();
        break;
    }
    // Comes after the switch because the handlers may have changed the mode or the row, and the
    // labels and markers should match in the same update.
    showRows();
}

// Back is tested first and so wins over other keys of the same poll. Moves are applied before
// confirm, so an arrow and confirm arriving together act on the new row.
void
OnlineMenu::readRows()
{
    if (!pollKeys()) {
        return;
    }
    const Input& keys = getInput();
    if (isBackPressed()) {
        setState(SCREEN_MAIN_MENU);
        return;
    }
    if (keys.isP1Up()) {
        row = stepRow(row, -1, ROW_COUNT);
    }
    if (keys.isP1Down()) {
        row = stepRow(row, 1, ROW_COUNT);
    }
    if (!isConfirmPressed()) {
        return;
    }
    if (row == ROW_HOST) {
        hostOn(hostPort);
    } else if (row == ROW_JOIN) {
        beginTyping();
    } else if (row == ROW_BACK) {
        setState(SCREEN_MAIN_MENU);
    }
}

// An address typed earlier is not cleared, so after a failed call it can be corrected instead of
// typed again.
void
OnlineMenu::beginTyping()
{
    mode = Mode::TYPING;
    // The platform's text for each key, so that the colon comes as typed on any layout.
    SDL_EnableUNICODE(1);
    addressProblem.clear();
    showTyping();
}

// Both readTyping and enter leave typing through here, so that SDL's key translation is switched
// off again whatever ended it.
void
OnlineMenu::endTyping(Mode next)
{
    SDL_EnableUNICODE(0);
    mode = next;
}

void
OnlineMenu::readTyping()
{
    // Every key typed counts, however fast it follows the last; the rule of one action
    // per held key is for the rows.
    pollKeys();
    // Typing is ended before the screen is left for good, and any characters from this poll are
    // dropped.
    if (getState() == SCREEN_QUIT) {
        endTyping(Mode::ROWS);
        return;
    }
    // One poll can bring several characters, handled in the order typed. Escape, or Return on a
    // valid address, ends the loop and drops the rest.
    for (char c : getInput().getTyped()) {
        if (c == Input::ESCAPE) {
            endTyping(Mode::ROWS);
            setStatus("");
            return;
        }
        if (c == Input::RETURN) {
            NetAddress address;
            if (NetAddress::parseTyped(typedAddress, address)) {
                // Must come before call: endTyping sets the mode to ROWS, and in the other order
                // it would overwrite CALLING and the lobby would no longer be followed.
                endTyping(Mode::ROWS);
                call(address);
                return;
            }
            // The text stays as typed and typing goes on; the message shows until the next
            // accepted character or Backspace.
            addressProblem = NOT_AN_ADDRESS;
        } else if (c == Input::BACKSPACE) {
            // Calling pop_back on an empty string is undefined, so Backspace with nothing typed
            // removes nothing.
            if (!typedAddress.empty()) {
                typedAddress.pop_back();
            }
            addressProblem.clear();
        } else if (NetAddress::isTypedCharacter(c) && typedAddress.size() < ADDRESS_CHARS) {
            typedAddress.push_back(c);
            addressProblem.clear();
        }
    }
    showTyping();
}

void
OnlineMenu::showTyping()
{
    // An empty problem only hides the third line; the key hints keep their place on the fourth.
    setStatus(TYPE_ADDRESS + portText(NetAddress::DEFAULT_PORT), "Address: " + typedAddress + CURSOR, addressProblem,
              TYPING_KEYS);
}

void
OnlineMenu::openPort()
{
    if (lobby == nullptr) {
        mode = Mode::ROWS;
        return;
    }
    // A null link means the port could not be had, and the rows come back with the reason below
    // them.
    std::unique_ptr<EnetLink> link = EnetLink::host(hostPort);
    if (!link) {
        mode = Mode::ROWS;
        setStatus("UDP port " + portText(hostPort) + " cannot be had: is another game hosting on it?");
        return;
    }
    // The port is asked of the link, and this value, not hostPort, goes to the router and into the
    // status line.
    const std::uint16_t port = link->getLocalPort();
    auto opener = std::make_unique<PortOpener>();
    routerAdvice = opener->open(port, PortOpener::Options()).advice;
    const std::vector<std::string> addresses = net::localAddresses();
    addressesLine = "This machine:";
    for (std::size_t i = 0; i < addresses.size(); ++i) {
        // The first address follows a space and later ones a comma, so two addresses A and B read
        // "This machine: A, B".
        addressesLine += (i == 0 ? " " : ", ") + addresses[i];
    }
    if (addresses.empty()) {
        addressesLine = "This machine has no network address";
    }
    // The opener is handed over together with the link, so neither belongs to this screen any
    // longer.
    lobby->begin(std::move(link), true, std::move(opener));
    mode = Mode::WAITING;
    setStatus("Waiting for the other player on UDP port " + portText(port), addressesLine, routerAdvice,
              "Escape stops waiting");
}

// Polls the lobby's phase once per update. MEETING keeps waiting, IDLE means the attempt ended and
// its reason is shown above the rows' return, and any other phase means the two machines have met
// and leads to ship select.
void
OnlineMenu::followLobby()
{
    if (lobby == nullptr) {
        mode = Mode::ROWS;
        return;
    }
    switch (lobby->getPhase()) {
    case LobbyPhase::MEETING:
        break;
    case LobbyPhase::IDLE: {
        // Refused, or never answered.
        std::string why = lobby->takeEnding();
        // The general text for a lost connection says little to a caller, so it is replaced by one
        // naming the address. The test compares texts, so it relies on the lobby giving the exact
        // wording of describe.
        if (mode == Mode::CALLING && why == RollbackSession::describe(SessionEnd::CONNECTION_LOST)) {
            why = "No game answered at " + called.toString();
        }
        mode = Mode::ROWS;
        setStatus(why);
        return;
    }
    default:
        mode = Mode::ROWS;
        setStatus("");
        setState(SCREEN_SHIP_SELECT);
        return;
    }
    // Reached only while still meeting, since the other cases return; a meeting that has just
    // succeeded or failed therefore takes precedence over Escape.
    if (pollKeys() && getInput().isEscape()) {
        lobby->leave();
        mode = Mode::ROWS;
        setStatus("");
    }
}

void
OnlineMenu::showRows()
{
    const bool rowsShown = mode == Mode::ROWS;
    for (int r = 0; r < ROW_COUNT; ++r) {
        // Outside the row list only the chosen row stays, as a heading for what it started; r
        // counts from 0 and row from 1.
        textEntry(FIRST_ROW_LABEL + r).visible = rowsShown || r + 1 == row;
    }
    const int halfW = getScreenWidth() / 2;
    // Half the label's height is added because a label is placed by its top and the markers should
    // sit level with its middle.
    const float y = static_cast<float>(getScreenHeight() / 2 + FIRST_ROW_OFFSET_Y_PX + ROW_PITCH_PX * (row - 1)
                                       + labelHeight(FIRST_ROW_LABEL + row - 1) / 2);
    placeSprite(LEFT_MARKER_ENTRY, static_cast<float>(halfW - MARKER_OFFSET_X_PX), y);
    placeSprite(RIGHT_MARKER_ENTRY, static_cast<float>(halfW + MARKER_OFFSET_X_PX), y);
}

void
OnlineMenu::setStatus(const std::string& first, const std::string& second, const std::string& third,
                      const std::string& fourth)
{
    // Pointers spare copying the texts and are used only during this call, while the arguments are
    // still alive.
    const std::array<const std::string*, STATUS_LINES> lines{&first, &second, &third, &fourth};
    for (int line = 0; line < STATUS_LINES; ++line) {
        TextEntry& entry = textEntry(FIRST_STATUS_LABEL + line);
        entry.text = *lines[static_cast<std::size_t>(line)];
        entry.visible = !entry.text.empty();
        if (entry.visible) {
            // Has to follow the new text, whose width decides the x.
            centreLabelOnScreen(FIRST_STATUS_LABEL + line);
        }
    }
}

// Takes a line from 0 to 3; a hidden line gives an empty string.
std::string
OnlineMenu::statusLine(int line) const
{
    const TextEntry& entry = getTextEntry(FIRST_STATUS_LABEL + line);
    return entry.visible ? entry.text : std::string();
}
