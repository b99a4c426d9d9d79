// A pilot's health bar in his bottom corner.
#include "ships/HealthBar.h"

#include <algorithm>

#include "base/Player.h"
#include "graphics/ScreenRect.h"
#include "graphics/ScreenUpdates.h"
#include "graphics/Sprite.h"
#include "ships/PilotColours.h"

namespace {

// The surround's size, its inset from the screen's bottom corners and the fill's
// inset inside it.
constexpr int SURROUND_WIDTH_PX = 110;
constexpr int SURROUND_HEIGHT_PX = 20;
// Counted from the right edge to the surround's left side: 110 px of surround plus a 5 px gap,
// which mirrors LEFT_INSET_PX. BOTTOM_INSET_PX is built the same way, 20 px of height plus 5.
constexpr int RIGHT_INSET_PX = 115;
constexpr int LEFT_INSET_PX = 5;
constexpr int BOTTOM_INSET_PX = 25;
constexpr int FILL_INSET_PX = 5;
constexpr int FILL_FULL_WIDTH_PX = 100;
constexpr int FILL_HEIGHT_PX = 10;
constexpr Uint32 BLACK_PIXEL = 0;
// The frame in the pilot's colour hugs the surround from outside, this thick.
constexpr int FRAME_PX = 2;

} // namespace

HealthBar::HealthBar(int fill, int surround)
    : fillFrame(fill), surroundFrame(surround)
{
}

// In an 800 x 600 area player 1 gets (685, 575) and player 2 gets (5, 575). top is written even
// when the result is false, so callers must go by the return value.
bool
HealthBar::corner(int player, int areaWidth, int areaHeight, int& left, int& top)
{
    top = areaHeight - BOTTOM_INSET_PX;
    if (player == players::PLAYER_ONE) {
        left = areaWidth - RIGHT_INSET_PX;
        return true;
    }
    if (player == players::PLAYER_TWO) {
        left = LEFT_INSET_PX;
        return true;
    }
    return false;
}

void
HealthBar::erase(const Sprite& sprite, int player, int areaWidth, int areaHeight) const
{
    int left = 0;
    int top = 0;
    SDL_Surface* screen = sprite.getScreen();
    if (screen == nullptr || !corner(player, areaWidth, areaHeight, left, top)) {
        return;
    }
    // The surround and the frame around it.
    SDL_Rect source = rects::screenRect(left - FRAME_PX, top - FRAME_PX, SURROUND_WIDTH_PX + 2 * FRAME_PX,
                                 SURROUND_HEIGHT_PX + 2 * FRAME_PX);
    // The background is read at the same coordinates it is pasted to, so it has to be laid out
    // like the screen.
    SDL_Rect destination = source;
    if (SDL_Surface* background = sprite.getBackground()) {
        blitToScreen(background, &source, screen, &destination);
    } else {
        fillOnScreen(screen, &destination, BLACK_PIXEL);
    }
}

void
HealthBar::draw(const Sprite& sprite, int player, int areaWidth, int areaHeight, int hitPoints,
                int maxHitPoints) const
{
    int left = 0;
    int top = 0;
    SDL_Surface* screen = sprite.getScreen();
    if (screen == nullptr || !corner(player, areaWidth, areaHeight, left, top)) {
        return;
    }
    drawFrame(screen, player, left, top);
    // The surround is drawn at its image's own size, while erase restores a fixed 114 x 24 area; a
    // larger image would cover the frame and leave traces outside that area.
    if (SDL_Surface* surround = sprite.getFrameImage(surroundFrame)) {
        SDL_Rect destination = rects::screenRect(left, top, surround->w, surround->h);
        blitToScreen(surround, nullptr, screen, &destination);
    }
    // With no hit points left the frame and empty surround still show. The test also keeps a zero
    // maximum out of the division below.
    if (hitPoints <= 0 || maxHitPoints <= 0) {
        return;
    }
    // A ship healed beyond its maximum still shows a full bar, not one that spills out.
    const int width = std::min(static_cast<int>(static_cast<float>(hitPoints) / maxHitPoints * FILL_FULL_WIDTH_PX),
                               FILL_FULL_WIDTH_PX);
    // The width is cut to whole pixels: 45 of 120 hit points gives 37.5, so 37 px. The source
    // starts at the image's left edge, so the bar shortens from the right.
    if (SDL_Surface* fill = sprite.getFrameImage(fillFrame)) {
        SDL_Rect source = rects::screenRect(0, 0, width, FILL_HEIGHT_PX);
        SDL_Rect destination = rects::screenRect(left + FILL_INSET_PX, top + FILL_INSET_PX, width, FILL_HEIGHT_PX);
        blitToScreen(fill, &source, screen, &destination);
    }
}

void
HealthBar::drawFrame(SDL_Surface* screen, int player, int left, int top)
{
    pilot_colours::Colour colour{};
    if (!pilot_colours::of(player, colour)) {
        return;
    }
    const Uint32 pixel = pilot_colours::pixelFor(screen, colour);
    const int outerLeft = left - FRAME_PX;
    const int outerTop = top - FRAME_PX;
    const int outerWidth = SURROUND_WIDTH_PX + 2 * FRAME_PX;
    // Top and bottom strips span the full 114 px and include the corners; the side strips cover
    // just the surround's 20 px height, so no strips overlap.
    SDL_Rect sides[] = {
        rects::screenRect(outerLeft, outerTop, outerWidth, FRAME_PX),
        rects::screenRect(outerLeft, top + SURROUND_HEIGHT_PX, outerWidth, FRAME_PX),
        rects::screenRect(outerLeft, top, FRAME_PX, SURROUND_HEIGHT_PX),
        rects::screenRect(left + SURROUND_WIDTH_PX, top, FRAME_PX, SURROUND_HEIGHT_PX),
    };
    for (SDL_Rect& side : sides) {
        fillOnScreen(screen, &side, pixel);
    }
}
