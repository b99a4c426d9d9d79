// Smooth rotation of colour-keyed frames without a fringe of the key colour.
#include "graphics/KeyedRotation.h"

#include <SDL_rotozoom.h>

#include "graphics/GfxView.h"
#include "graphics/SurfacePtr.h"

namespace {

constexpr double UNSCALED_ZOOM = 1.0;
constexpr Uint8 FULL_COVERAGE = 255;
// Pixels at least this covered belong to the picture; the rest become key.
constexpr Uint8 HALF_COVERAGE = 128;
constexpr int OUTPUT_BITS = 32;
constexpr Uint32 OUTPUT_RED_MASK = 0x00FF0000;
constexpr Uint32 OUTPUT_GREEN_MASK = 0x0000FF00;
constexpr Uint32 OUTPUT_BLUE_MASK = 0x000000FF;

Uint32*
row(SDL_Surface* surface, int y)
{
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
}

// Undoes the darkening that blending with transparent black gave an edge pixel.
Uint8
uncover(Uint8 channel, Uint8 coverage)
{
    if (coverage == FULL_COVERAGE) {
        return channel;
    }
    const int value = channel * FULL_COVERAGE / coverage;
    return static_cast<Uint8>(value > FULL_COVERAGE ? FULL_COVERAGE : value);
}

// One channel of a pixel, widened to 8 bits as SDL_GetRGBA does, without its call per pixel.
struct Channel {
    Uint32 mask;
    Uint8 shift;
    Uint8 loss;

    Uint8 of(Uint32 pixel) const
    {
        const unsigned value = (pixel & mask) >> shift;
        return static_cast<Uint8>((value << loss) + (value >> (8 - (loss << 1))));
    }
};

// A pixel of the output format (8 bits a channel, no alpha), as SDL_MapRGB makes it.
Uint32
outputPixel(Uint8 red, Uint8 green, Uint8 blue)
{
    constexpr int RED_SHIFT = 16;
    constexpr int GREEN_SHIFT = 8;
    return Uint32{red} << RED_SHIFT | Uint32{green} << GREEN_SHIFT | Uint32{blue};
}

} // namespace

SDL_Surface*
rotateKeyedSmoothly(SDL_Surface* frame, SDL_Color key, int angleDegrees)
{
    // Keyed pixels come out of this conversion with zero alpha.
    SurfacePtr covered(SDL_DisplayFormatAlpha(frame));
    if (!covered || covered->format->BytesPerPixel != 4) {
        return nullptr;
    }
    // Transparent pixels must also be black, so that smoothing weighs colours by
    // coverage and an edge can be restored to its true colour afterwards.
    const Uint32 alphaMask = covered->format->Amask;
    SDL_LockSurface(covered.get());
    for (int y = 0; y < covered->h; ++y) {
        Uint32* pixels = row(covered.get(), y);
        for (int x = 0; x < covered->w; ++x) {
            if ((pixels[x] & alphaMask) == 0) {
                pixels[x] = 0;
            }
        }
    }
    SDL_UnlockSurface(covered.get());

    SurfacePtr turned(rotozoomSurface(covered.get(), angleDegrees, UNSCALED_ZOOM, SMOOTHING_ON));
    SurfacePtr visible(createGfxView(turned.get()));
    if (!visible || visible->format->BytesPerPixel != 4) {
        return nullptr;
    }
    SDL_Surface* keyed = SDL_CreateRGBSurface(SDL_SWSURFACE, visible->w, visible->h, OUTPUT_BITS, OUTPUT_RED_MASK,
                                              OUTPUT_GREEN_MASK, OUTPUT_BLUE_MASK, 0);
    if (keyed == nullptr) {
        return nullptr;
    }
    const Uint32 keyPixel = outputPixel(key.r, key.g, key.b);
    const SDL_PixelFormat* format = visible->format;
    const Channel red{format->Rmask, format->Rshift, format->Rloss};
    const Channel green{format->Gmask, format->Gshift, format->Gloss};
    const Channel blue{format->Bmask, format->Bshift, format->Bloss};
    const Channel alpha{format->Amask, format->Ashift, format->Aloss};
    const bool hasAlpha = format->Amask != 0;
    SDL_LockSurface(visible.get());
    SDL_LockSurface(keyed);
    for (int y = 0; y < visible->h; ++y) {
        const Uint32* source = row(visible.get(), y);
        Uint32* target = row(keyed, y);
        for (int x = 0; x < visible->w; ++x) {
            const Uint32 pixel = source[x];
            const Uint8 coverage = hasAlpha ? alpha.of(pixel) : FULL_COVERAGE;
            target[x] = coverage < HALF_COVERAGE ? keyPixel
                                                 : outputPixel(uncover(red.of(pixel), coverage),
                                                               uncover(green.of(pixel), coverage),
                                                               uncover(blue.of(pixel), coverage));
        }
    }
    SDL_UnlockSurface(keyed);
    SDL_UnlockSurface(visible.get());
    return keyed;
}
