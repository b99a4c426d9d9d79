// Ship selection: both pilots move a cursor over the twelve-ship grid and confirm.
#pragma once

#include <array>
#include <cstdint>

#include "graphics/Sprite.h"
#include "graphics/SpriteBase.h"
#include "input/Pilot.h"
#include "menus/BaseMenu.h"
#include "content/ShipTable.h"

class Lobby;

// Player 1 (arrow keys, Return or Comma to confirm) has the right half of the screen,
// player 2 (Y, G, H, J, X to confirm) the left half. Once both have confirmed the
// screen asks for the level selection. Online, each machine's person steers only
// their own seat, with player 1's keys, and sees the other seat as its lobby tells.
class ShipSelectMenu final : public BaseMenu {
private:
    // A pilot's cell and readiness; pilot PLAYER_1 is player 1, PLAYER_2 player 2.
    struct Pilot {
        std::int32_t choice;
        bool ready;
        // The seat is handed to the computer.
        bool computer = false;
    };

    static constexpr std::size_t PLAYER_1 = 0;
    static constexpr std::size_t PLAYER_2 = 1;
    static constexpr std::size_t PLAYER_COUNT = 2;
    // Per player: power bar and fill, defense bar and fill, speed bar and fill.
    static constexpr std::size_t BAR_SPRITES = 6;

public:
    // The cells the two cursors start on, player 1's then player 2's.
    static constexpr std::array<int, PLAYER_COUNT> START_CELLS{2, 0};

    ShipSelectMenu();
    ~ShipSelectMenu() = default;

    void load(SDL_Surface* mainScreen) override;
    void update(float elapsedMs) override;

    // Returns both pilots to choosing; their cells stay. Called on every entry.
    void reset();
    // Called on every entry: the lobby of an online duel, or null to choose at one
    // keyboard. Online, the seats are taken from the lobby.
    void setLobby(Lobby* online);
    int getPlayer1Ship() const { return pilots[PLAYER_1].choice; }
    int getPlayer2Ship() const { return pilots[PLAYER_2].choice; }
    bool isPlayer1Ready() const { return pilots[PLAYER_1].ready; }
    bool isPlayer2Ready() const { return pilots[PLAYER_2].ready; }
    // Who flies each seat: a player's primary-weapon key hands his seat to the
    // computer and back. A computer's seat confirms itself once the people have.
    PilotKind getPlayer1Pilot() const { return kindOf(PLAYER_1); }
    PilotKind getPlayer2Pilot() const { return kindOf(PLAYER_2); }

private:
    void readKeys();
    void readOnlineKeys();
    // Takes both seats as the lobby has them and follows its phase to other screens.
    void followLobby();
    void toggleReady(std::size_t player);
    void setReady(std::size_t player, bool ready);
    void toggleComputer(std::size_t player);
    // Once a seat has confirmed and every person's seat is ready, so are the computer's.
    void confirmComputerSeats();
    PilotKind kindOf(std::size_t player) const
    {
        return pilots[player].computer ? PilotKind::COMPUTER : PilotKind::PERSON;
    }
    void move(std::size_t player, bool up, bool down, bool left, bool right);
    void showShip(std::size_t player);
    void setRatingBars(std::size_t player, const content::ShipRow& ship);
    float cellX(int cell) const;
    float cellY(int cell) const;

    SpriteBase frames;
    Sprite background;
    Sprite p2Portrait;
    Sprite p1Portrait;
    Sprite p1Cursor;
    Sprite p2Cursor;
    Sprite p1Mark;
    Sprite p2Mark;
    std::array<std::array<Sprite, BAR_SPRITES>, PLAYER_COUNT> bars;
    std::array<Pilot, PLAYER_COUNT> pilots;
    std::int32_t shipCount = content::SHIP_COUNT;
    std::array<Sprite, content::SHIP_COUNT> icons;
    Lobby* lobby = nullptr;
};
