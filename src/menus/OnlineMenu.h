// The online screen: host a duel, join one by typing the host's address, or go back.
#pragma once

#include <cstdint>
#include <string>

#include "graphics/Sprite.h"
#include "graphics/SpriteBase.h"
#include "menus/BaseMenu.h"
#include "net/NetAddress.h"

class Lobby;

// Hosting shows the port, this machine's addresses and what the router said, then
// waits for a caller; joining takes an address typed from digits, dots and a colon.
// Escape stops a wait or a call and leaves the screen from its rows. Once the two
// machines have met, the screen asks for the ship selection.
class OnlineMenu final : public BaseMenu {
public:
    enum class Mode { ROWS, TYPING, OPENING, WAITING, CALLING };
    // The longest address typed: four numbers of three digits, three dots, a colon
    // and five digits of port.
    static constexpr std::size_t ADDRESS_CHARS = 21;

    OnlineMenu();
    ~OnlineMenu() = default;

    using BaseMenu::load;
    // lobby is the game's, and outlives the screen.
    void load(SDL_Surface* mainScreen, Lobby* gameLobby);
    void update(float elapsedMs) override;

    // Called on every entry: the rows, unless the lobby is already meeting someone.
    void enter();
    // Hosts on port (the command line's --host) or calls address (--join) at once.
    void hostOn(std::uint16_t port);
    void call(const NetAddress& address);

    Mode getMode() const { return mode; }
    int getRow() const { return row; }
    const std::string& getTypedAddress() const { return typedAddress; }
    // The status lines as shown, top to bottom.
    std::string statusLine(int line) const;

private:
    void readRows();
    void readTyping();
    void showTyping();
    void openPort();
    void followLobby();
    void beginTyping();
    void endTyping(Mode next);
    void showRows();
    void setStatus(const std::string& first, const std::string& second = "", const std::string& third = "",
                   const std::string& fourth = "");

    SpriteBase frames;
    Sprite background;
    Sprite leftMarker;
    Sprite rightMarker;
    Lobby* lobby = nullptr;
    Mode mode = Mode::ROWS;
    int row = 1;
    std::string typedAddress;
    // Why Return did not call the typed address, until it changes.
    std::string addressProblem;
    std::uint16_t hostPort = NetAddress::DEFAULT_PORT;
    // The opening line has been drawn at least once.
    bool openingShown = false;
    NetAddress called;
    // What the router said when the port was opened, kept while waiting.
    std::string routerAdvice;
    std::string addressesLine;
};
