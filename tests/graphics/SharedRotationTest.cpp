// Tests that the sprites of one set share its turned copies and draw exactly what
// turning a private copy for each sprite drew.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "graphics/SmoothRotation.h"
#include "graphics/Sprite.h"
#include "graphics/SpriteBase.h"
#include "graphics/SurfacePtr.h"
#include "support/ScratchDir.h"
#include "support/VideoFixture.h"

using testsupport::Rgb;
using testsupport::writeBmp;

namespace {

constexpr Rgb MAGENTA{255, 0, 255};
constexpr Rgb GREY{90, 100, 110};
constexpr int SCREEN_W = 96;
constexpr int SCREEN_H = 96;
constexpr int CENTRE = 48;

// What a sprite with its own copy drew: the frame turned privately, drawn at the alpha.
void
drawReference(SpriteBase& set, int frame, int angle, int alpha, SDL_Surface* target)
{
    SDL_Surface* image = set.getImage(frame);
    // The side of a square that holds the frame at any angle, so one buffer size serves every
    // turn.
    const int side = largestTurnedSide(image->w, image->h);
    SmoothRotation rotation;
    rotation.reserve(side);
    std::vector<std::uint32_t> words(PixelRuns::maxWordCount(side, side));
    const Uint32 key = SDL_MapRGB(image->format, 255, 0, 255);
    // The remainder keeps the sign of the angle in C++, hence the added 360: -20 becomes 340, and
    // 360 becomes 0. The turned runs are written into `words`, which has to live until the blit
    // below.
    const PixelRuns turned = rotation.turn(image, set.isKeyed(frame), key, (angle % 360 + 360) % 360, words.data());
    turned.blit(target, CENTRE - turned.getWidth() / 2, CENTRE - turned.getHeight() / 2, static_cast<Uint8>(alpha));
}

// A picture with soft colour ramps and a keyed notch, so smoothing and the key both show.
Rgb
rampPicture(int x, int y)
{
    // Cuts out the block from x 21 and above y 12, and a disc of about 5 px radius around (8, 26).
    if ((x > 20 && y < 12) || (x - 8) * (x - 8) + (y - 26) * (y - 26) < 30) {
        return MAGENTA;
    }
    // For x up to 30 and y up to 36, red stays within 40 to 220 and green within 20 to 200. No
    // ramp pixel can thus equal the key, which needs red 255.
    return Rgb{static_cast<Uint8>(40 + x * 6), static_cast<Uint8>(200 - y * 5), static_cast<Uint8>((x * y) % 256)};
}

class SharedRotationTest : public testing::Test {
protected:
    void SetUp() override
    {
        writeBmp("ramp.bmp", 31, 37, rampPicture);
        // Both frames show the same picture, but only the first line names magenta as its key, so
        // each test can compare a keyed frame with an unkeyed one.
        scratch.write("Set.dat", "2\n255 0 255 -1 100 ramp.bmp\n-1 -1 -1 -1 100 ramp.bmp\n");
        ASSERT_TRUE(set.load("Set.dat", video.getScreen()));
    }

    // Members are destroyed in reverse order, so the set goes before the video it was loaded for,
    // and the directory last.
    testsupport::ScratchDir scratch;
    testsupport::VideoFixture video{SCREEN_W, SCREEN_H};
    SpriteBase set;
};

TEST_F(SharedRotationTest, DrawsTheSamePixelsAsAPrivateRotatedCopy)
{
    SDL_Surface* screen = video.getScreen();
    // Takes the screen's channel masks so that raw pixels and blending results can be compared
    // directly.
    SurfacePtr expected(SDL_CreateRGBSurface(SDL_SWSURFACE, SCREEN_W, SCREEN_H, 32, screen->format->Rmask,
                                             screen->format->Gmask, screen->format->Bmask, 0));
    Sprite sprite;
    ASSERT_TRUE(sprite.init(&set, nullptr));
    for (int frame : {1, 2}) {
        for (int alpha : {255, 190, 128, 0}) {
            // The last two angles lie outside 0 to 359 and check that drawRotated wraps them as
            // the reference does.
            for (int angle : {0, 1, 30, 45, 90, 137, 180, 271, 359, 360, -20}) {
                // Both surfaces start from the same ground, because partly transparent draws mix
                // with what is beneath.
                video.fill(GREY);
                testsupport::fillSurface(expected.get(), GREY);
                sprite.setFrame(frame);
                sprite.setAlpha(alpha);
                sprite.drawRotated(CENTRE, CENTRE, angle);
                drawReference(set, frame, angle, alpha, expected.get());

                // Counting first gives one message per combination instead of up to 9216 for a 96
                // x 96 screen.
                int differing = 0;
                for (int y = 0; y < SCREEN_H; ++y) {
                    for (int x = 0; x < SCREEN_W; ++x) {
                        differing += video.pixel(x, y) != testsupport::readPixel(expected.get(), x, y) ? 1 : 0;
                    }
                }
                EXPECT_EQ(differing, 0) << "frame " << frame << ", alpha " << alpha << ", angle " << angle;
            }
        }
    }
}

TEST_F(SharedRotationTest, EachFrameAndAngleIsRotatedOnceForAllSpritesOfTheSet)
{
    Sprite first;
    Sprite second;
    ASSERT_TRUE(first.init(&set, nullptr));
    ASSERT_TRUE(second.init(&set, nullptr));
    // A different alpha must not cause another rotation, since it is applied when drawing and is
    // not part of the cache key.
    second.setAlpha(100);
    // The counter belongs to the class and includes rotations from earlier tests, so only
    // differences from this value count.
    const std::uint64_t before = SpriteBase::getRotationsMade();

    for (int turn = 0; turn < 3; ++turn) {
        first.drawRotated(30, 30, 45);
        second.drawRotated(60, 60, 45);
    }
    EXPECT_EQ(SpriteBase::getRotationsMade() - before, 1u);

    // Frame 1 at 46 and frame 2 at 45 are new and raise the count from 1 to 3. The last draw,
    // frame 1 at 46 by the other sprite, reuses a copy.
    second.drawRotated(60, 60, 46);
    second.setFrame(2);
    second.drawRotated(60, 60, 45);
    first.drawRotated(30, 30, 46);
    EXPECT_EQ(SpriteBase::getRotationsMade() - before, 3u);
    EXPECT_EQ(set.getRotationCache().getEntryCount(), 3u);
}

TEST_F(SharedRotationTest, ReloadingTheSetDropsTheCopiesOfItsOldFrames)
{
    Sprite sprite;
    ASSERT_TRUE(sprite.init(&set, nullptr));
    // Caches frame 1 at angle 0, the very key drawn again after the reload.
    sprite.drawRotated(CENTRE, CENTRE, 0);
    // The new picture has the same size as the old one, so a stale copy would differ in its pixels
    // alone.
    writeBmp("grey.bmp", 31, 37, GREY);
    scratch.write("Grey.dat", "1\n-1 -1 -1 -1 100 grey.bmp\n");

    ASSERT_TRUE(set.load("Grey.dat", video.getScreen()));
    // A magenta ground ensures that grey at the centre can only come from the new frame.
    video.fill(MAGENTA);
    sprite.drawRotated(CENTRE, CENTRE, 0);

    EXPECT_EQ(video.pixel(CENTRE, CENTRE), GREY);
}

} // namespace
