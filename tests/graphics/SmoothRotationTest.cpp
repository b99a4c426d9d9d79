// Tests for turning frames: sizes, direction, the look of the smoothing and no key-coloured rim.
#include "graphics/SmoothRotation.h"

#include <SDL_rotozoom.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "graphics/GfxView.h"
#include "graphics/SurfacePtr.h"

namespace {

// These masks leave the top byte unused, so pixel values can be compared with the constants below
// as they are.
constexpr Uint32 RED_MASK = 0x00FF0000;
constexpr Uint32 GREEN_MASK = 0x0000FF00;
constexpr Uint32 BLUE_MASK = 0x000000FF;
constexpr Uint32 MAGENTA = 0x00FF00FF;
// Its channels are 32, 192 and 64, away from both 0 and 255, so a shift toward black or toward
// magenta shows in the numbers.
constexpr Uint32 GREEN = 0x0020C040;
constexpr Uint32 GROUND = 0x00000000;

SurfacePtr
paintedFrame(int width, int height, const std::function<Uint32(int, int)>& paint)
{
    SurfacePtr frame(SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 32, RED_MASK, GREEN_MASK, BLUE_MASK, 0));
    for (int y = 0; y < height; ++y) {
        // Rows are stepped by pitch in bytes, because SDL may pad them beyond width * 4.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(frame->pixels) + y * frame->pitch);
        for (int x = 0; x < width; ++x) {
            row[x] = paint(x, y);
        }
    }
    return frame;
}

// A turned frame as drawn: each pixel's colour, and whether it was drawn at all.
struct Drawn {
    int width = 0;
    int height = 0;
    std::vector<Uint32> colour;
    std::vector<bool> drawn;

    // Pixels are stored row by row, so (x, y) sits at y * width + x. Nothing is range checked;
    // callers stay within width and height.
    Uint32 at(int x, int y) const { return colour[static_cast<std::size_t>(y * width + x)]; }
    bool isDrawn(int x, int y) const { return drawn[static_cast<std::size_t>(y * width + x)]; }
};

// Draws runs twice, onto two different grounds, to tell drawn pixels from ground.
Drawn
render(const PixelRuns& runs)
{
    Drawn result{runs.getWidth(), runs.getHeight(), {}, {}};
    SurfacePtr black(SDL_CreateRGBSurface(SDL_SWSURFACE, result.width, result.height, 32, RED_MASK, GREEN_MASK,
                                          BLUE_MASK, 0));
    SurfacePtr white(SDL_CreateRGBSurface(SDL_SWSURFACE, result.width, result.height, 32, RED_MASK, GREEN_MASK,
                                          BLUE_MASK, 0));
    SDL_FillRect(black.get(), nullptr, GROUND);
    SDL_FillRect(white.get(), nullptr, 0x00FFFFFF);
    // Full alpha matters here: a partly transparent draw would mix with the ground, and the two
    // results would differ even where something was drawn.
    runs.blit(black.get(), 0, 0, 255);
    runs.blit(white.get(), 0, 0, 255);
    for (int y = 0; y < result.height; ++y) {
        const auto* onBlack = reinterpret_cast<const Uint32*>(static_cast<Uint8*>(black->pixels) + y * black->pitch);
        const auto* onWhite = reinterpret_cast<const Uint32*>(static_cast<Uint8*>(white->pixels) + y * white->pitch);
        for (int x = 0; x < result.width; ++x) {
            result.colour.push_back(onBlack[x] & 0x00FFFFFF);
            // A drawn pixel hides the ground and looks alike on both surfaces, while an undrawn
            // one is black on one and white on the other. This way even a black pixel counts as
            // drawn.
            result.drawn.push_back(onBlack[x] == onWhite[x]);
        }
    }
    return result;
}

