// Tests for playing, drawing and erasing sprites.
#include "graphics/Sprite.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "graphics/SpriteBase.h"
#include "support/ScratchDir.h"
#include "support/VideoFixture.h"

using testsupport::fillSurface;
using testsupport::isNear;
using testsupport::Rgb;
using testsupport::writeBmp;

namespace {

// The colours have full or no strength in most channels, so a blend or a leak of one into another
// is easy to tell from the rest.
constexpr Rgb RED{200, 0, 0};
constexpr Rgb BLUE{0, 0, 200};
constexpr Rgb GREEN{0, 200, 0};
constexpr Rgb WHITE{255, 255, 255};
constexpr Rgb MAGENTA{255, 0, 255};
constexpr Rgb BLACK{0, 0, 0};

// Gives each test its own directory, screen, set and sprite. Members are destroyed in reverse
// order, so the backgrounds are freed while the video is still up and the set outlives the sprite
// bound to it. Keep that in mind when adding or moving a member.
class SpriteTest : public ::testing::Test {
protected:
    // Loads an animation file of the given records (a frame count is put in front).
    void loadSet(const std::vector<std::string>& records)
    {
        // A record holds the red, green and blue of the key colour, the alpha, the delay in
        // milliseconds and the picture's file name. Three times -1 means no key colour, and -1 as
        // alpha means the frame has none of its own: "255 0 255 -1 100 key.bmp" is opaque with
        // magenta left out.
        std::string dat = std::to_string(records.size()) + "\n";
        for (const std::string& record : records) {
            dat += record + "\n";
        }
        scratch.write("Set.dat", dat);
        ASSERT_TRUE(base.load("Set.dat", video.getScreen()));
    }

    // A set of `count` red 10x10 frames, each shown for 100 ms.
    void loadTimedSet(int count)
    {
        writeBmp("red.bmp", 10, 10, RED);
        // All frames share one picture, so tests of timing tell them apart by number, not by
        // pixels.
        loadSet(std::vector<std::string>(static_cast<std::size_t>(count), "-1 -1 -1 -1 100 red.bmp"));
    }

    // A background picture in the screen's format, all one colour.
    SDL_Surface* makeBackground(const Rgb& colour)
    {
        SDL_Surface* screen = video.getScreen();
        // The screen's own colour masks and no alpha mask let an erase copy pixels over unchanged,
        // so tests can compare colours exactly.
        SDL_Surface* picture = SDL_CreateRGBSurface(SDL_SWSURFACE, screen->w, screen->h, 32, screen->format->Rmask,
                                                    screen->format->Gmask, screen->format->Bmask, 0);
        fillSurface(picture, colour);
        // The fixture owns the surface and the caller gets a plain pointer, good until the test
        // ends. A test may therefore make several backgrounds in a loop and free none.
        backgrounds.emplace_back(picture);
        return picture;
    }

    // SDL surfaces have to go back through SDL_FreeSurface, so unique_ptr can't use its default
    // delete.
    struct SurfaceDeleter {
        void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    };

