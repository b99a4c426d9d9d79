// Shared start-up of the fuzz targets.
#include "FuzzPlatform.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

constexpr int SCREEN_SIDE_PX = 64;
constexpr int BITS_PER_PIXEL = 32;
constexpr const char* LOG_FILE_NAME = "Error.log";
constexpr const char* DISCARD_FILE = "/dev/null";

} // namespace

namespace fuzzplatform {

void
quietErrorLog()
{
    // A log already there (a real one, or the link of an earlier run) is left alone.
    std::error_code error;
    // The symlink_status call looks at the link itself and not at its target, so a link made by an
    // earlier run counts as present. A failure to create the link lands in the error code and is
    // ignored.
    if (!std::filesystem::exists(std::filesystem::symlink_status(LOG_FILE_NAME, error))) {
        std::filesystem::create_symlink(DISCARD_FILE, LOG_FILE_NAME, error);
    }
}

SDL_Surface*
startVideo()
{
    // Must come before SDL_Init, which reads the variable to pick its driver; the 1 replaces a
    // value already set in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL_Init failed: %s\n", SDL_GetError());
        std::exit(1);
    }
    SDL_Surface* screen = SDL_SetVideoMode(SCREEN_SIDE_PX, SCREEN_SIDE_PX, BITS_PER_PIXEL, SDL_SWSURFACE);
    if (screen == nullptr) {
        std::fprintf(stderr, "SDL_SetVideoMode failed: %s\n", SDL_GetError());
        std::exit(1);
    }
    return screen;
}

void
writeFile(const char* name, const unsigned char* data, std::size_t size)
{
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // Closing flushes the buffer, so a write that fails only then, as on a full disk, still shows
    // in the check below.
    out.close();
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", name);
        std::exit(1);
    }
}

} // namespace fuzzplatform