// Follows the order the class needs: reserve for the largest side, supply a buffer for the worst
// case, then turn. The result is rendered before returning because the runs live in the local
// `words`. The angle goes in unchanged, so pass 0 to 359.
Drawn
turn(SDL_Surface* frame, bool keyed, int angle)
{
    SmoothRotation rotation;
    rotation.reserve(largestTurnedSide(frame->w, frame->h));
    std::vector<std::uint32_t> words(PixelRuns::maxWordCount(largestTurnedSide(frame->w, frame->h),
                                                             largestTurnedSide(frame->w, frame->h)));
    const PixelRuns runs = rotation.turn(frame, keyed, MAGENTA, angle, words.data());
    // ASSERT macros need a function returning void, so a failure here is only recorded and the
    // function goes on.
    EXPECT_FALSE(runs.isEmpty()) << "angle " << angle;
    return render(runs);
}

int
channel(Uint32 pixel, int shift)
{
    // The shift binds tighter than the mask, so the wanted byte is moved down first and then cut
    // out. A shift of 24 reads the coverage in libraryTurn.
    return static_cast<int>(pixel >> shift & 0xFF);
}

TEST(SmoothRotationTest, TurnedSizesAreTheHitBoxesThePictureLibraryMeasured)
{
    for (const auto& [width, height] : {std::pair{31, 37}, {40, 20}, {1, 1}, {2, 3}, {162, 340}, {116, 116}}) {
        // Without a turn, the frame's own size is the reference; the library is consulted from
        // angle 1 on.
        EXPECT_EQ(turnedSize(width, height, 0).width, width);
        EXPECT_EQ(turnedSize(width, height, 0).height, height);
        for (int angle = 1; angle < 360; ++angle) {
            int expectedWidth = 0;
            int expectedHeight = 0;
            // A zoom of 1.0 leaves turning as the only cause of a size change.
            rotozoomSurfaceSize(width, height, angle, 1.0, &expectedWidth, &expectedHeight);
            const TurnedSize size = turnedSize(width, height, angle);
            ASSERT_EQ(size.width, expectedWidth) << width << "x" << height << " at " << angle;
            ASSERT_EQ(size.height, expectedHeight) << width << "x" << height << " at " << angle;
            // Buffers are sized from largestTurnedSide before the angle matters, so a single angle
            // exceeding it would overrun them.
            ASSERT_LE(std::max(size.width, size.height), largestTurnedSide(width, height));
        }
    }
}

TEST(SmoothRotationTest, NoTurnIsAnExactCopyWithoutTheKey)
{
    // The key runs along the diagonal. Elsewhere the factor x + 7 * y reaches at most 43, giving
    // channels 43, 86 and 129, so no channel carries into the next and none of these colours
    // equals the key. Direct neighbours differ, so a shift by one pixel is noticed.
    SurfacePtr frame = paintedFrame(9, 6, [](int x, int y) { return x == y ? MAGENTA : Uint32(0x00010203u * (x + 7 * y)); });
    const Drawn copy = turn(frame.get(), true, 0);
    ASSERT_EQ(copy.width, 9);
    ASSERT_EQ(copy.height, 6);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 9; ++x) {
            // Exactly the diagonal must be missing, which rules out any smoothing of the key's
            // edge at angle 0.
            EXPECT_EQ(copy.isDrawn(x, y), x != y) << x << ", " << y;
            if (x != y) {
                EXPECT_EQ(copy.at(x, y), 0x00010203u * static_cast<Uint32>(x + 7 * y)) << x << ", " << y;
            }
        }
    }
}

// A mark right of the middle ends up above it after a quarter turn, as on the screen.
TEST(SmoothRotationTest, PositiveAnglesTurnCounterClockwise)
{
    // The mark covers x 16 to 20 and y 9 to 11, at the right edge of a frame centred on (10, 10).
    // Turning the wrong way would put it below the middle, where it counts as elsewhere.
    SurfacePtr frame = paintedFrame(21, 21, [](int x, int y) { return x >= 16 && std::abs(y - 10) <= 1 ? GREEN : MAGENTA; });
    const Drawn turned = turn(frame.get(), true, 90);
    int drawnAbove = 0;
    int drawnElsewhere = 0;
    for (int y = 0; y < turned.height; ++y) {
        for (int x = 0; x < turned.width; ++x) {
            // The area accepted as above is a narrow column around the middle, ending 3 px over
            // the centre, which leaves some slack for the sampling grid.
            if (turned.isDrawn(x, y)) {
                (y < turned.height / 2 - 3 && std::abs(x - turned.width / 2) <= 2 ? drawnAbove : drawnElsewhere)++;
            }
        }
    }
    // The 3 x 5 mark keeps at least its half-covered core.
    EXPECT_GE(drawnAbove, 15 / 2);
    EXPECT_EQ(drawnElsewhere, 0);
}

