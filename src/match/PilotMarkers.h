// Small chevrons in the pilots' colours just under each ship, so a new pilot sees
// which ship is his: for the first seconds of play, and all fight long when both
// pilots fly the same ship.
#pragma once

#include <SDL.h>

#include <array>

#include "base/Player.h"

class PilotMarkers final {
public:
    // Play time (after the countdown, paused time not counted) the markers stay up.
    static constexpr float SHOWN_MS = 3000.0f;
    // Gap between the ship picture's lower edge and the chevron's tip.
    static constexpr int GAP_PX = 6;
    // The chevron is ROWS px tall and 2 * ROWS + 3 px wide, its strokes STROKE_PX wide.
    static constexpr int ROWS = 6;
    static constexpr int STROKE_PX = 3;

    // Draws onto screen and erases to background (black where it is null). A mirror
    // match keeps the markers up for the whole fight.
    void init(SDL_Surface* mainScreen, SDL_Surface* backgroundImage, bool mirrorMatch);
    // Counts play time toward SHOWN_MS.
    void update(float playMs);
    bool isShown() const { return mirror || playedMs < SHOWN_MS; }
    // Restores the background where the markers were last drawn.
    void erase();
    // While shown, the marker of player (1 or 2) under a ship centred on (x, y) whose
    // picture is shipHeightPx tall. Any other player has no marker.
    void draw(int player, float x, float y, int shipHeightPx);

    // Where player's marker was last drawn (empty when it is not up).
    SDL_Rect getArea(int player) const;

private:
    SDL_Surface* screen = nullptr;
    SDL_Surface* background = nullptr;
    bool mirror = false;
    float playedMs = 0.0f;
    std::array<SDL_Rect, players::COUNT> drawn{};
};
