// A full-screen picture scaled to the screen: a sector's backdrop, which match sprites erase to.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "graphics/SurfacePtr.h"

class Background final {
public:
    Background() = default;
    Background(const Background&) = delete;
    Background& operator=(const Background&) = delete;

    // Loads any picture the image library reads and scales it to the screen's own
    // size; width and height are accepted for the callers' sake and not used.
    bool load(const std::string& fileName, int width, int height, SDL_Surface* mainScreen);
    void draw();

    SDL_Surface* getImage() const { return image.get(); }

private:
    SurfacePtr image;
    SDL_Surface* screen = nullptr;
};
