// Views that leave out the hidden spare rows of rotated and zoomed surfaces.
#include "graphics/GfxView.h"

namespace {
constexpr int FIRST_COLOUR = 0;
}

SDL_Surface*
createGfxView(SDL_Surface* gfxResult)
{
    if (gfxResult == nullptr) {
        return nullptr;
    }
    const SDL_PixelFormat* format = gfxResult->format;
    SDL_Surface* view =
        SDL_CreateRGBSurfaceFrom(gfxResult->pixels, gfxResult->w, gfxResult->h, format->BitsPerPixel,
                                 gfxResult->pitch, format->Rmask, format->Gmask, format->Bmask, format->Amask);
    if (view != nullptr && format->palette != nullptr) {
        SDL_SetColors(view, format->palette->colors, FIRST_COLOUR, format->palette->ncolors);
    }
    return view;
}
