// Tests for loading sector backdrops scaled to the screen.
#include "graphics/Background.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ScratchDir.h"
#include "support/VideoFixture.h"

using testsupport::isNear;
using testsupport::JPEG_COLOUR;
using testsupport::readPixel;
using testsupport::Rgb;
using testsupport::writeBmp;
using testsupport::writeJpeg;

namespace {

constexpr Rgb RED{200, 0, 0};
constexpr Rgb BLUE{0, 0, 200};
constexpr Rgb GREEN{0, 200, 0};
constexpr Rgb WHITE{255, 255, 255};
constexpr Rgb BLACK{0, 0, 0};

// Members are destroyed in reverse order, so the background goes before the video fixture whose
// screen it was loaded for, and the scratch folder goes last.
class BackgroundTest : public ::testing::Test {
protected:
    testsupport::ScratchDir scratch;
    testsupport::VideoFixture video{64, 48};
    Background background;
};

TEST_F(BackgroundTest, PictureIsScaledToTheScreenWhateverSizeIsAsked)
{
    writeBmp("Sector.bmp", 4, 2, RED);

    // The 10x10 asked for differs from both the 4x2 picture and the 64x48 screen, so the size
    // checks below can pass only if the screen decides.
    ASSERT_TRUE(background.load("Sector.bmp", 10, 10, video.getScreen()));

    SDL_Surface* image = background.getImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, 64);
    EXPECT_EQ(image->h, 48);
    // Depth and masks equal to the screen's mean a blit between the two needs no pixel conversion.
    EXPECT_EQ(image->format->BitsPerPixel, video.getScreen()->format->BitsPerPixel);
    EXPECT_EQ(image->format->Rmask, video.getScreen()->format->Rmask);
    EXPECT_EQ(image->format->Bmask, video.getScreen()->format->Bmask);
}

TEST_F(BackgroundTest, DrawCoversTheScreenKeepingThePictureTheRightWayRound)
{
    // Four 4x4 quarters, each its own colour. On the 64x48 screen they grow 8 times across and 6
    // times down and meet at x = 32 and y = 24, so the probes near the corners lie far from the
    // blended seams. A mirrored or upside-down picture would swap colours.
    writeBmp("Quarters.bmp", 8, 8, [](int x, int y) {
        if (y < 4) {
            return x < 4 ? RED : BLUE;
        }
        return x < 4 ? GREEN : WHITE;
    });
    ASSERT_TRUE(background.load("Quarters.bmp", 64, 48, video.getScreen()));

    background.draw();

    // Smoothing blends only where the quarters meet.
    EXPECT_TRUE(isNear(video.pixel(2, 2), RED, 8)) << video.pixel(2, 2);
    EXPECT_TRUE(isNear(video.pixel(61, 2), BLUE, 8)) << video.pixel(61, 2);
    EXPECT_TRUE(isNear(video.pixel(2, 45), GREEN, 8)) << video.pixel(2, 45);
    EXPECT_TRUE(isNear(video.pixel(61, 45), WHITE, 8)) << video.pixel(61, 45);
}

TEST_F(BackgroundTest, PictureIsCopiedWithoutBlending)
{
    writeJpeg("Sector.jpg");
    ASSERT_TRUE(background.load("Sector.jpg", 64, 48, video.getScreen()));

    // Every erase of every sprite copies from this picture: it must take the plain copy path.
    EXPECT_EQ(background.getImage()->flags & SDL_SRCALPHA, 0u);
}

TEST_F(BackgroundTest, JpegPictureLoads)
{
    writeJpeg("Sector.jpg");

    ASSERT_TRUE(background.load("Sector.jpg", 64, 48, video.getScreen()));

    // JPEG is lossy, so the colour is compared with a tolerance of 3.
    EXPECT_TRUE(isNear(readPixel(background.getImage(), 30, 20), JPEG_COLOUR, 3));
}

TEST_F(BackgroundTest, MissingPictureFailsSilentlyAndDropsTheOldOne)
{
    writeBmp("Sector.bmp", 4, 2, RED);
    ASSERT_TRUE(background.load("Sector.bmp", 64, 48, video.getScreen()));

    // The load that succeeded before gives this one a picture to drop; without it, a null image
    // would prove nothing.
    EXPECT_FALSE(background.load("Nowhere.jpg", 64, 48, video.getScreen()));

    EXPECT_EQ(background.getImage(), nullptr);
    EXPECT_TRUE(scratch.logMessages().empty());
    background.draw();
    // No draw took place while a picture was held, so the screen is still black unless the draw
    // above put something there.
    EXPECT_EQ(video.pixel(10, 10), BLACK);
}

TEST_F(BackgroundTest, NullScreenIsRefused)
{
    writeBmp("Sector.bmp", 4, 2, RED);

    EXPECT_FALSE(background.load("Sector.bmp", 64, 48, nullptr));

    EXPECT_EQ(background.getImage(), nullptr);
    // Unlike a missing picture, a null screen is logged. Comparing the whole list also proves that
    // it is logged just once.
    EXPECT_EQ(scratch.logMessages(), std::vector<std::string>{"ERROR: mainScreen cannot be NULL."});
    background.draw();
}

} // namespace
