// Test helper for graphics: a headless 32-bit SDL screen, pixel reading and tiny image files.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

namespace testsupport {

// Each component starts at 0, so Rgb{} is black. VideoFixture clears its screen with that value,
// and readPixel() returns it when there is no pixel to read.
struct Rgb {
    Uint8 r = 0;
    Uint8 g = 0;
    Uint8 b = 0;
};

inline bool
operator==(const Rgb& left, const Rgb& right)
{
    return left.r == right.r && left.g == right.g && left.b == right.b;
}

inline bool
operator!=(const Rgb& left, const Rgb& right)
{
    return !(left == right);
}

// googletest prints both colours through this when a comparison fails. Uint8 is a character type,
// so without the int{} casts 65 would appear as the letter A.
inline std::ostream&
operator<<(std::ostream& out, const Rgb& colour)
{
    return out << "(" << int{colour.r} << ", " << int{colour.g} << ", " << int{colour.b} << ")";
}

// True when every component differs by at most tolerance (blending and JPEG
// decoding round differently from one library build to the next).
inline bool
isNear(const Rgb& actual, const Rgb& expected, int tolerance)
{
    // The tolerance holds for each component alone and is not a sum: with 2, (12, 8, 10) is near
    // (10, 10, 10), although the differences add up to 4.
    return std::abs(int{actual.r} - int{expected.r}) <= tolerance
        && std::abs(int{actual.g} - int{expected.g}) <= tolerance
        && std::abs(int{actual.b} - int{expected.b}) <= tolerance;
}

// The colour of a pixel of any surface of 1 to 4 bytes per pixel.
inline Rgb
readPixel(SDL_Surface* surface, int x, int y)
{
    Rgb colour;
    // The null test comes first because the later ones read the surface. A bad position fails the
    // test without stopping it, so even a test that expects black cannot pass on the returned
    // default.
    if (surface == nullptr || x < 0 || y < 0 || x >= surface->w || y >= surface->h) {
        ADD_FAILURE() << "pixel (" << x << ", " << y << ") is outside the surface";
        return colour;
    }
    // Some surfaces have usable pixel memory only between lock and unlock, so the value is copied
    // out before the unlock below.
    if (SDL_MUSTLOCK(surface)) {
        SDL_LockSurface(surface);
    }
    const int bytes = surface->format->BytesPerPixel;
    // The pitch counts bytes and can exceed width times pixel size, because rows may be padded. At
    // 4 bytes per pixel, (3, 2) lies two pitches plus 12 bytes in.
    const Uint8* at = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * bytes;
    Uint32 value = 0;
    switch (bytes) {
    case 1:
        value = *at;
        break;
    case 2:
        value = *reinterpret_cast<const Uint16*>(at);
        break;
    case 3:
        // No integer type has three bytes, so they are joined in the machine's byte order: 0x10,
        // 0x20, 0x30 become 0x302010 on little-endian and 0x102030 on big-endian.
        value = SDL_BYTEORDER == SDL_LIL_ENDIAN ? Uint32(at[0] | at[1] << 8 | at[2] << 16)
                                                : Uint32(at[2] | at[1] << 8 | at[0] << 16);
        break;
    default:
        value = *reinterpret_cast<const Uint32*>(at);
        break;
    }
    if (SDL_MUSTLOCK(surface)) {
        SDL_UnlockSurface(surface);
    }
    // The raw value means nothing without the format: SDL looks up a palette index or applies the
    // channel masks here, so callers can compare colours across pixel sizes.
    SDL_GetRGB(value, surface->format, &colour.r, &colour.g, &colour.b);
    return colour;
}

inline void
fillSurface(SDL_Surface* surface, const Rgb& colour)
{
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, colour.r, colour.g, colour.b));
}

