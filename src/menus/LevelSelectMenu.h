// Level selection: a vertical carousel of the six sectors with their names,
// descriptions and a looping preview of each sector's hazard.
#pragma once

#include <array>
#include <cstdint>

#include "graphics/Sprite.h"
#include "graphics/SpriteBase.h"
#include "menus/BaseMenu.h"
#include "content/SectorTable.h"

class Lobby;

// Online, the host turns the carousel and chooses; the joiner's shows the host's.
class LevelSelectMenu final : public BaseMenu {
public:
    LevelSelectMenu();
    ~LevelSelectMenu() = default;

    void load(SDL_Surface* mainScreen) override;
    void update(float elapsedMs) override;

    // The sector in the middle of the carousel, 0-5 after any update.
    int getLevel() const { return level; }
    // Called on every entry: the lobby of an online duel, or null at one keyboard.
    void setLobby(Lobby* online);

private:
    void readKeys();
    void readOnlineKeys();
    void followLobby();
    void turnCarousel();
    void showTexts();
    void showPreview();

    SpriteBase frames;
    Sprite background;
    Sprite highlight;
    Sprite hazardFrame;
    Sprite sectorFrame;
    Sprite preview;
    Sprite centreFrame;
    std::array<Sprite, content::SECTOR_COUNT> levelPictures;
    std::int32_t level = 0;
    // The sprite-table entries of the six level pictures, by level index.
    std::array<int, content::SECTOR_COUNT> carousel;
    std::int32_t previewLevel;
    Lobby* lobby = nullptr;
};
