// A pilot's health bar in his bottom corner: player 1 on the right, player 2 on the left.
#pragma once

#include <SDL.h>

class Sprite;

// Drawn straight from the ship's animation set every frame: a thin frame in the
// pilot's colour around the surround, the surround whole, then the left part of the
// fill in proportion to the hit points left.
class HealthBar {
public:
    // The frame numbers of the fill (at least 100 x 10) and of the 110 x 20 surround.
    HealthBar(int fillFrame, int surroundFrame);

    // Restores the background over the bar's rectangle (frame included) for player (1 or 2) of a
    // play area areaWidth x areaHeight; any other player has no bar.
    void erase(const Sprite& sprite, int player, int areaWidth, int areaHeight) const;
    void draw(const Sprite& sprite, int player, int areaWidth, int areaHeight, int hitPoints,
              int maxHitPoints) const;

    int getFillFrame() const { return fillFrame; }
    int getSurroundFrame() const { return surroundFrame; }

private:
    // Top-left corner of the surround, or false for a player without a bar.
    static bool corner(int player, int areaWidth, int areaHeight, int& left, int& top);
    // The frame in player's colour around the surround whose top-left corner is (left, top).
    static void drawFrame(SDL_Surface* screen, int player, int left, int top);

    int fillFrame;
    int surroundFrame;
};
