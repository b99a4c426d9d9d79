// Fuzzes the picture decoding behind animation files: the input is written as a
// picture (a .bmp when it starts with "BM", a .jpg otherwise), loaded through a
// one-frame animation file and drawn turned, with and without a colour key.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "FuzzPlatform.h"
#include "graphics/SpriteBase.h"

namespace {

constexpr const char* BITMAP_FILE = "fuzz-image.bmp";
constexpr const char* JPEG_FILE = "fuzz-image.jpg";
// One animation file per picture kind and key: keyed on magenta and half
// transparent, or neither.
constexpr const char* KEYED_BITMAP_DAT = "fuzz-image-keyed-bmp.dat";
constexpr const char* PLAIN_BITMAP_DAT = "fuzz-image-plain-bmp.dat";
constexpr const char* KEYED_JPEG_DAT = "fuzz-image-keyed-jpg.dat";
constexpr const char* PLAIN_JPEG_DAT = "fuzz-image-plain-jpg.dat";
constexpr const char* KEYED_RECORD = "255 0 255 128 100 ";
constexpr const char* PLAIN_RECORD = "-1 -1 -1 -1 100 ";
constexpr int MAX_TURNED_SIDE_PX = 512;
constexpr int FULL_TURN_DEG = 360;

SDL_Surface* screen = nullptr;

void
writeAnimationFile(const char* name, const char* record, const char* picture)
{
    std::ofstream out(name, std::ios::trunc);
    out << "1\n" << record << picture << '\n';
    out.close();
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", name);
        std::exit(1);
    }
}

} // namespace

extern "C" int
LLVMFuzzerInitialize(int*, char***)
{
    fuzzplatform::quietErrorLog();
    screen = fuzzplatform::startVideo();
    writeAnimationFile(KEYED_BITMAP_DAT, KEYED_RECORD, BITMAP_FILE);
    writeAnimationFile(PLAIN_BITMAP_DAT, PLAIN_RECORD, BITMAP_FILE);
    writeAnimationFile(KEYED_JPEG_DAT, KEYED_RECORD, JPEG_FILE);
    writeAnimationFile(PLAIN_JPEG_DAT, PLAIN_RECORD, JPEG_FILE);
    return 0;
}

extern "C" int
LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const bool bitmap = size >= 2 && data[0] == 'B' && data[1] == 'M';
    // The length picks the key and the angle, so both vary without spending input bytes.
    const bool keyed = size % 2 == 0;
    fuzzplatform::writeFile(bitmap ? BITMAP_FILE : JPEG_FILE, data, size);
    const char* animation =
        bitmap ? (keyed ? KEYED_BITMAP_DAT : PLAIN_BITMAP_DAT) : (keyed ? KEYED_JPEG_DAT : PLAIN_JPEG_DAT);

    SpriteBase set;
    if (!set.load(animation, screen)) {
        std::fprintf(stderr, "a well-formed one-frame animation file was refused\n");
        std::abort();
    }
    SDL_Surface* image = set.getImage(1);
    if (image != nullptr && image->w <= MAX_TURNED_SIDE_PX && image->h <= MAX_TURNED_SIDE_PX) {
        (void)set.getRotated(1, static_cast<int>(size % FULL_TURN_DEG));
    }
    return 0;
}
