// Bilinear turning in 16.16 fixed point, one output row at a time.
#include "graphics/SmoothRotation.h"

#include "base/Angles.h"
#include "graphics/ChannelMix.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double DEG_TO_RAD = 3.14159265358979323846 / 180.0;
constexpr int FIXED_SHIFT = 16;
constexpr double FIXED_ONE = 65536.0;
// A position's fraction of a pixel, as an interpolation weight.
constexpr int WEIGHT_FROM_FIXED_SHIFT = FIXED_SHIFT - channelmix::WEIGHT_SHIFT;
constexpr std::uint32_t WEIGHT_MASK = channelmix::ONE - 1;
constexpr int CHANNEL_BITS = 8;
constexpr std::uint32_t CHANNEL_MASK = 0xFF;
constexpr std::uint32_t FULL_COVERAGE = 255;
constexpr std::uint32_t HALF_COVERAGE = 128;
constexpr int BYTES_PER_PIXEL = 4;

// The byte of a pixel the colour masks leave free, carrying coverage while turning; -1 if none.
int
spareByteShift(const SDL_PixelFormat& format)
{
    const Uint32 colour = format.Rmask | format.Gmask | format.Bmask;
    for (int shift = 24; shift >= 0; shift -= CHANNEL_BITS) {
        if ((colour & (CHANNEL_MASK << shift)) == 0) {
            return shift;
        }
    }
    return -1;
}

// Reads a frame's pixels with everything outside it, and its key, as transparent black.
struct CoveredFrame {
    const Uint8* pixels;
    int pitch;
    int width;
    int height;
    Uint32 colourMask;
    Uint32 coverageBits;
    bool keyed;
    Uint32 key;

    std::uint32_t at(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= width || y >= height) {
            return 0;
        }
        const Uint32 colour = reinterpret_cast<const Uint32*>(pixels + y * pitch)[x] & colourMask;
        return keyed && colour == key ? 0 : colour | coverageBits;
    }
};

// Undoes the darkening that smoothing toward transparent black gave an edge pixel.
std::uint32_t
uncover(std::uint32_t pixel, std::uint32_t coverage, int coverageShift)
{
    if (coverage == FULL_COVERAGE) {
        return pixel;
    }
    std::uint32_t result = 0;
    for (int shift = 0; shift < BYTES_PER_PIXEL * CHANNEL_BITS; shift += CHANNEL_BITS) {
        if (shift != coverageShift) {
            const std::uint32_t channel = (pixel >> shift & CHANNEL_MASK) * FULL_COVERAGE / coverage;
            result |= std::min(channel, CHANNEL_MASK) << shift;
        }
    }
    return result;
}

} // namespace

TurnedSize
turnedSize(int width, int height, int angleDeg)
{
    if (angles::wrapDegrees(angleDeg) == 0) {
        return {width, height};
    }
    const double radians = angleDeg * DEG_TO_RAD;
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    const double halfWidth = width / 2;
    const double halfHeight = height / 2;
    const double across = std::fabs(cosine * halfWidth) + std::fabs(sine * halfHeight);
    const double down = std::fabs(sine * halfWidth) + std::fabs(cosine * halfHeight);
    return {2 * std::max(static_cast<int>(std::ceil(across)), 1), 2 * std::max(static_cast<int>(std::ceil(down)), 1)};
}

int
largestTurnedSide(int width, int height)
{
    const double halfDiagonal = std::hypot(static_cast<double>(width / 2), static_cast<double>(height / 2));
    // One pixel more than the diagonal allows for rounding at any angle.
    return std::max({width, height, 2 * (static_cast<int>(std::ceil(halfDiagonal)) + 1)});
}

void
SmoothRotation::reserve(int maxSide)
{
    const std::size_t side = static_cast<std::size_t>(std::max(maxSide, 0));
    if (rowPixels.size() < side) {
        rowPixels.resize(side);
        rowDrawn.resize(side);
    }
}

