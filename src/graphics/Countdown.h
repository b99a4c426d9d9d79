// The pre-match countdown: six pieces of one animation set that slide, turn and fade.
#pragma once

#include <SDL.h>

#include <array>

#include "graphics/Sprite.h"
#include "graphics/SpriteBase.h"

// Everything is a function of the time left: the pieces never advance their own
// animation. The match feeds elapsed time while its own countdown runs and draws
// the pieces while time is left.
class Countdown final {
public:
    static constexpr int PIECE_COUNT = 6;

    Countdown() = default;
    Countdown(const Countdown&) = delete;
    Countdown& operator=(const Countdown&) = delete;

    // Loads the countdown's animation set for the screen and fixes each piece on
    // its frame, erasing to backgroundImage; the pieces start in their opening pose.
    void init(SDL_Surface* mainScreen, SDL_Surface* backgroundImage);
    void update(float elapsedMs);
    void erase();
    // Draws the pieces around the centre (x, y).
    void draw(int x, int y);

    float getRemaining() const { return remaining; }
    float getSlide() const { return slide; }
    float getTurn1() const { return turn1; }
    float getTurn2() const { return turn2; }
    float getTurn3() const { return turn3; }
    // The final piece shows only in the last half second.
    bool isFinalPieceShown() const;
    const Sprite& getPiece(int index) const { return pieces[index]; }

private:
    // Computes slide, turns and fade for the current time left.
    void pose();

    SpriteBase frames;
    std::array<Sprite, PIECE_COUNT> pieces;
    float duration = 2500.0f;
    float remaining = 0.0f;
    float slide = 0.0f;
    float turn1 = 0.0f;
    float turn2 = 0.0f;
    float turn3 = 0.0f;
};
