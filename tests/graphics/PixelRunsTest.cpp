// Tests for pictures kept as runs of drawn pixels: writing, clipping and blending.
#include "graphics/PixelRuns.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "graphics/SurfacePtr.h"

namespace {

constexpr int PICTURE_W = 7;
constexpr int PICTURE_H = 5;
constexpr int TARGET_W = 16;
constexpr int TARGET_H = 12;
constexpr std::uint32_t GROUND = 0x00404040;

// Pixel (x, y) of the test picture, and whether it is drawn: holes inside rows,
// a row with nothing drawn and runs touching both sides.
bool
isDrawn(int x, int y)
{
    // Rows 0 and 4 are full, row 1 is two runs (x 0 to 1 and 4 to 6), row 2 is empty, and row 3 is
    // four single pixels at x 0, 2, 4 and 6.
    return y != 2 && !(y == 1 && (x == 2 || x == 3)) && !(y == 3 && x % 2 == 1);
}

std::uint32_t
colourAt(int x, int y)
{
    // Each pixel gets its own colour, with the column in red and the row in green: (0, 0) is
    // 0x0010017F and (6, 4) is 0x0070057F. A pixel drawn in the wrong place thus shows, and none
    // equals the ground.
    return 0x00100000u * static_cast<std::uint32_t>(x + 1) + 0x00000100u * static_cast<std::uint32_t>(y + 1) + 0x7Fu;
}

// Builds a picture through the writer in a buffer of exactly the promised maximum size. The buffer
// is a member, so it lives as long as the runs made from it.
class PictureWords {
public:
    PictureWords(int width, int height, bool (*drawn)(int, int))
        : words(PixelRuns::maxWordCount(width, height))
    {
        PixelRunsWriter writer(words.data(), width, height);
        std::vector<std::uint32_t> row(static_cast<std::size_t>(width));
        std::vector<std::uint8_t> flags(static_cast<std::size_t>(width));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                row[static_cast<std::size_t>(x)] = colourAt(x, y);
                flags[static_cast<std::size_t>(x)] = drawn(x, y) ? 1 : 0;
            }
            // Rows go in from top to bottom, and all of them must be in before finish, which gives
            // an empty picture until then.
            writer.addRow(row.data(), flags.data());
        }
        runs = writer.finish();
    }

    PixelRuns runs;

private:
    std::vector<std::uint32_t> words;
};

SurfacePtr
groundSurface()
{
    // 32 bits with red, green and blue in the low three bytes and no alpha mask, so raw pixels
    // compare directly with the colours above.
    SurfacePtr surface(
        SDL_CreateRGBSurface(SDL_SWSURFACE, TARGET_W, TARGET_H, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0));
    SDL_FillRect(surface.get(), nullptr, GROUND);
    return surface;
}

std::uint32_t
pixelOf(SDL_Surface* surface, int x, int y)
{
    // The pitch counts bytes, so the row is found on a byte pointer before the cast; x then counts
    // whole pixels.
    return reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch)[x];
}

// The corner may be negative or past the target's edge, which is how the clipping cases are made.
struct Placement {
    const char* name;
    int left;
    int top;
    SDL_Rect clip;
};

// GoogleTest finds this by its name and argument type and prints the case name instead of raw
// bytes.
void
PrintTo(const Placement& placement, std::ostream* out)
{
    *out << placement.name;
}

class PixelRunsPlacementTest : public testing::TestWithParam<Placement> {};

// Every target pixel is the picture's where it is drawn and inside the clip, else untouched.
TEST_P(PixelRunsPlacementTest, DrawsExactlyTheDrawnPixelsInsideTheClip)
{
    const PictureWords picture(PICTURE_W, PICTURE_H, isDrawn);
    SurfacePtr target = groundSurface();
    const Placement& place = GetParam();
    SDL_Rect clip = place.clip;
    // The clip stays set on the target, so the later restore works under it as well.
    SDL_SetClipRect(target.get(), &clip);

    picture.runs.blit(target.get(), place.left, place.top, 255);

    for (int y = 0; y < TARGET_H; ++y) {
        for (int x = 0; x < TARGET_W; ++x) {
            const int px = x - place.left;
            const int py = y - place.top;
            // In NarrowClip the picture sits at (2, 2) and the clip covers x 4 to 6 and y 3 to 4,
            // so picture columns 2 to 4 of rows 1 and 2 remain. Columns 2 and 3 of row 1 are holes
            // and row 2 is empty, which leaves only target pixel (6, 3).
            const bool inside = px >= 0 && py >= 0 && px < PICTURE_W && py < PICTURE_H && x >= clip.x
                && y >= clip.y && x < clip.x + clip.w && y < clip.y + clip.h;
            const std::uint32_t expected = inside && isDrawn(px, py) ? colourAt(px, py) : GROUND;
            EXPECT_EQ(pixelOf(target.get(), x, y), expected) << "at " << x << ", " << y;
        }
    }

    // Restoring puts the source back under exactly the pixels drawn.
    SurfacePtr source = groundSurface();
    for (int y = 0; y < TARGET_H; ++y) {
        for (int x = 0; x < TARGET_W; ++x) {
            // Each source pixel has its own value, at most 15 * 1000 + 11 = 15011, so it can't be
            // mistaken for the ground.
            reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(source->pixels) + y * source->pitch)[x] =
                static_cast<std::uint32_t>(x * 1000 + y);
        }
    }
    ASSERT_TRUE(picture.runs.restore(target.get(), source.get(), place.left, place.top));
    for (int y = 0; y < TARGET_H; ++y) {
        for (int x = 0; x < TARGET_W; ++x) {
            const bool drawnHere = pixelOf(target.get(), x, y) != GROUND;
            const int px = x - place.left;
            const int py = y - place.top;
            const bool inside = px >= 0 && py >= 0 && px < PICTURE_W && py < PICTURE_H && x >= clip.x
                && y >= clip.y && x < clip.x + clip.w && y < clip.y + clip.h && isDrawn(px, py);
            EXPECT_EQ(drawnHere, inside) << "at " << x << ", " << y;
            if (inside) {
                // A picture colour left in place would also differ from the ground, so the value
                // itself shows that the source was copied, and from the same position.
                EXPECT_EQ(pixelOf(target.get(), x, y), static_cast<std::uint32_t>(x * 1000 + y));
            }
        }
    }
}