// Keyed pixels count as transparent black while smoothing, and an edge pixel gets
// its own colour back, so no turned pixel leans toward the key colour.
TEST(SmoothRotationTest, ADiscOnTheKeyTurnsWithoutARimOfTheKeyColour)
{
    // The disc has radius 12 around (16, 16) with a margin of key on each side. Being round, it
    // should look the same at any angle, so one expected colour and area serve all turns.
    SurfacePtr frame = paintedFrame(33, 33, [](int x, int y) { return (x - 16) * (x - 16) + (y - 16) * (y - 16) <= 144 ? GREEN : MAGENTA; });
    // None of these is a multiple of 90, so edge pixels really are mixed from keyed and unkeyed
    // neighbours.
    for (int angle : {7, 30, 45, 100, 211, 333}) {
        const Drawn turned = turn(frame.get(), true, angle);
        int drawn = 0;
        for (int y = 0; y < turned.height; ++y) {
            for (int x = 0; x < turned.width; ++x) {
                // An undrawn pixel holds the ground colour, which says nothing about the rim.
                if (!turned.isDrawn(x, y)) {
                    continue;
                }
                ++drawn;
                // A few shades for the rounding of a thin edge; a rim would be far off.
                for (int shift : {0, 8, 16}) {
                    // An even mix with the key would lift red from 32 to about 143, far beyond the
                    // tolerance of 6.
                    ASSERT_NEAR(channel(turned.at(x, y), shift), channel(GREEN, shift), 6)
                        << "angle " << angle << " at " << x << ", " << y;
                }
            }
        }
        // The area is about 452 px, so the check below allows some 45 either way. Over a
        // circumference of about 75 px, that is an edge shifted by roughly 0.6 px.
        const double discArea = 3.14159265 * 144;
        EXPECT_NEAR(drawn, discArea, discArea * 0.1) << "angle " << angle;
    }
}

TEST(SmoothRotationTest, AnUnkeyedFrameIsDrawnWholeWithBlackCorners)
{
    SurfacePtr frame = paintedFrame(20, 20, [](int, int) { return GREEN; });
    const Drawn turned = turn(frame.get(), false, 45);
    for (int y = 0; y < turned.height; ++y) {
        for (int x = 0; x < turned.width; ++x) {
            // Without a key there is nothing to leave out, so the whole bounding box is drawn,
            // including the corners the turned square does not reach.
            ASSERT_TRUE(turned.isDrawn(x, y)) << x << ", " << y;
        }
    }
    EXPECT_EQ(turned.at(0, 0), 0u);
    // All source pixels around the centre are equal, so smoothing must return exactly that colour.
    EXPECT_EQ(turned.at(turned.width / 2, turned.height / 2), GREEN);
}

