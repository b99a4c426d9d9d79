// Fuzzes the settings reader: any file is read without a crash, and what a save
// writes back reads as the same values.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "FuzzPlatform.h"
#include "platform/Settings.h"

namespace {

constexpr const char* INPUT_FILE = "fuzz-settings.ini";

bool
sameValues(const Settings& a, const Settings& b)
{
    return a.isFullscreen() == b.isFullscreen() && a.getResX() == b.getResX() && a.getResY() == b.getResY()
        && a.isMusicOn() == b.isMusicOn() && a.isSoundOn() == b.isSoundOn();
}

} // namespace

extern "C" int
LLVMFuzzerInitialize(int*, char***)
{
    fuzzplatform::quietErrorLog();
    return 0;
}

extern "C" int
LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzplatform::writeFile(INPUT_FILE, data, size);
    Settings read;
    if (!read.read(INPUT_FILE)) {
        std::fprintf(stderr, "the settings file just written could not be read\n");
        std::abort();
    }
    read.save();
    Settings reread;
    if (!reread.read(INPUT_FILE) || !sameValues(read, reread)) {
        std::fprintf(stderr, "the saved settings read back differently\n");
        std::abort();
    }
    return 0;
}
