// The two pilots' colours, the ones the menus paint each player's cursor and marks in:
// player 1 cyan, player 2 orange. The match uses them to tell the pilots apart.
#pragma once

#include <SDL.h>

#include "base/Player.h"

namespace pilot_colours {

struct Colour {
    Uint8 red;
    Uint8 green;
    Uint8 blue;
};

constexpr Colour PLAYER_ONE{0x3a, 0xd0, 0xff};
constexpr Colour PLAYER_TWO{0xff, 0x9a, 0x2e};

// The colour of player (1 or 2); false for any other player.
constexpr bool of(int player, Colour& colour)
{
    if (player == players::PLAYER_ONE) {
        colour = PLAYER_ONE;
        return true;
    }
    if (player == players::PLAYER_TWO) {
        colour = PLAYER_TWO;
        return true;
    }
    return false;
}

// The colour as a pixel of surface's format.
inline Uint32 pixelFor(const SDL_Surface* surface, const Colour& colour)
{
    return SDL_MapRGB(surface->format, colour.red, colour.green, colour.blue);
}

} // namespace pilot_colours