bool
SmoothRotation::canTurn(const SDL_Surface* frame, const TurnedSize& size)
{
    return frame != nullptr && frame->format->BytesPerPixel == BYTES_PER_PIXEL && spareByteShift(*frame->format) >= 0
           && size.width <= PixelRuns::MAX_WIDTH_PX;
}

PixelRuns
SmoothRotation::turn(const SDL_Surface* frame, bool keyed, Uint32 keyPixel, int angleDeg, std::uint32_t* out)
{
    if (out == nullptr || frame == nullptr) {
        return {};
    }
    const TurnedSize size = turnedSize(frame->w, frame->h, angleDeg);
    if (!canTurn(frame, size) || static_cast<std::size_t>(size.width) > rowPixels.size()) {
        return {};
    }
    const int coverageShift = spareByteShift(*frame->format);
    const Uint32 colourMask = frame->format->Rmask | frame->format->Gmask | frame->format->Bmask;
    const CoveredFrame source{static_cast<const Uint8*>(frame->pixels),
                              frame->pitch,
                              frame->w,
                              frame->h,
                              colourMask,
                              CHANNEL_MASK << coverageShift,
                              keyed,
                              keyPixel & colourMask};

    // Each output pixel, turned back onto the frame: a step along an output row moves
    // (cos, sin) across the frame, a step down moves (-sin, cos). The output's middle
    // pixel (half its even sides) falls on the frame's middle, as hit boxes and
    // turned pictures have always been centred; no turn at all is a plain copy.
    const int angle = angles::wrapDegrees(angleDeg);
    const double radians = angle * DEG_TO_RAD;
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    const auto fixed = [](double value) { return static_cast<std::int32_t>(std::lround(value * FIXED_ONE)); };
    const std::int32_t stepX = fixed(cosine);
    const std::int32_t stepY = fixed(sine);
    const double middleX = angle == 0 ? 0.0 : frame->w / 2.0;
    const double middleY = angle == 0 ? 0.0 : frame->h / 2.0;
    const int outputMiddleX = angle == 0 ? 0 : size.width / 2;
    const int outputMiddleY = angle == 0 ? 0 : size.height / 2;

    SDL_LockSurface(const_cast<SDL_Surface*>(frame));
    PixelRunsWriter writer(out, size.width, size.height);
    for (int row = 0; row < size.height; ++row) {
        const double fromLeft = -outputMiddleX;
        const double fromTop = row - outputMiddleY;
        std::int32_t u = fixed(middleX + fromLeft * cosine - fromTop * sine);
        std::int32_t v = fixed(middleY + fromLeft * sine + fromTop * cosine);
        for (int column = 0; column < size.width; ++column, u += stepX, v += stepY) {
            const int x = u >> FIXED_SHIFT;
            const int y = v >> FIXED_SHIFT;
            const std::uint32_t weightX = static_cast<std::uint32_t>(u) >> WEIGHT_FROM_FIXED_SHIFT & WEIGHT_MASK;
            const std::uint32_t weightY = static_cast<std::uint32_t>(v) >> WEIGHT_FROM_FIXED_SHIFT & WEIGHT_MASK;
            const std::uint32_t top = channelmix::mix(source.at(x, y), source.at(x + 1, y), weightX);
            const std::uint32_t bottom = channelmix::mix(source.at(x, y + 1), source.at(x + 1, y + 1), weightX);
            const std::uint32_t pixel = channelmix::mix(top, bottom, weightY);
            const std::uint32_t coverage = pixel >> coverageShift & CHANNEL_MASK;
            const std::uint32_t colour = pixel & ~(CHANNEL_MASK << coverageShift);
            const bool drawn = !keyed || coverage >= HALF_COVERAGE;
            rowDrawn[static_cast<std::size_t>(column)] = drawn ? 1 : 0;
            rowPixels[static_cast<std::size_t>(column)] = keyed && drawn ? uncover(colour, coverage, coverageShift)
                                                                         : colour;
        }
        writer.addRow(rowPixels.data(), rowDrawn.data());
    }
    SDL_UnlockSurface(const_cast<SDL_Surface*>(frame));
    return writer.finish();
}
