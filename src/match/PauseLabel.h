// The word shown across the middle of the field while the fight is paused.
#pragma once

#include <SDL.h>

#include <string>

#include "graphics/Font.h"

class PauseLabel final {
public:
    static constexpr const char* TEXT = "Paused";
    static constexpr int FONT_POINTS = 48;

    // Opens fontFile for screen and erases to background (black where it is null).
    void open(SDL_Surface* mainScreen, SDL_Surface* backgroundImage, const std::string& fontFile);
    // Restores the background under the word, if it is up.
    void erase();
    // The word (or another text) centred on (x, y).
    void draw(int x, int y, const char* text = TEXT);

    bool isShown() const { return area.w > 0; }
    // Where the word was last drawn (empty when it is not up).
    const SDL_Rect& getArea() const { return area; }

private:
    SDL_Surface* screen = nullptr;
    SDL_Surface* background = nullptr;
    Font font;
    SDL_Rect area{0, 0, 0, 0};
};