// The smoothing as the picture library made it for keyed frames: keyed pixels made
// transparent black, turned with bilinear smoothing, cut back at half coverage.
Drawn
libraryTurn(SDL_Surface* frame, int angle)
{
    // Gives the copy an alpha channel in the top byte, which the library smooths along with the
    // colours. After the turn it tells how much of each pixel the picture covers.
    SurfacePtr covered(SDL_CreateRGBSurface(SDL_SWSURFACE, frame->w, frame->h, 32, RED_MASK, GREEN_MASK, BLUE_MASK,
                                            0xFF000000));
    for (int y = 0; y < frame->h; ++y) {
        const auto* source = reinterpret_cast<const Uint32*>(static_cast<Uint8*>(frame->pixels) + y * frame->pitch);
        auto* target = reinterpret_cast<Uint32*>(static_cast<Uint8*>(covered->pixels) + y * covered->pitch);
        for (int x = 0; x < frame->w; ++x) {
            // Keyed pixels become 0, transparent and black at once, so the key's magenta never
            // enters the mix.
            target[x] = source[x] == MAGENTA ? 0 : source[x] | 0xFF000000;
        }
    }
    SurfacePtr turned(rotozoomSurface(covered.get(), angle, 1.0, SMOOTHING_ON));
    // The view is declared after the surface it is made from, so it is released first.
    SurfacePtr visible(createGfxView(turned.get()));
    Drawn result{visible->w, visible->h, {}, {}};
    for (int y = 0; y < visible->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<Uint8*>(visible->pixels) + y * visible->pitch);
        for (int x = 0; x < visible->w; ++x) {
            const int coverage = channel(row[x], 24);
            Uint32 colour = 0;
            for (int shift : {0, 8, 16}) {
                // Mixing with transparent black darkens an edge, and dividing by the coverage
                // undoes that: a channel of 192 at coverage 128 arrives as about 96, and 96 * 255
                // / 128 gives 191. The lower limit of 1 prevents a division by zero, and the cap
                // of 255 keeps rounding from spilling into the next channel.
                colour |= static_cast<Uint32>(std::min(255, channel(row[x], shift) * 255 / std::max(coverage, 1)))
                    << shift;
            }
            result.colour.push_back(colour);
            result.drawn.push_back(coverage >= 128);
        }
    }
    return result;
}

// Not pixel for pixel (the sampling grid differs by a fraction of a pixel), but the
// same size, the same outline within a sliver and the same colours within a shade.
TEST(SmoothRotationTest, LooksLikeThePictureLibrarysSmoothing)
{
    // The same ramps and notches as in the shared rotation test. Red stays at or below 220, so no
    // ramp pixel is mistaken for the key.
    SurfacePtr frame = paintedFrame(31, 37, [](int x, int y) {
        if ((x > 20 && y < 12) || (x - 8) * (x - 8) + (y - 26) * (y - 26) < 30) {
            return MAGENTA;
        }
        return static_cast<Uint32>((40 + x * 6) << 16 | (200 - y * 5) << 8 | ((x * y) % 256));
    });
    // Covers quarter and half turns, slanted angles and one degree either side of no turn. Angle 0
    // has its own exact test.
    for (int angle : {1, 30, 45, 90, 137, 180, 271, 359}) {
        const Drawn ours = turn(frame.get(), true, angle);
        const Drawn library = libraryTurn(frame.get(), angle);
        // The loops below index both results with the same x and y, so the sizes must agree before
        // any pixel is read.
        ASSERT_EQ(ours.width, library.width) << "angle " << angle;
        ASSERT_EQ(ours.height, library.height) << "angle " << angle;
        int outlineDiffers = 0;
        int bothDrawn = 0;
        double colourDifference = 0.0;
        for (int y = 0; y < ours.height; ++y) {
            for (int x = 0; x < ours.width; ++x) {
                // Pixels drawn in only one result count toward the outline; colours are compared
                // only where both have one.
                if (ours.isDrawn(x, y) != library.isDrawn(x, y)) {
                    ++outlineDiffers;
                } else if (ours.isDrawn(x, y)) {
                    ++bothDrawn;
                    for (int shift : {0, 8, 16}) {
                        colourDifference += std::abs(channel(ours.at(x, y), shift) - channel(library.at(x, y), shift));
                    }
                }
            }
        }
        // The frame has 930 unkeyed pixels, so roughly 90 may differ along the edges. If nothing
        // were drawn by both, the limit would be 0 and this check would fail.
        EXPECT_LT(outlineDiffers, bothDrawn / 10) << "angle " << angle;
        // The sum runs over three channels per pixel, so dividing by 3 * bothDrawn gives the mean
        // difference per channel, on a scale of 0 to 255.
        EXPECT_LT(colourDifference / (3.0 * bothDrawn), 8.0) << "angle " << angle;
    }
}

} // namespace
