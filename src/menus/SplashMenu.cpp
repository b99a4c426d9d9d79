// Splash screen: fade in over a second, hold, fade out over the last second.
#include "menus/SplashMenu.h"

#include <algorithm>

#include "menus/ScreenState.h"

namespace {

constexpr const char* ANIMATION_FILE = "Data/Menu/Splash/SplashMenu.dat";
constexpr int PICTURE_FRAME = 1;
constexpr int PICTURE_ENTRY = 0;
constexpr int SPRITE_ENTRIES = 1;
constexpr int TEXT_ENTRIES = 0;
constexpr float DURATION_MS = 4000.0f;
constexpr float FADE_MS = 1000.0f;
constexpr float OPAQUE_ALPHA = 255.0f;

} // namespace

// The duration is fixed here at 4000 ms. load prepares the picture, and update advances elapsed
// and chooses the next screen.
SplashMenu::SplashMenu()
    : BaseMenu(SPRITE_ENTRIES, TEXT_ENTRIES)
    , duration(DURATION_MS)
{
}

void
SplashMenu::load(SDL_Surface* mainScreen)
{
    BaseMenu::load(mainScreen);
    bindSprites(frames, ANIMATION_FILE, {&picture});
    setFixedFrame(PICTURE_ENTRY, PICTURE_FRAME);
    placeSprite(PICTURE_ENTRY, static_cast<float>(getScreenWidth() / 2), static_cast<float>(getScreenHeight() / 2));
    // Starts fully transparent, so the picture stays unseen until update raises its alpha.
    setSpriteAlpha(PICTURE_ENTRY, 0);
}

void
SplashMenu::update(float elapsedMs)
{
    if (pollPress()) {
        // Quit is tested first, so it wins over a back or confirm key reported by the same press.
        if (getInput().isQuit()) {
            setState(SCREEN_QUIT);
        } else if (isBackPressed() || isConfirmPressed()) {
            setState(SCREEN_MAIN_MENU);
        }
    }

    // Full opacity holds between the two ramps. At 500 ms the first gives 127.5, cut to 127; at
    // 3500 ms the second gives the same on the way down.
    float alpha = OPAQUE_ALPHA;
    if (elapsed < FADE_MS) {
        alpha = elapsed / FADE_MS * OPAQUE_ALPHA;
    } else if (elapsed > duration - FADE_MS) {
        alpha = (duration - elapsed) / FADE_MS * OPAQUE_ALPHA;
    }
    // Past the end the fade would turn negative, which the sprite reads as "own alpha".
    picture.setAlpha(static_cast<int>(std::clamp(alpha, 0.0f, OPAQUE_ALPHA)));

    // Time is added after the alpha is set, so the first update shows alpha 0 however long its
    // frame was.
    elapsed += elapsedMs;
    // Without the quit test, running out of time would replace a quit request with the main menu.
    if (elapsed > duration && getState() != SCREEN_QUIT) {
        setState(SCREEN_MAIN_MENU);
    }
}
