// Leaks one SDL surface on purpose. Run under the leak checker with the
// project's suppressions, it must fail with a report naming the surface's
// allocation: proof that suppressing the libraries' own caches does not also
// hide the surfaces our code forgets to free.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int SIDE_PX = 16;
constexpr int BITS_PER_PIXEL = 32;

// Not inlined, so that the report shows the leak came from here.
__attribute__((noinline)) bool
leakOneSurface()
{
    SDL_Surface* surface = SDL_CreateRGBSurface(SDL_SWSURFACE, SIDE_PX, SIDE_PX, BITS_PER_PIXEL, 0x00FF0000,
                                                0x0000FF00, 0x000000FF, 0);
    return surface != nullptr;
}

} // namespace

int
main()
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "SDL did not start: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    if (SDL_SetVideoMode(SIDE_PX, SIDE_PX, BITS_PER_PIXEL, SDL_SWSURFACE) == nullptr
        || !leakOneSurface()) {
        std::fprintf(stderr, "no surface: %s\n", SDL_GetError());
        SDL_Quit();
        return EXIT_FAILURE;
    }
    SDL_Quit();
    std::printf("left one surface unfreed\n");
    return EXIT_SUCCESS;
}
