// The pilots' chevrons under their ships.
#include "match/PilotMarkers.h"

#include "graphics/ScreenRect.h"
#include "graphics/ScreenUpdates.h"
#include "ships/PilotColours.h"

namespace {

// Paints a chevron under a pilot's ship and wipes it again, keeping one rectangle per pilot of
// what was last painted. In each frame erase has to come before draw, because draw overwrites the
// rectangle without restoring what lay under it. The play time counted by update limits draw but
// not erase, so markers still up when the time runs out can be wiped.
constexpr Uint32 BLACK_PIXEL = 0;
constexpr SDL_Rect NOTHING{0, 0, 0, 0};

} // namespace

void
PilotMarkers::init(SDL_Surface* mainScreen, SDL_Surface* backgroundImage, bool mirrorMatch)
{
    screen = mainScreen;
    background = backgroundImage;
    mirror = mirrorMatch;
    playedMs = 0.0f;
    drawn.fill(NOTHING);
}

void
PilotMarkers::update(float playMs)
{
    // Adding stops at the limit, so the total does not keep growing through a long fight.
    if (playMs > 0.0f && playedMs < SHOWN_MS) {
        playedMs += playMs;
    }
}

void
PilotMarkers::erase()
{
    if (screen == nullptr) {
        return;
    }
    for (SDL_Rect& area : drawn) {
        if (area.w == 0) {
            continue;
        }
        SDL_Rect source = area;
        if (background != nullptr) {
            blitToScreen(background, &source, screen, &area);
        } else {
            fillOnScreen(screen, &area, BLACK_PIXEL);
        }
        area = NOTHING;
    }
}

void
PilotMarkers::draw(int player, float x, float y, int shipHeightPx)
{
    pilot_colours::Colour colour{};
    if (screen == nullptr || !isShown() || !pilot_colours::of(player, colour)) {
        return;
    }
    const Uint32 pixel = pilot_colours::pixelFor(screen, colour);
    const int centreX = static_cast<int>(x);
    const int top = static_cast<int>(y) + shipHeightPx / 2 + GAP_PX;
    // Row r of the chevron: two strokes r px either side of the tip, pointing up at the ship.
    const int side = STROKE_PX - 1;
    for (int row = 0; row < ROWS; ++row) {
        SDL_Rect left = rects::screenRect(centreX - row - side, top + row, STROKE_PX, 1);
        SDL_Rect right = rects::screenRect(centreX + row, top + row, STROKE_PX, 1);
        fillOnScreen(screen, &left, pixel);
        fillOnScreen(screen, &right, pixel);
    }
    // Must cover the widest row. With ROWS 6 and STROKE_PX 3, side is 2 and the last row reaches
    // from centreX - 7 to centreX + 7: 15 px.
    drawn[static_cast<std::size_t>(players::slotOf(player))] =
        rects::screenRect(centreX - (ROWS - 1) - side, top, 2 * (ROWS - 1) + 2 * side + 1, ROWS);
}

SDL_Rect
PilotMarkers::getArea(int player) const
{
    if (!players::isPlayer(player)) {
        return NOTHING;
    }
    return drawn[static_cast<std::size_t>(players::slotOf(player))];
}
