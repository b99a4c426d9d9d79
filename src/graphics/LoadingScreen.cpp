// Loading screen: picture, text and progress bar.
#include "graphics/LoadingScreen.h"

#include <algorithm>

#include "graphics/ScreenRect.h"

namespace {

constexpr const char* FONT_FILE = "Data/Font/NASALIZA.TTF";
constexpr int FONT_POINTS = 80;
// The same size as the menus' headings: the word then keeps clear of the bar below it.
constexpr int FONT_LINE_PX = 75;
constexpr const char* ANIMATION_FILE = "Data/Menu/Loading/LoadingMenu.dat";
constexpr int PICTURE_FRAME = 1;
constexpr const char* TEXT = "Loading...";

constexpr int RED = 0;
constexpr int GREEN = 150;
constexpr int BLUE = 200;

constexpr int MARGIN_PX = 25;
constexpr int TEXT_OFFSET_FROM_BOTTOM_PX = 150;
constexpr int BAR_OFFSET_FROM_BOTTOM_PX = 65;
constexpr int BAR_HEIGHT_PX = 40;
constexpr int BAR_BORDER_PX = 3;
constexpr double FULL_PERCENT = 100.0;

} // namespace

SDL_Rect
LoadingScreen::barRect(int screenWidth, int screenHeight)
{
    return SDL_Rect{rects::toCorner(MARGIN_PX), rects::toCorner(screenHeight - BAR_OFFSET_FROM_BOTTOM_PX),
                    rects::toExtent(screenWidth - 2 * MARGIN_PX), rects::toExtent(BAR_HEIGHT_PX)};
}

SDL_Rect
LoadingScreen::unfilledRect(int screenWidth, int screenHeight, int percent)
{
    const int barWidth = screenWidth - 2 * MARGIN_PX;
    const int inside = barWidth - 2 * BAR_BORDER_PX;
    const int width =
        static_cast<int>(static_cast<double>(inside) * (FULL_PERCENT - static_cast<double>(percent)) / FULL_PERCENT);
    return SDL_Rect{rects::toCorner(MARGIN_PX + barWidth - width - BAR_BORDER_PX),
                    rects::toCorner(screenHeight - BAR_OFFSET_FROM_BOTTOM_PX + BAR_BORDER_PX), rects::toExtent(width),
                    rects::toExtent(BAR_HEIGHT_PX - 2 * BAR_BORDER_PX)};
}

void
LoadingScreen::init(SDL_Surface* mainScreen)
{
    screen = mainScreen;
    font.open(screen, FONT_FILE, FONT_POINTS, FONT_LINE_PX);
    font.setEncoding(Font::UTF8);
    font.setColor(RED, GREEN, BLUE);
    frames.load(ANIMATION_FILE, screen);
    sprite.init(&frames, nullptr);
    sprite.setFirstFrame(PICTURE_FRAME);
    sprite.setFrame(PICTURE_FRAME);
    sprite.setLastFrame(PICTURE_FRAME);
}

void
LoadingScreen::showProgress(int percent)
{
    if (screen == nullptr) {
        return;
    }
    // Anything outside 0-100 would paint the black part outside the bar.
    const int shown = std::clamp(percent, 0, static_cast<int>(FULL_PERCENT));
    SDL_Rect bar = barRect(screen->w, screen->h);
    SDL_Rect unfilled = unfilledRect(screen->w, screen->h, shown);
    drawPictureAndText();
    SDL_FillRect(screen, &bar, SDL_MapRGB(screen->format, RED, GREEN, BLUE));
    SDL_FillRect(screen, &unfilled, SDL_MapRGB(screen->format, 0, 0, 0));
    SDL_Flip(screen);
}

void
LoadingScreen::showLoading()
{
    if (screen == nullptr) {
        return;
    }
    drawPictureAndText();
    SDL_Flip(screen);
}

// Drawn without locking the screen: blits onto a locked surface fail, so a
// screen that needs locking would otherwise stay blank.
void
LoadingScreen::drawPictureAndText()
{
    sprite.draw(screen->w / 2, screen->h / 2);
    font.drawBlended(TEXT, MARGIN_PX, screen->h - TEXT_OFFSET_FROM_BOTTOM_PX);
}
