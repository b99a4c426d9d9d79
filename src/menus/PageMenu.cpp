// Still pages: background picture and the keys that leave them.
#include "menus/PageMenu.h"

#include <utility>

#include "menus/ScreenState.h"

namespace {

// Shows one centred background and waits: load binds the picture named at construction, and update
// asks for the main menu once back or confirm is pressed.
constexpr int SPRITE_ENTRIES = 1;
constexpr int BACKGROUND_ENTRY = 0;
constexpr int BACKGROUND_FRAME = 1;

} // namespace

PageMenu::PageMenu(int textEntries, std::string animationFile)
    : BaseMenu(SPRITE_ENTRIES, textEntries)
    , fileName(std::move(animationFile))
{
}

void
PageMenu::load(SDL_Surface* mainScreen)
{
    BaseMenu::load(mainScreen);
    // The list holds one sprite, matching SPRITE_ENTRIES, and its position is the entry number
    // used below.
    bindSprites(frames, fileName, {&background});
    setFixedFrame(BACKGROUND_ENTRY, BACKGROUND_FRAME);
    placeSprite(BACKGROUND_ENTRY, static_cast<float>(getScreenWidth() / 2), static_cast<float>(getScreenHeight() / 2));
}

void
PageMenu::update(float)
{
    if (!pollKeys()) {
        return;
    }
    if (isBackPressed() || isConfirmPressed()) {
        setState(SCREEN_MAIN_MENU);
    }
}
