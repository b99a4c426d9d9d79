// Fuzzes the animation-file reader: the input is written as a .dat file and loaded
// as the game loads one; every frame it yields is then read and drawn turned. The
// seed files name the small pictures copied to fuzz-images/ at start-up.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "FuzzPlatform.h"
#include "graphics/SpriteBase.h"

namespace {

constexpr const char* INPUT_FILE = "fuzz-animation.dat";
constexpr const char* IMAGE_FOLDER = "fuzz-images";
// Game frames are small; a larger picture is decoded but not turned, which would
// only slow every run down.
constexpr int MAX_TURNED_SIDE_PX = 512;
constexpr int ANGLE_STEP_DEG = 37;
constexpr int FULL_TURN_DEG = 360;

SDL_Surface* screen = nullptr;

} // namespace

extern "C" int
LLVMFuzzerInitialize(int*, char***)
{
    fuzzplatform::quietErrorLog();
    screen = fuzzplatform::startVideo();
    std::error_code error;
    std::filesystem::copy(VOIDARC_FUZZ_IMAGES, IMAGE_FOLDER,
                          std::filesystem::copy_options::recursive
                              | std::filesystem::copy_options::overwrite_existing,
                          error);
    if (error) {
        std::fprintf(stderr, "cannot copy %s: %s\n", VOIDARC_FUZZ_IMAGES, error.message().c_str());
        std::exit(1);
    }
    return 0;
}

extern "C" int
LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzplatform::writeFile(INPUT_FILE, data, size);
    SpriteBase set;
    if (!set.load(INPUT_FILE, screen)) {
        return 0;
    }
    for (int frame = 1; frame <= set.getFrameCount(); ++frame) {
        SDL_Surface* image = set.getImage(frame);
        (void)set.getDelay(frame);
        if (image != nullptr && image->w <= MAX_TURNED_SIDE_PX && image->h <= MAX_TURNED_SIDE_PX) {
            (void)set.getRotated(frame, frame * ANGLE_STEP_DEG % FULL_TURN_DEG);
        }
    }
    // Out of range on both sides: refused and logged, never read.
    (void)set.getImage(0);
    (void)set.getImage(set.getFrameCount() + 1);
    return 0;
}
