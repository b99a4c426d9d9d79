// A still page reached from the main menu: one background picture under a table of
// labels, left again with any back or confirm key.
#pragma once

#include <string>

#include "graphics/Sprite.h"
#include "graphics/SpriteBase.h"
#include "menus/BaseMenu.h"

class PageMenu : public BaseMenu {
protected:
    PageMenu(int textEntries, std::string animationFile);
    ~PageMenu() = default;

public:
    // Loads the background picture; the page then fills its labels.
    void load(SDL_Surface* mainScreen) override;
    // Back or confirm returns to the main menu; nothing on a page moves.
    void update(float elapsedMs) override;

private:
    std::string fileName;
    SpriteBase frames;
    Sprite background;
};