    testsupport::ScratchDir scratch;
    testsupport::VideoFixture video;
    SpriteBase base;
    Sprite sprite;
    std::vector<std::unique_ptr<SDL_Surface, SurfaceDeleter>> backgrounds;
};

TEST_F(SpriteTest, NewSpriteIsUnboundErasedAndDrawsNothing)
{
    // White differs from both the black that an erase paints without a background and any picture,
    // so a stray draw or erase would show.
    video.fill(WHITE);

    sprite.update(1000.0f);
    sprite.draw(10, 10);
    sprite.drawPart(10, 10, 0, 0, -1, -1);
    sprite.drawRotated(10, 10, 30);
    sprite.erase();

    EXPECT_EQ(sprite.getBase(), nullptr);
    EXPECT_EQ(sprite.getScreen(), nullptr);
    // -1 stands for no override; 0 is a real alpha that makes the frame invisible.
    EXPECT_EQ(sprite.getAlpha(), -1);
    EXPECT_EQ(sprite.getWidth(), 0);
    EXPECT_TRUE(sprite.isErased());
    EXPECT_FALSE(sprite.isFinished());
    EXPECT_EQ(video.pixel(10, 10), WHITE);
}

// Frames are numbered from 1, so a set of four runs from 1 to 4. Binding alone draws nothing,
// which is why the sprite still counts as erased.
TEST_F(SpriteTest, InitPlaysTheWholeSetFromItsFirstFrame)
{
    loadTimedSet(4);
    SDL_Surface* background = makeBackground(GREEN);

    ASSERT_TRUE(sprite.init(&base, background));

    EXPECT_EQ(sprite.getFirstFrame(), 1);
    EXPECT_EQ(sprite.getFrame(), 1);
    EXPECT_EQ(sprite.getLastFrame(), 4);
    EXPECT_TRUE(sprite.isLooping());
    EXPECT_TRUE(sprite.isErased());
    EXPECT_FALSE(sprite.isFinished());
    EXPECT_EQ(sprite.getBase(), &base);
    EXPECT_EQ(sprite.getBackground(), background);
    EXPECT_EQ(sprite.getScreen(), video.getScreen());
    // The same surface, not a copy: the pointers are compared.
    EXPECT_EQ(sprite.getFrameImage(2), base.getImage(2));
}

TEST_F(SpriteTest, InitWithoutASetIsRefusedAndChangesNothing)
{
    loadTimedSet(4);
    ASSERT_TRUE(sprite.init(&base, nullptr));
    // Moves off frame 1, so that a refused init that still reset the position would be noticed.
    sprite.setFrame(3);

    EXPECT_FALSE(sprite.init(nullptr, nullptr));

    // Comparing the whole log also proves that nothing else was reported.
    EXPECT_EQ(scratch.logMessages(),
              std::vector<std::string>{"ERROR: Attempted to initialize a Sprite object with a NULL SpriteBase."});
    EXPECT_EQ(sprite.getBase(), &base);
    EXPECT_EQ(sprite.getFrame(), 3);
}

TEST_F(SpriteTest, FrameAdvancesAtTheStepThatReachesItsDelay)
{
    loadTimedSet(4);
    ASSERT_TRUE(sprite.init(&base, nullptr));

    // Three steps make 90 ms, short of the 100 ms delay; the fourth makes 120 and advances.
    for (int step = 0; step < 3; ++step) {
        sprite.update(30.0f);
        EXPECT_EQ(sprite.getFrame(), 1) << "after step " << step + 1;
    }
    sprite.update(30.0f);
    EXPECT_EQ(sprite.getFrame(), 2);

    // The 20 ms past the delay are dropped: frame 2 again needs four steps.
    for (int step = 0; step < 3; ++step) {
        sprite.update(30.0f);
        EXPECT_EQ(sprite.getFrame(), 2) << "after step " << step + 1;
    }
    // Had the 20 ms been carried over, the third step would have reached 110 and advanced one step
    // early.
    sprite.update(30.0f);
    EXPECT_EQ(sprite.getFrame(), 3);
}

TEST_F(SpriteTest, LongUpdateAdvancesExactlyOneFrame)
{
    loadTimedSet(4);
    ASSERT_TRUE(sprite.init(&base, nullptr));

    // This is ten times the delay, yet one call moves one frame: late updates slow the animation
    // down instead of skipping pictures.
    sprite.update(1000.0f);

    EXPECT_EQ(sprite.getFrame(), 2);
}

TEST_F(SpriteTest, LoopingRangeStartsAgainAtItsFirstFrame)
{
    loadTimedSet(4);
    ASSERT_TRUE(sprite.init(&base, nullptr));
    // A range inside the set, 2 to 3 out of 4, shows that looping goes by the sprite's range:
    // after 3 comes 2, neither 4 nor 1.
    sprite.setFirstFrame(2);
    sprite.setFrame(2);
    sprite.setLastFrame(3);

    sprite.update(100.0f);
    EXPECT_EQ(sprite.getFrame(), 3);
    sprite.update(100.0f);
    EXPECT_EQ(sprite.getFrame(), 2);
}

TEST_F(SpriteTest, StoppedSpriteDoesNotAdvance)
{
    loadTimedSet(4);
    ASSERT_TRUE(sprite.init(&base, nullptr));
    sprite.setPlaying(false);

    // Enough time for a playing sprite to move on.
    sprite.update(1000.0f);

    EXPECT_EQ(sprite.getFrame(), 1);
}

TEST_F(SpriteTest, RunOnceFinishesAtTheEraseAfterItsLastFrameHasShown)
{
    loadTimedSet(5);
    ASSERT_TRUE(sprite.init(&base, nullptr));
    sprite.setFirstFrame(3);
    sprite.setFrame(3);
    sprite.setLastFrame(5);
    sprite.setLooping(false);
    // One turn of the game loop in the order the sprite relies on: the old image is erased, time
    // passes, the new image is drawn. The finish is decided in the erase, so the order matters to
    // this test.
    const auto turn = [this] {
        sprite.erase();
        sprite.update(100.0f);
        sprite.draw(32, 24);
    };

    // The first turn goes from 3 to 4 and the second to 5. In the third the last frame's delay
    // runs out, but the frame stays and is drawn once more.
    turn();
    turn();
    EXPECT_EQ(sprite.getFrame(), 5);
    turn();
    EXPECT_EQ(sprite.getFrame(), 5);
    EXPECT_FALSE(sprite.isFinished());
    EXPECT_EQ(video.pixel(32, 24), RED);

    // This erase comes after the last frame has had its full time, so it ends the run. It also
    // takes the picture away, black because no background was given.
    sprite.erase();
    EXPECT_TRUE(sprite.isFinished());
    // Each way of drawing is refused once the sprite is finished, so it stays erased and the
    // screen stays black.
    sprite.draw(32, 24);
    sprite.drawPart(32, 24, 0, 0, -1, -1);
    sprite.drawRotated(32, 24, 10);
    EXPECT_TRUE(sprite.isErased());
    EXPECT_EQ(video.pixel(32, 24), BLACK);

    // Setting a frame brings a finished sprite back to life; no new init is needed.
    sprite.setFrame(3);
    EXPECT_FALSE(sprite.isFinished());
    sprite.draw(32, 24);
    EXPECT_EQ(video.pixel(32, 24), RED);
}

TEST_F(SpriteTest, LoopingSpriteNeverFinishes)
{
    loadTimedSet(2);
    ASSERT_TRUE(sprite.init(&base, nullptr));

    // Six turns at one frame each go round the two frames three times, so the last frame runs out
    // repeatedly without ending the run.
    for (int turn = 0; turn < 6; ++turn) {
        sprite.erase();
        sprite.update(100.0f);
        sprite.draw(32, 24);
    }

    EXPECT_FALSE(sprite.isFinished());
}

TEST_F(SpriteTest, SetLastFrameBelowTheCurrentMovesThereAndRestartsItsTime)
{
    loadTimedSet(4);
    ASSERT_TRUE(sprite.init(&base, nullptr));
    sprite.setFrame(4);
    // Leaves 90 of the 100 ms used up, so a further 30 tells whether the time was kept or
    // restarted.
    sprite.update(90.0f);

    sprite.setLastFrame(2);

    EXPECT_EQ(sprite.getFrame(), 2);
    // With the old time kept this would make 120 ms and leave frame 2; restarted, it is 30 and the
    // frame stays.
    sprite.update(30.0f);
    EXPECT_EQ(sprite.getFrame(), 2);
}

TEST_F(SpriteTest, SetLastFrameAboveTheCurrentLeavesThePositionAlone)
{
    loadTimedSet(4);
    ASSERT_TRUE(sprite.init(&base, nullptr));
    sprite.update(90.0f);

    // Frame 1 lies inside the shortened range, so neither the position nor the 90 ms already spent
    // may change.
    sprite.setLastFrame(2);

    EXPECT_EQ(sprite.getFrame(), 1);
    // 90 + 30 = 120 passes the delay, which proves the time was kept.
    sprite.update(30.0f);
    EXPECT_EQ(sprite.getFrame(), 2);
}

TEST_F(SpriteTest, SetFirstFrameMovesOnlyAPositionBeforeIt)
{
    loadTimedSet(4);
    ASSERT_TRUE(sprite.init(&base, nullptr));
    sprite.update(90.0f);

    // Frame 1 now lies before the range, so the sprite jumps to 3 and its time starts again: the
    // 30 ms that follow do not add to the earlier 90.
    sprite.setFirstFrame(3);
    EXPECT_EQ(sprite.getFrame(), 3);
    sprite.update(30.0f);
    EXPECT_EQ(sprite.getFrame(), 3);

    // Frame 3 already lies within a range that starts at 2, so only the range changes.
    sprite.setFirstFrame(2);
    EXPECT_EQ(sprite.getFirstFrame(), 2);
    EXPECT_EQ(sprite.getFrame(), 3);
}

TEST_F(SpriteTest, SetFrameRestartsTheFrameTime)
{
    loadTimedSet(4);
    ASSERT_TRUE(sprite.init(&base, nullptr));
    sprite.update(90.0f);

    // The 90 ms belonged to frame 1. Frame 2 starts from zero and needs its own full 100.
    sprite.setFrame(2);
    sprite.update(30.0f);

    EXPECT_EQ(sprite.getFrame(), 2);
}

TEST_F(SpriteTest, DrawCentresTheFrameOnThePoint)
{
    // Odd sizes show how the halves are rounded, which an even picture would hide.
    writeBmp("odd.bmp", 9, 5, RED);
    loadSet({"-1 -1 -1 -1 100 odd.bmp"});
    ASSERT_TRUE(sprite.init(&base, nullptr));

    sprite.draw(20, 20);

    // Halves truncate: the corner is (20 - 4, 20 - 2).
    EXPECT_EQ(video.pixel(16, 18), RED);
    // The far corner is (16 + 8, 18 + 4). The black pixels that follow lie one step outside each
    // of the four edges.
    EXPECT_EQ(video.pixel(24, 22), RED);
    EXPECT_EQ(video.pixel(15, 18), BLACK);
    EXPECT_EQ(video.pixel(16, 17), BLACK);
    EXPECT_EQ(video.pixel(25, 22), BLACK);
    EXPECT_EQ(video.pixel(24, 23), BLACK);
    EXPECT_FALSE(sprite.isErased());
}

TEST_F(SpriteTest, EraseRestoresTheBackgroundUnderTheLastImage)
{
    writeBmp("red.bmp", 10, 10, RED);
    loadSet({"-1 -1 -1 -1 100 red.bmp"});
    ASSERT_TRUE(sprite.init(&base, makeBackground(GREEN)));
    // A 10 x 10 frame on (20, 20) covers 15 to 24 both ways. The neighbours must stay black rather
    // than turn green: an erase restores its own rectangle, not the whole background.
    sprite.draw(20, 20);

    sprite.erase();

    EXPECT_TRUE(sprite.isErased());
    EXPECT_EQ(video.pixel(15, 15), GREEN);
    EXPECT_EQ(video.pixel(24, 24), GREEN);
    EXPECT_EQ(video.pixel(14, 15), BLACK);
    EXPECT_EQ(video.pixel(25, 24), BLACK);
}

// Every object is erased before any is drawn again, so a keyed frame drawn from
// the set's copy needs only its drawn pixels put back; once the set no longer
// holds that copy, the whole box is.
TEST_F(SpriteTest, ErasingAKeyedFrameRestoresItsDrawnPixelsOrItsWholeBox)
{
    // The 2 x 2 hole sits in the middle of the picture. Drawn with its corner at 15, picture pixel
    // (5, 5) lands on screen pixel (20, 20), and a quarter turn keeps the hole in the centre.
    writeBmp("holed.bmp", 10, 10, [](int x, int y) { return x >= 4 && x < 6 && y >= 4 && y < 6 ? MAGENTA : RED; });
    for (const bool reloaded : {false, true}) {
        for (const int angle : {0, 90}) {
            // Each pass loads and binds afresh, because the reload in an earlier pass has replaced
            // the frames.
            loadSet({"255 0 255 -1 100 holed.bmp"});
            ASSERT_TRUE(sprite.init(&base, makeBackground(GREEN)));
            // White for the screen, red for the frame and green for the background tell untouched,
            // drawn and restored pixels apart.
            video.fill(WHITE);
            if (angle == 0) {
                sprite.draw(20, 20);
            } else {
                sprite.drawRotated(20, 20, angle);
            }
            ASSERT_EQ(video.pixel(20, 20), WHITE) << "the hole shows the screen";
            if (reloaded) {
                // Loading again replaces the set's surfaces while the sprite is still drawn, so
                // the erase can no longer look up which pixels were keyed.
                loadSet({"255 0 255 -1 100 holed.bmp"});
            }

            sprite.erase();

            EXPECT_EQ(video.pixel(16, 16), GREEN) << "angle " << angle;
            // Without a reload the hole was never drawn on and stays white; after one the whole
            // box is restored, hole included. Column 14 lies outside the box and stays white in
            // both cases.
            EXPECT_EQ(video.pixel(20, 20), reloaded ? GREEN : WHITE) << "angle " << angle;
            EXPECT_EQ(video.pixel(14, 20), WHITE) << "angle " << angle;
        }
    }
}

TEST_F(SpriteTest, EraseWithoutBackgroundPaintsTheLastRectangleBlack)
{
    writeBmp("red.bmp", 10, 10, RED);
    loadSet({"-1 -1 -1 -1 100 red.bmp"});
    ASSERT_TRUE(sprite.init(&base, nullptr));
    // White makes the black that stands in for a background visible.
    video.fill(WHITE);
    sprite.draw(20, 20);

    sprite.erase();

    EXPECT_EQ(video.pixel(15, 15), BLACK);
    EXPECT_EQ(video.pixel(24, 24), BLACK);
    EXPECT_EQ(video.pixel(14, 15), WHITE);
    EXPECT_EQ(video.pixel(25, 24), WHITE);
}

TEST_F(SpriteTest, EraseRestoresNothingWhileAlreadyErased)
{
    writeBmp("red.bmp", 10, 10, RED);
    loadSet({"-1 -1 -1 -1 100 red.bmp"});
    ASSERT_TRUE(sprite.init(&base, makeBackground(GREEN)));
    video.fill(WHITE);

    // Nothing has been drawn yet, so there is no rectangle to restore. The corner pixel would give
    // away one that starts at the origin.
    sprite.erase();
    EXPECT_EQ(video.pixel(0, 0), WHITE);

    sprite.draw(20, 20);
    sprite.erase();
    // Repainting after a real erase shows whether the second one puts green back over the old
    // rectangle.
    video.fill(WHITE);
    sprite.erase();
    EXPECT_EQ(video.pixel(20, 20), WHITE);
}

TEST_F(SpriteTest, FrameClippedAtTheLeftEdgeIsRecordedFromTheEdgeAtFullWidth)
{
    writeBmp("wide.bmp", 40, 10, RED);
    loadSet({"-1 -1 -1 -1 100 wide.bmp"});
    ASSERT_TRUE(sprite.init(&base, makeBackground(GREEN)));

    // Half of 40 is 20, so the frame's left edge falls at 10 - 20 = -10 and columns 0 to 29 reach
    // the screen.
    sprite.draw(10, 20);
    EXPECT_EQ(video.pixel(0, 20), RED);
    EXPECT_EQ(video.pixel(29, 20), RED);
    EXPECT_EQ(video.pixel(30, 20), BLACK);

    // The recorded rectangle starts at x 0 and keeps all 40 columns, so erasing
    // restores ten columns beyond what landed on the screen.
    sprite.erase();
    EXPECT_EQ(video.pixel(0, 20), GREEN);
    EXPECT_EQ(video.pixel(39, 20), GREEN);
    EXPECT_EQ(video.pixel(40, 20), BLACK);
}

TEST_F(SpriteTest, DrawPartWithoutAFittingWidthDrawsTheWholeWidth)
{
    writeBmp("halves.bmp", 20, 10, [](int x, int) { return x < 10 ? RED : BLUE; });
    loadSet({"-1 -1 -1 -1 100 halves.bmp"});
    ASSERT_TRUE(sprite.init(&base, nullptr));

    // -1 asks for the whole width, and 21 is the smallest width that no longer fits the 20 pixels
    // of the picture. The height of 4 does fit and is kept.
    for (int width : {-1, 21, 500}) {
        SCOPED_TRACE(width);
        video.fill(BLACK);

        sprite.drawPart(32, 24, 0, 0, width, 4);

        // A 20x4 window centred on (32, 24) has its corner at (22, 22).
        EXPECT_EQ(video.pixel(22, 22), RED);
        // The window's last pixel, 22 + 19 = 41 and 22 + 3 = 25. Blue here means the right half
        // was drawn too.
        EXPECT_EQ(video.pixel(41, 25), BLUE);
        EXPECT_EQ(video.pixel(21, 22), BLACK);
        EXPECT_EQ(video.pixel(42, 22), BLACK);
        EXPECT_EQ(video.pixel(22, 26), BLACK);
    }
}

TEST_F(SpriteTest, DrawPartShowsTheSourceRectangleCentredAndErasesJustThat)
{
    writeBmp("halves.bmp", 20, 10, [](int x, int) { return x < 10 ? RED : BLUE; });
    loadSet({"-1 -1 -1 -1 100 halves.bmp"});
    ASSERT_TRUE(sprite.init(&base, makeBackground(GREEN)));

    // The source starts at column 10, where the blue half begins. Centring goes by the part's
    // size, not the frame's: the corner is (32 - 5, 24 - 5) = (27, 19).
    sprite.drawPart(32, 24, 10, 0, 10, 10);
    EXPECT_EQ(video.pixel(27, 19), BLUE);
    EXPECT_EQ(video.pixel(36, 28), BLUE);
    EXPECT_EQ(video.pixel(26, 19), BLACK);
    EXPECT_EQ(video.pixel(37, 19), BLACK);

    // The whole frame would reach to column 41, so black at 37 shows that the erase covers just
    // the part that was drawn.
    sprite.erase();
    EXPECT_EQ(video.pixel(27, 19), GREEN);
    EXPECT_EQ(video.pixel(36, 28), GREEN);
    EXPECT_EQ(video.pixel(37, 28), BLACK);
}

TEST_F(SpriteTest, AWholeFrameDrawnAsAPartMatchesItsWholeDrawingInsideTheClip)
{
    // A translucent keyed ring: the menus redraw such a title piece by piece as the
    // band under it moves, and every piece must look as the whole drawing does.
    writeBmp("ring.bmp", 12, 12, [](int x, int y) { return x < 3 || y < 3 || x > 8 || y > 8 ? RED : MAGENTA; });
    loadSet({"255 0 255 185 100 ring.bmp"});
    ASSERT_TRUE(sprite.init(&base, nullptr));
    SDL_Surface* screen = video.getScreen();
    // Columns 16 to 20 and rows 12 to 20. The frame covers 14 to 25, so the clip cuts through it
    // and takes in ring, hole and bare screen.
    SDL_Rect clip{16, 12, 5, 9};

    video.fill(GREEN);
    sprite.draw(20, 20);
    // The reference picture, row by row from (10, 10) with 20 pixels to a row; the second pass
    // walks the same pixels in the same order.
    std::vector<Rgb> whole;
    for (int y = 10; y < 30; ++y) {
        for (int x = 10; x < 30; ++x) {
            whole.push_back(video.pixel(x, y));
        }
    }

    video.fill(GREEN);
    // The clip is set after the fill, so the screen starts out green everywhere, and lifted again
    // before the comparison.
    SDL_SetClipRect(screen, &clip);
    sprite.drawPart(20, 20, 0, 0, -1, -1);
    SDL_SetClipRect(screen, nullptr);

    std::size_t index = 0;
    for (int y = 10; y < 30; ++y) {
        for (int x = 10; x < 30; ++x, ++index) {
            SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
            const bool inside = x >= clip.x && x < clip.x + clip.w && y >= clip.y && y < clip.y + clip.h;
            EXPECT_EQ(video.pixel(x, y), inside ? whole[index] : GREEN);
        }
    }
    // Two empty drawings would match as well, so one pixel must really be painted. Entry 5 * 20 +
    // 7 is (17, 15), picture pixel (3, 1) in the top of the ring and inside the clip.
    EXPECT_NE(whole[(15 - 10) * 20 + (17 - 10)], GREEN);
}

TEST_F(SpriteTest, AlphaOverrideWinsOverTheFrameAlpha)
{
    writeBmp("red.bmp", 4, 4, RED);
    // The first frame has an alpha of its own, the second has none.
    loadSet({"-1 -1 -1 128 100 red.bmp", "-1 -1 -1 -1 100 red.bmp"});
    ASSERT_TRUE(sprite.init(&base, nullptr));
    const auto drawnColour = [this] {
        video.fill(BLACK);
        sprite.draw(10, 10);
        return video.pixel(10, 10);
    };

    // 200 * 128 / 255 is about 100; the tolerance allows for rounding in the blend.
    EXPECT_TRUE(isNear(drawnColour(), Rgb{100, 0, 0}, 3));
    sprite.setAlpha(255);
    EXPECT_EQ(drawnColour(), RED);
    // Zero is a valid override that hides the frame. It must not be taken for "not set", which is
    // -1.
    sprite.setAlpha(0);
    EXPECT_EQ(drawnColour(), BLACK);
    sprite.setAlpha(-1);
    // With the override gone the frame's own alpha counts again, and frame 2 has none, so it is
    // opaque.
    sprite.setFrame(2);
    EXPECT_EQ(drawnColour(), RED);
    // An override also applies to a frame that has no alpha itself.
    sprite.setAlpha(128);
    EXPECT_TRUE(isNear(drawnColour(), Rgb{100, 0, 0}, 3));
}

TEST_F(SpriteTest, ColourKeyedPixelsLeaveTheScreenShowing)
{
    // A red ring around a magenta middle; smoothing blends the colours where they
    // meet, so the rotated check looks well inside the middle.
    writeBmp("key.bmp", 12, 12, [](int x, int y) { return x < 2 || y < 2 || x > 9 || y > 9 ? RED : MAGENTA; });
    loadSet({"255 0 255 -1 100 key.bmp"});
    ASSERT_TRUE(sprite.init(&base, nullptr));
    video.fill(GREEN);

    sprite.draw(20, 20);
    // Picture pixel (6, 6) in the keyed middle, then (0, 6) in the ring.
    EXPECT_EQ(video.pixel(20, 20), GREEN);
    EXPECT_EQ(video.pixel(14, 20), RED);

    video.fill(GREEN);
    sprite.drawRotated(20, 20, 90);
    EXPECT_EQ(video.pixel(20, 20), GREEN);
    // The upper ring covers rows 14 and 15, so row 17 keeps one row of distance from where
    // smoothing mixes the colours.
    EXPECT_EQ(video.pixel(20, 17), GREEN);
}

TEST_F(SpriteTest, RotatedKeyedFrameHasNoRimOfTheKeyColour)
{
    // A red disc on magenta: any smoothing that mixes the key into the edge
    // shows as pixels with more blue than a red-on-green blend can have.
    writeBmp("disc.bmp", 16, 16, [](int x, int y) {
        // Distance from the centre, squared to stay in whole numbers: inside a radius of 6 the
        // picture is red, which makes a disc of about 113 pixels.
        const int dx = x - 8;
        const int dy = y - 8;
        return dx * dx + dy * dy < 36 ? RED : MAGENTA;
    });
    loadSet({"255 0 255 -1 100 disc.bmp"});
    ASSERT_TRUE(sprite.init(&base, nullptr));
    video.fill(GREEN);

    sprite.drawRotated(32, 24, 30);

    int redPixels = 0;
    // The scanned 30 x 30 area holds the turned picture: a 16 pixel square at 30 degrees needs
    // about 22 each way.
    for (int y = 10; y < 40; ++y) {
        for (int x = 18; x < 48; ++x) {
            const Rgb colour = video.pixel(x, y);
            // Neither red nor green has any blue, while the key has 255, so even a small share of
            // the key in an edge pixel goes over the limit.
            EXPECT_LT(colour.b, 16) << "key colour bled in at (" << x << ", " << y << "): " << colour;
            redPixels += colour.r > 128 ? 1 : 0;
        }
    }
    // The blue check would also pass on an empty screen. More than 60 of the roughly 113 disc
    // pixels must be mainly red, which leaves room for a blended edge.
    EXPECT_GT(redPixels, 60);
}

TEST_F(SpriteTest, RotatedTranslucentKeyedFrameStaysTranslucent)
{
    writeBmp("block.bmp", 12, 12, [](int x, int) { return x < 6 ? RED : MAGENTA; });
    loadSet({"255 0 255 128 100 block.bmp"});
    ASSERT_TRUE(sprite.init(&base, nullptr));
    video.fill(BLACK);

    // Angle 0 still takes the rotating path, and no turning blurs the colours, so key and alpha
    // can be checked together.
    sprite.drawRotated(32, 24, 0);

    // The red half lands on columns 26 to 31 and blends to about 100 on black; the keyed half,
    // from 32, must leave the screen alone.
    EXPECT_TRUE(isNear(video.pixel(29, 24), Rgb{100, 0, 0}, 4)) << video.pixel(29, 24);
    EXPECT_EQ(video.pixel(35, 24), BLACK);
}

TEST_F(SpriteTest, PositiveAngleTurnsCounterClockwise)
{
    writeBmp("halves.bmp", 20, 20, [](int x, int) { return x < 10 ? RED : BLUE; });
    loadSet({"-1 -1 -1 -1 100 halves.bmp"});
    ASSERT_TRUE(sprite.init(&base, nullptr));

    sprite.drawRotated(32, 24, 90);

    // A quarter turn to the left brings the right (blue) half to the top.
    EXPECT_TRUE(isNear(video.pixel(32, 18), BLUE, 8)) << video.pixel(32, 18);
    EXPECT_TRUE(isNear(video.pixel(32, 30), RED, 8)) << video.pixel(32, 30);
    EXPECT_FALSE(sprite.isErased());
}

TEST_F(SpriteTest, SizeIsTheRotatedBoundingBoxAfterARotatedDraw)
{
    writeBmp("wide.bmp", 40, 20, RED);
    loadSet({"-1 -1 -1 -1 100 wide.bmp"});
    ASSERT_TRUE(sprite.init(&base, nullptr));
    // Before any rotated draw the size is that of the frame's own picture.
    EXPECT_EQ(sprite.getWidth(), 40);
    EXPECT_EQ(sprite.getHeight(), 20);

    sprite.drawRotated(32, 24, 90);
    // A quarter turn swaps width and height. The tolerance covers the extra pixels that rotating
    // may add at the edges.
    EXPECT_NEAR(sprite.getWidth(), 20, 2);
    EXPECT_NEAR(sprite.getHeight(), 40, 2);

    sprite.drawRotated(32, 24, 45);
    // 60 / sqrt(2) = 42.4 either way.
    EXPECT_NEAR(sprite.getWidth(), 42, 2);
    EXPECT_NEAR(sprite.getHeight(), 42, 2);

    // A plain draw does not bring the old size back: the width stays that of the last rotated
    // copy.
    sprite.draw(32, 24);
    EXPECT_NEAR(sprite.getWidth(), 42, 2);
}

TEST_F(SpriteTest, RotatedCopyIsReusedUntilAngleOrFrameChanges)
{
    writeBmp("red.bmp", 10, 10, RED);
    writeBmp("green.bmp", 10, 10, GREEN);
    loadSet({"-1 -1 -1 -1 100 red.bmp", "-1 -1 -1 -1 100 green.bmp"});
    ASSERT_TRUE(sprite.init(&base, nullptr));
    // This points to frame 1 for the whole test, so the repainting never touches frame 2.
    SDL_Surface* frame = base.getImage(1);
    // Repainting the frame behind the sprite's back shows whether a draw rotated it afresh.
    const auto drawnAfterRepaint = [&](const Rgb& paint, int angle) {
        fillSurface(frame, paint);
        video.fill(BLACK);
        sprite.drawRotated(32, 24, angle);
        return video.pixel(32, 24);
    };

    // The first call makes the copy from a red frame. The second finds the same angle and shows
    // that copy, although the frame is blue by now. At 46 degrees a new copy picks up the blue,
    // and the fourth call reuses it over a red frame.
    EXPECT_EQ(drawnAfterRepaint(RED, 45), RED);
    EXPECT_EQ(drawnAfterRepaint(BLUE, 45), RED);
    EXPECT_EQ(drawnAfterRepaint(BLUE, 46), BLUE);
    EXPECT_EQ(drawnAfterRepaint(RED, 46), BLUE);
    // The alpha is set on the copy at each draw, so a new alpha needs no new copy.
    sprite.setAlpha(0);
    EXPECT_EQ(drawnAfterRepaint(RED, 46), BLACK);
    sprite.setAlpha(255);
    // Blue again, while the frame itself is red: the copy outlived both changes of alpha.
    EXPECT_EQ(drawnAfterRepaint(RED, 46), BLUE);
    sprite.setFrame(2);
    // Same angle but another frame, so the copy is made anew from the untouched green picture.
    EXPECT_EQ(drawnAfterRepaint(RED, 46), GREEN);
}

TEST_F(SpriteTest, FrameWithoutAnImageDrawsNothing)
{
    writeBmp("red.bmp", 10, 10, RED);
    // No gone.bmp is written. The set still loads and keeps the frame's place, so frame 2 does not
    // move up to 1.
    loadSet({"-1 -1 -1 -1 100 gone.bmp", "-1 -1 -1 -1 100 red.bmp"});
    ASSERT_TRUE(sprite.init(&base, nullptr));
    video.fill(WHITE);

    sprite.draw(20, 20);
    sprite.drawPart(20, 20, 0, 0, -1, -1);
    sprite.drawRotated(20, 20, 30);

    EXPECT_TRUE(sprite.isErased());
    EXPECT_EQ(sprite.getWidth(), 0);
    EXPECT_EQ(video.pixel(20, 20), WHITE);
}

TEST_F(SpriteTest, FrameOutsideTheSetDrawsNothingAndIsReportedByTheSet)
{
    loadTimedSet(2);
    ASSERT_TRUE(sprite.init(&base, nullptr));
    video.fill(WHITE);
    // The number is taken as given. Had it been brought down to 2, the draw would have painted
    // red.
    sprite.setFrame(9);

    sprite.draw(20, 20);

    EXPECT_TRUE(sprite.isErased());
    EXPECT_EQ(video.pixel(20, 20), WHITE);
    // One message for setting and drawing together.
    EXPECT_EQ(scratch.logMessages(),
              std::vector<std::string>{"ERROR: Index out of range. Index = 9 Frame range: 1-2."});
}

TEST_F(SpriteTest, BindingAnotherSetDropsTheRotatedCopyOfTheOld)
{
    writeBmp("red.bmp", 10, 10, RED);
    writeBmp("blue.bmp", 10, 10, BLUE);
    loadSet({"-1 -1 -1 -1 100 red.bmp"});
    // Written by hand because loadSet fills the fixture's own set, and this test needs two at
    // once.
    scratch.write("Other.dat", "1\n-1 -1 -1 -1 100 blue.bmp\n");
    SpriteBase other;
    ASSERT_TRUE(other.load("Other.dat", video.getScreen()));
    ASSERT_TRUE(sprite.init(&base, nullptr));
    sprite.drawRotated(32, 24, 45);

    ASSERT_TRUE(sprite.init(&other, nullptr));
    video.fill(BLACK);
    // Frame number and angle are the same as before, so nothing but the new binding tells the
    // sprite that its copy is out of date.
    sprite.drawRotated(32, 24, 45);

    EXPECT_EQ(video.pixel(32, 24), BLUE);
}

} // namespace
