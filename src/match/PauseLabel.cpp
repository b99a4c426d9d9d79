// The pause word, drawn over the field and erased to the backdrop.
#include "match/PauseLabel.h"

#include "graphics/ScreenUpdates.h"

namespace {

// Draws a word centred on a point, remembers the rectangle it covered and later restores that
// rectangle from the backdrop. The rectangle is the sole record that the word is up: draw sets it
// and erase empties it. Since draw replaces it without restoring anything, erase has to come
// before drawing elsewhere.
constexpr Uint32 BLACK_PIXEL = 0;
// A pale grey, apart from both pilots' colours.
constexpr int LABEL_RED = 230;
constexpr int LABEL_GREEN = 230;
constexpr int LABEL_BLUE = 230;

} // namespace

void
PauseLabel::open(SDL_Surface* mainScreen, SDL_Surface* backgroundImage, const std::string& fontFile)
{
    screen = mainScreen;
    background = backgroundImage;
    area = SDL_Rect{0, 0, 0, 0};
    font.open(screen, fontFile, FONT_POINTS);
    font.setEncoding(Font::UTF8);
    font.setColor(LABEL_RED, LABEL_GREEN, LABEL_BLUE);
}

void
PauseLabel::erase()
{
    if (screen == nullptr || area.w == 0) {
        return;
    }
    SDL_Rect source = area;
    if (background != nullptr) {
        blitToScreen(background, &source, screen, &area);
    } else {
        fillOnScreen(screen, &area, BLACK_PIXEL);
    }
    area = SDL_Rect{0, 0, 0, 0};
}

void
PauseLabel::draw(int x, int y, const char* text)
{
    const int width = font.textWidth(text);
    const int height = font.textHeight(text);
    if (screen == nullptr || width <= 0 || height <= 0) {
        return;
    }
    // Halves are cut to whole pixels: a word 101 px wide at x = 400 covers 350 to 450.
    const int left = x - width / 2;
    const int top = y - height / 2;
    font.drawBlended(text, left, top);
    area.x = static_cast<Sint16>(left);
    area.y = static_cast<Sint16>(top);
    area.w = static_cast<Uint16>(width);
    area.h = static_cast<Uint16>(height);
}
