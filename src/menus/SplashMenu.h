// The first screen of a run: one picture fading in, holding and fading out.
#pragma once

#include "graphics/Sprite.h"
#include "graphics/SpriteBase.h"
#include "menus/BaseMenu.h"

class SplashMenu final : public BaseMenu {
public:
    SplashMenu();
    ~SplashMenu() = default;

    void load(SDL_Surface* mainScreen) override;
    // Fades the picture by the time shown so far and leaves for the main menu once the
    // whole duration has passed or on any back or confirm key.
    void update(float elapsedMs) override;

private:
    SpriteBase frames;
    Sprite picture;
    float duration;
    float elapsed = 0.0f;
};
