// The picture, the word "Loading..." and a progress bar shown while menus or a match are built.
#pragma once

#include <SDL.h>

#include "graphics/Font.h"
#include "graphics/Sprite.h"
#include "graphics/SpriteBase.h"

// Draws straight onto the screen and flips at once; it runs no loop of its own.
class LoadingScreen final {
public:
    // The bar's frame and the black part still to be done, for a screen of the given size.
    static SDL_Rect barRect(int screenWidth, int screenHeight);
    static SDL_Rect unfilledRect(int screenWidth, int screenHeight, int percent);

    LoadingScreen() = default;
    LoadingScreen(const LoadingScreen&) = delete;
    LoadingScreen& operator=(const LoadingScreen&) = delete;
    ~LoadingScreen() = default;

    void init(SDL_Surface* mainScreen);
    // Picture, text and a bar filled to percent (0-100), then a flip.
    void showProgress(int percent);
    // Picture and text over whatever the screen shows, then a flip.
    void showLoading();

private:
    void drawPictureAndText();

    SDL_Surface* screen = nullptr;
    Font font;
    SpriteBase frames;
    Sprite sprite;
};
