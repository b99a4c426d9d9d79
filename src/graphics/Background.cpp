// Loading, scaling and drawing a sector backdrop.
#include "graphics/Background.h"

#include <SDL_image.h>
#include <SDL_rotozoom.h>

#include "base/ErrorLog.h"
#include "graphics/GfxView.h"
#include "graphics/ScreenUpdates.h"

bool
Background::load(const std::string& fileName, int /*width*/, int /*height*/, SDL_Surface* mainScreen)
{
    screen = mainScreen;
    image.reset();
    if (screen == nullptr) {
        logError("ERROR: mainScreen cannot be NULL.");
        return false;
    }

    SurfacePtr picture(IMG_Load(fileName.c_str()));
    if (!picture || picture->w <= 0 || picture->h <= 0) {
        return false;
    }
    const double zoomX = static_cast<double>(screen->w) / picture->w;
    const double zoomY = static_cast<double>(screen->h) / picture->h;
    SurfacePtr scaled(zoomSurface(picture.get(), zoomX, zoomY, SMOOTHING_ON));
    SurfacePtr visible(createGfxView(scaled.get()));
    if (!visible) {
        return false;
    }
    image.reset(SDL_DisplayFormat(visible.get()));
    if (!image) {
        return false;
    }
    // The zoom result is an alpha surface and its blending flag survives the
    // conversion; a backdrop is opaque, and blending every full draw and every
    // sprite's erase through it costs a hundredfold.
    SDL_SetAlpha(image.get(), 0, SDL_ALPHA_OPAQUE);
    return true;
}

void
Background::draw()
{
    if (!image || screen == nullptr) {
        return;
    }
    SDL_Rect destination{0, 0, 0, 0};
    blitToScreen(image.get(), nullptr, screen, &destination);
}
