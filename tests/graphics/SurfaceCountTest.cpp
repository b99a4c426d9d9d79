// Tests that every surface the graphics classes create is freed with its owner.
#include "graphics/SurfacePtr.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "graphics/Background.h"
#include "graphics/Font.h"
#include "graphics/Sprite.h"
#include "graphics/SpriteBase.h"
#include "support/ScratchDir.h"
#include "support/VideoFixture.h"

using testsupport::Rgb;
using testsupport::writeBmp;
using testsupport::writeJpeg;

namespace {

// Compares the count of live surfaces with a baseline taken once the fixture is ready, so each
// expectation reads as the baseline plus what the test itself holds. The first test moves, resets
// and releases SurfacePtr objects one step at a time. The second loads, draws and reloads sprites,
// a background and text. Both do their work in an inner block, so the destructors have run before
// the last check against the baseline.
constexpr Rgb RED{200, 0, 0};
constexpr Rgb BLUE{0, 0, 200};
constexpr Rgb MAGENTA{255, 0, 255};
constexpr Rgb BLACK{0, 0, 0};
constexpr int FONT_POINT_SIZE = 16;
constexpr int TURN_DEG = 30;

// Frames: keyed, unkeyed and a JPEG, so each rotation path and decoder is used.
constexpr int SET_FRAME_COUNT = 3;
constexpr const char* SET_FILE = "3\n"
                                 "255 0 255 -1 100 keyed.bmp\n"
                                 "-1 -1 -1 -1 100 plain.bmp\n"
                                 "-1 -1 -1 128 100 photo.jpg\n";

SDL_Surface*
newSurface()
{
    // The zero alpha mask gives a surface without an alpha channel. The caller owns the result;
    // the width of 4 is read back later to show that the surface is still alive.
    return SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 4, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0);
}

class SurfaceCountTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        writeBmp("keyed.bmp", 12, 8, [](int x, int) { return x < 6 ? MAGENTA : RED; });
        writeBmp("plain.bmp", 12, 8, BLUE);
        writeJpeg("photo.jpg");
        writeBmp("Sector.bmp", 8, 6, BLUE);
        scratch.write("Set.dat", SET_FILE);
        // Taken last, so surfaces still alive from the set-up are part of the baseline.
        start = liveSurfaceCount();
    }

    // Stops at the first pixel that isn't black, so the answer means something only if the screen
    // was filled with black beforehand.
    bool anythingDrawn() const
    {
        for (int y = 0; y < video.getScreen()->h; ++y) {
            for (int x = 0; x < video.getScreen()->w; ++x) {
                if (video.pixel(x, y) != BLACK) {
                    return true;
                }
            }
        }
        return false;
    }

    testsupport::ScratchDir scratch;
    testsupport::VideoFixture video{64, 48};
    int start = 0;
};

TEST_F(SurfaceCountTest, PointerCountsWhatItHoldsUntilFreedOrReleased)
{
    {
        SurfacePtr first(newSurface());
        SurfacePtr none(nullptr);
        EXPECT_EQ(liveSurfaceCount(), start + 1);

        SurfacePtr second(std::move(first));
        // The move left first empty without changing the count, so this surface is the second one
        // alive, not a replacement.
        first.reset(newSurface());
        EXPECT_EQ(liveSurfaceCount(), start + 2);

        // Move assignment has to free the surface that second held before, which takes the count
        // from two to one.
        second = std::move(first);
        EXPECT_EQ(liveSurfaceCount(), start + 1);

        // Resetting to the pointer already held must not free it, or the width read below would
        // come from freed memory.
        second.reset(second.get());
        EXPECT_EQ(liveSurfaceCount(), start + 1);
        ASSERT_TRUE(second);
        EXPECT_EQ(second->w, 4);

        // A released surface leaves the count at once although it still exists, and freeing it
        // becomes the test's own job.
        SDL_Surface* given = second.release();
        EXPECT_EQ(liveSurfaceCount(), start);
        SDL_FreeSurface(given);

        none.reset(newSurface());
        EXPECT_EQ(liveSurfaceCount(), start + 1);
    }
    EXPECT_EQ(liveSurfaceCount(), start);
}

TEST_F(SurfaceCountTest, SpritesBackgroundsAndTextFreeEverySurfaceTheyMade)
{
    // Stays outside the block so that font is destroyed before TTF_Quit; a font must not be closed
    // after the library has shut down.
    TTF_Init();
    {
        SpriteBase frames;
        ASSERT_TRUE(frames.load("Set.dat", video.getScreen()));
        Background background;
        ASSERT_TRUE(background.load("Sector.bmp", 64, 48, video.getScreen()));
        // Three frames and one background image: four above the baseline.
        EXPECT_EQ(liveSurfaceCount(), start + SET_FRAME_COUNT + 1);

        background.draw();
        Sprite sprite;
        ASSERT_TRUE(sprite.init(&frames, background.getImage()));
        for (int frame = 1; frame <= SET_FRAME_COUNT; ++frame) {
            sprite.setFrame(frame);
            sprite.erase();
            sprite.draw(32, 24);
            sprite.erase();
            sprite.drawRotated(32, 24, TURN_DEG);
        }
        // Turned copies live in the set's own ring, not in surfaces: drawing adds none.
        EXPECT_EQ(liveSurfaceCount(), start + SET_FRAME_COUNT + 1);

        Font font;
        font.open(video.getScreen(), std::string(VOIDARC_RUN_DIR) + "/Data/Font/ARIAL.TTF", FONT_POINT_SIZE);
        // Wipes the sprites drawn above, which would otherwise pass for text in anythingDrawn.
        video.fill(BLACK);
        font.drawSolid("Solid", 0, 0);
        font.drawBlended("Blended", 0, 20);
        EXPECT_TRUE(anythingDrawn()) << "no text was drawn";
        EXPECT_EQ(liveSurfaceCount(), start + SET_FRAME_COUNT + 1);

        // Loading again replaces, rather than adds to, what was held; the copies
        // rotated from the old frames go with them.
        ASSERT_TRUE(frames.load("Set.dat", video.getScreen()));
        ASSERT_TRUE(background.load("Sector.bmp", 64, 48, video.getScreen()));
        EXPECT_EQ(liveSurfaceCount(), start + SET_FRAME_COUNT + 1);
    }
    TTF_Quit();
    EXPECT_EQ(liveSurfaceCount(), start);
}

} // namespace