constexpr SDL_Rect WHOLE{0, 0, TARGET_W, TARGET_H};

// The two whole misses stop right at the border: at left -7 the last column falls on x = -1, and
// at top 12 the first row is one past the last. The bottom right case keeps 4 columns and 2 rows.
INSTANTIATE_TEST_SUITE_P(
    Places, PixelRunsPlacementTest,
    testing::Values(Placement{"Inside", 3, 2, WHOLE}, Placement{"OverTheTopLeft", -3, -2, WHOLE},
                    Placement{"OverTheBottomRight", TARGET_W - 4, TARGET_H - 2, WHOLE},
                    Placement{"WhollyLeft", -PICTURE_W, 3, WHOLE}, Placement{"WhollyBelow", 3, TARGET_H, WHOLE},
                    Placement{"NarrowClip", 2, 2, SDL_Rect{4, 3, 3, 2}}),
    [](const testing::TestParamInfo<Placement>& place) { return place.param.name; });

TEST(PixelRunsTest, AlphaBlendsTowardThePicture)
{
    const PictureWords picture(PICTURE_W, PICTURE_H, isDrawn);
    for (const Uint8 alpha : {Uint8{0}, Uint8{64}, Uint8{128}, Uint8{190}}) {
        // A new target for each alpha, so that no blend starts from the result of the one before.
        SurfacePtr target = groundSurface();
        picture.runs.blit(target.get(), 0, 0, alpha);
        for (int y = 0; y < PICTURE_H; ++y) {
            for (int x = 0; x < PICTURE_W; ++x) {
                const std::uint32_t pixel = pixelOf(target.get(), x, y);
                for (int shift : {0, 8, 16}) {
                    const int from = static_cast<int>(GROUND >> shift & 0xFF);
                    const int to = isDrawn(x, y) ? static_cast<int>(colourAt(x, y) >> shift & 0xFF) : from;
                    // At (0, 0) with alpha 128, red goes from 64 toward 16: 64 - 48 * 128 / 255 is
                    // about 39.9. In a hole both ends are the ground, so it must stay as it was.
                    // The tolerance of 2 allows for whole-number rounding.
                    const double expected = from + (to - from) * alpha / 255.0;
                    EXPECT_NEAR(static_cast<int>(pixel >> shift & 0xFF), expected, 2.0)
                        << "alpha " << int{alpha} << " at " << x << ", " << y;
                }
            }
        }
    }
}

bool
checkerboard(int x, int y)
{
    // Breaks rows into as many separate runs as they can hold: a row 9 wide has 5 single pixels,
    // the next one 4. A full picture is the other extreme, with the most pixels to store.
    return (x + y) % 2 == 0;
}

bool
everything(int, int)
{
    return true;
}

// The buffer is exactly maxWordCount long: a bound too small would write past it.
TEST(PixelRunsTest, TheWorstPicturesFitTheirBound)
{
    // The smallest widths plus an odd and an even larger one; at width 1 the middle checkerboard
    // row has nothing drawn.
    for (int width : {1, 2, 9, 10}) {
        for (bool (*drawn)(int, int) : {checkerboard, everything}) {
            const PictureWords picture(width, 3, drawn);
            ASSERT_FALSE(picture.runs.isEmpty());
            EXPECT_LE(picture.runs.getWordCount(), PixelRuns::maxWordCount(width, 3));
            EXPECT_EQ(picture.runs.getWidth(), width);
        }
    }
}

TEST(PixelRunsTest, RestoringNeedsASourceOfTheTargetsSize)
{
    const PictureWords picture(PICTURE_W, PICTURE_H, isDrawn);
    SurfacePtr target = groundSurface();
    SurfacePtr small(SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 4, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0));
    // A 4x4 source for a 16x12 target is refused before anything is written: (0, 0) is a drawn
    // pixel of the picture and still shows the ground.
    EXPECT_FALSE(picture.runs.restore(target.get(), small.get(), 0, 0));
    EXPECT_EQ(pixelOf(target.get(), 0, 0), GROUND);

    // A null source is accepted and stands for black: the drawn pixel (0, 0) becomes 0, while (2,
    // 1), a hole, keeps the ground.
    EXPECT_TRUE(picture.runs.restore(target.get(), nullptr, 0, 0));
    EXPECT_EQ(pixelOf(target.get(), 0, 0), 0u);
    EXPECT_EQ(pixelOf(target.get(), 2, 1), GROUND);
}

TEST(PixelRunsTest, APictureIsEmptyUntilEveryRowIsWritten)
{
    std::vector<std::uint32_t> words(PixelRuns::maxWordCount(2, 2));
    PixelRunsWriter writer(words.data(), 2, 2);
    const std::uint32_t row[2] = {1, 2};
    const std::uint8_t drawn[2] = {1, 1};
    writer.addRow(row, drawn);
    // Asking early gives an empty picture but does not end the writing: the second row can still
    // be added, and the next finish gives the whole picture.
    EXPECT_TRUE(writer.finish().isEmpty());
    writer.addRow(row, drawn);
    EXPECT_FALSE(writer.finish().isEmpty());
}

} // namespace
