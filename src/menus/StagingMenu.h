// The last screen before a fight: both chosen ships facing each other and the sector.
#pragma once

#include "graphics/Sprite.h"
#include "graphics/SpriteBase.h"
#include "menus/BaseMenu.h"

class Lobby;

// The screen reads no other screen: the entry loop hands it the choices each time
// it is entered. Online, the host starts the fight; the joiner waits for it.
class StagingMenu final : public BaseMenu {
public:
    StagingMenu();
    ~StagingMenu() = default;

    void load(SDL_Surface* mainScreen) override;
    void update(float elapsedMs) override;

    // Player 2 is shown on the left; any other player number on the right.
    void setShip(int ship, int player);
    void setLevel(int level);
    // Called on every entry: the lobby of an online duel, or null at one keyboard.
    void setLobby(Lobby* online);

private:
    SpriteBase frames;
    Sprite background;
    Sprite leftShip;
    Sprite rightShip;
    Sprite sectorPicture;
    Lobby* lobby = nullptr;
};