// Starts SDL video (the runner selects the dummy driver) with a black software
// 32-bit screen of the given size, and stops video again when it goes away.
class VideoFixture {
public:
    explicit VideoFixture(int width = 64, int height = 48)
    {
        // A constructor cannot return an error, so a failure is recorded and screen stays null; a
        // test can tell from getScreen().
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            ADD_FAILURE() << "SDL video did not start: " << SDL_GetError();
            return;
        }
        // Set before the mode is tried, so the destructor also stops video when no screen could be
        // made.
        started = true;
        screen = SDL_SetVideoMode(width, height, 32, SDL_SWSURFACE);
        if (screen == nullptr) {
            ADD_FAILURE() << "no " << width << "x" << height << " screen: " << SDL_GetError();
            return;
        }
        // A new mode may hand back the previous test's pixels.
        fill(Rgb{});
    }
    ~VideoFixture()
    {
        if (started) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }
    // A copy would stop video a second time, while the other fixture still uses the screen.
    VideoFixture(const VideoFixture&) = delete;
    VideoFixture& operator=(const VideoFixture&) = delete;

    SDL_Surface* getScreen() const { return screen; }
    Rgb pixel(int x, int y) const { return readPixel(screen, x, y); }
    void fill(const Rgb& colour) const { fillSurface(screen, colour); }

private:
    // SDL owns this surface and frees it when video stops, so it is not freed here and must not be
    // used after the fixture is gone.
    SDL_Surface* screen = nullptr;
    bool started = false;
};

// Writes a 24-bit Windows bitmap whose pixel (x, y) is paint(x, y); folders are created.
inline void
writeBmp(const std::string& path, int width, int height, const std::function<Rgb(int, int)>& paint)
{
    const std::filesystem::path file(path);
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path());
    }
    SDL_Surface* picture =
        SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0);
    // ASSERT_NE leaves only this function. A test that must stop as well wraps the call in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_NE(picture, nullptr) << SDL_GetError();
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) + y * picture->pitch);
        for (int x = 0; x < width; ++x) {
            const Rgb colour = paint(x, y);
            row[x] = SDL_MapRGB(picture->format, colour.r, colour.g, colour.b);
        }
    }
    const int saved = SDL_SaveBMP(picture, path.c_str());
    // Freed before the result is checked, because a failing ASSERT_EQ returns at once and would
    // leak the surface.
    SDL_FreeSurface(picture);
    ASSERT_EQ(saved, 0) << "could not write " << path << ": " << SDL_GetError();
}

inline void
writeBmp(const std::string& path, int width, int height, const Rgb& colour)
{
    writeBmp(path, width, height, [colour](int, int) { return colour; });
}

// Every pixel of the picture that writeJpeg() writes has this colour.
constexpr Rgb JPEG_COLOUR{40, 160, 220};
// This size and JPEG_COLOUR describe the fixed bytes in writeJpeg(); nothing computes them, so
// other bytes need other constants.
constexpr int JPEG_SIZE_PX = 8;

// Writes an 8x8 baseline JPEG of JPEG_COLOUR (quality 100, no chroma subsampling).
inline void
writeJpeg(const std::string& path)
{
    static const unsigned char bytes[] = {
        0xff, 0xd8, 0xff, 0xe0, 0x00, 0x10, 0x4a, 0x46, 0x49, 0x46, 0x00, 0x01,
        0x01, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0xff, 0xdb, 0x00, 0x43,
        0x00, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
        0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
        0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
        0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
        0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
        0x01, 0x01, 0x01, 0x01, 0x01, 0xff, 0xdb, 0x00, 0x43, 0x01, 0x01, 0x01,
        0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
        0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
        0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
        0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
        0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
        0x01, 0x01, 0xff, 0xc0, 0x00, 0x11, 0x08, 0x00, 0x08, 0x00, 0x08, 0x03,
        0x01, 0x11, 0x00, 0x02, 0x11, 0x01, 0x03, 0x11, 0x01, 0xff, 0xc4, 0x00,
        0x14, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x05, 0xff, 0xc4, 0x00, 0x14, 0x10,
        0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0xff, 0xc4, 0x00, 0x15, 0x01, 0x01, 0x01,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x09, 0x0a, 0xff, 0xc4, 0x00, 0x14, 0x11, 0x01, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0xff, 0xda, 0x00, 0x0c, 0x03, 0x01, 0x00, 0x02, 0x11, 0x03,
        0x11, 0x00, 0x3f, 0x00, 0x60, 0xc8, 0x27, 0xdd, 0xff, 0xd9,
    };
    const std::filesystem::path file(path);
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path());
    }
    // Binary mode keeps bytes such as 0x0a from being changed into line ends on platforms that
    // translate text.
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes), sizeof bytes);
    ASSERT_TRUE(out.good()) << "could not write " << path;
}

} // namespace testsupport
