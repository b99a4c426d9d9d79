/*
 * Checks the countdown animation in two ways: by the pose it reports for a given time left, and by
 * the pixels it puts on the screen. The fixture first writes a five-frame animation file with its
 * pictures and only then calls init, so the files are there to be loaded. Tests move time on with
 * update, whose steps add up from 2500 ms left, and then read the getters or redraw and probe
 * single pixels. The pictures are simple shapes, so that a probe tells which piece lit it.
 */
#include "graphics/Countdown.h"

#include <gtest/gtest.h>

#include "support/ScratchDir.h"
#include "support/VideoFixture.h"

namespace {

using testsupport::Rgb;

constexpr Rgb BLACK{0, 0, 0};
constexpr Rgb RED{255, 0, 0};
constexpr Rgb GREEN{0, 255, 0};
constexpr Rgb WHITE{255, 255, 255};
constexpr int SCREEN_W = 600;
constexpr int SCREEN_H = 120;
constexpr int CX = SCREEN_W / 2;
constexpr int CY = SCREEN_H / 2;

// Frame 1: a red side piece; 2: a green final piece; 3: a white bar pointing right
// from the centre on black, black keyed out; 4 and 5: wholly keyed out.
void
writeCountdownFiles()
{
    const std::string folder = "Data/Other/Countdown/";
    testsupport::writeBmp(folder + "side.bmp", 20, 20, RED);
    testsupport::writeBmp(folder + "final.bmp", 10, 10, GREEN);
    // The bar fills x 20 to 39 and y 18 to 21 of a 40x40 picture, so it reaches only rightwards
    // from the centre. A quarter turn to the left therefore leaves it wholly above the centre.
    testsupport::writeBmp(folder + "bar.bmp", 40, 40,
                          [](int x, int y) { return x >= 20 && y >= 18 && y <= 21 ? WHITE : BLACK; });
    testsupport::writeBmp(folder + "empty.bmp", 40, 40, BLACK);
    // The first line is the frame count. Each record then starts with the key colour, -1 for none,
    // and the alpha, with the picture name last. The stream is a temporary, so the file is closed
    // at the end of this statement, before init runs.
    std::ofstream(folder + "Countdown.dat") << "5\n"
                                            << "-1 -1 -1 -1 100 " << folder << "side.bmp\n"
                                            << "-1 -1 -1 -1 100 " << folder << "final.bmp\n"
                                            << "0 0 0 -1 100 " << folder << "bar.bmp\n"
                                            << "0 0 0 -1 100 " << folder << "empty.bmp\n"
                                            << "0 0 0 -1 100 " << folder << "empty.bmp\n";
}

class CountdownTest : public testing::Test {
protected:
    void SetUp() override
    {
        writeCountdownFiles();
        countdown.init(video.getScreen(), nullptr);
    }

    // Erases the last picture (to black, there is no background) and draws anew.
    void redraw()
    {
        countdown.erase();
        countdown.draw(CX, CY);
    }

    bool lit(int x, int y) const { return video.pixel(x, y) != BLACK; }

    testsupport::ScratchDir dir;
    testsupport::VideoFixture video{SCREEN_W, SCREEN_H};
    Countdown countdown;
};

struct Pose {
    float elapsedMs;
    float slide;
    float turn1;
    float turn2;
    float turn3;
    int alpha;
    bool finalShown;
};

} // namespace

// The rows fit a slide of 140 * (left - 500) / 2000: with 1750 ms left that is 140 * 0.625 = 87.5,
// and with 500 left it is 0. The alpha fades over the last 500 ms, so 250 left gives 190 * 250 /
// 500 = 95.
TEST_F(CountdownTest, PosesFollowTheTimeLeft)
{
    // Time left: 2500, 1750, exactly 500, 250.
    const Pose poses[] = {
        {0.0f, 140.0f, 0.0f, 90.0f, 0.0f, 190, false},
        {750.0f, 87.5f, 90.0f, 22.5f, 45.0f, 190, false},
        {2000.0f, 0.0f, 90.0f, 0.0f, 90.0f, 190, false},
        {2250.0f, 0.0f, 90.0f, 0.0f, 90.0f, 95, true},
    };
    for (const Pose& pose : poses) {
        // Updates add up, so each row needs its own countdown: 750 and then 2000 on a single one
        // would reach 2750 ms.
        Countdown fresh;
        fresh.init(video.getScreen(), nullptr);
        fresh.update(pose.elapsedMs);
        SCOPED_TRACE(2500.0f - pose.elapsedMs);
        EXPECT_FLOAT_EQ(fresh.getSlide(), pose.slide);
        EXPECT_FLOAT_EQ(fresh.getTurn1(), pose.turn1);
        EXPECT_FLOAT_EQ(fresh.getTurn2(), pose.turn2);
        EXPECT_FLOAT_EQ(fresh.getTurn3(), pose.turn3);
        EXPECT_EQ(fresh.isFinalPieceShown(), pose.finalShown);
        for (int i = 0; i < Countdown::PIECE_COUNT; ++i) {
            EXPECT_EQ(fresh.getPiece(i).getAlpha(), pose.alpha) << "piece " << i + 1;
        }
    }
}

TEST_F(CountdownTest, StartsInItsOpeningPoseBeforeAnyUpdate)
{
    EXPECT_FLOAT_EQ(countdown.getRemaining(), 2500.0f);
    EXPECT_FLOAT_EQ(countdown.getSlide(), 140.0f);
    EXPECT_FLOAT_EQ(countdown.getTurn2(), 90.0f);
}

TEST_F(CountdownTest, KeepsItsEndPoseOnceTimeRunsOut)
{
    countdown.update(2600.0f);
    // The time left runs on below zero, 2500 - 2600 = -100, while the slide and the turns stop at
    // their end values.
    EXPECT_FLOAT_EQ(countdown.getRemaining(), -100.0f);
    EXPECT_FLOAT_EQ(countdown.getSlide(), 0.0f);
    EXPECT_FLOAT_EQ(countdown.getTurn1(), 90.0f);
    EXPECT_FLOAT_EQ(countdown.getTurn2(), 0.0f);
    EXPECT_FLOAT_EQ(countdown.getTurn3(), 90.0f);
    // A negative override hands the sprites back to the frames' own alpha.
    EXPECT_LT(countdown.getPiece(0).getAlpha(), 0);
}

TEST_F(CountdownTest, SidePiecesCloseInAndTheFinalPieceShowsInTheLastHalfSecond)
{
    redraw();
    // With the centre at x = 300, the probes fall at 300 - 140 - 82 = 78 and 300 + 140 + 80 = 520.
    // Once the slide is 0, the same pieces are looked for at 218 and 380.
    EXPECT_TRUE(lit(CX - 140 - 82, CY)) << "left piece starts 140 px out";
    EXPECT_TRUE(lit(CX + 140 + 80, CY)) << "right piece starts 140 px out";
    EXPECT_FALSE(lit(CX - 82, CY));
    EXPECT_TRUE(lit(CX + 15, CY)) << "first turning piece starts unturned";
    EXPECT_FALSE(lit(CX, CY - 15));
    // This point lies within the 10x10 final piece but left of the unturned bar and below the
    // turned one, so only the final piece can light it.
    EXPECT_FALSE(lit(CX - 3, CY + 3)) << "final piece hidden";

    countdown.update(2000.0f);
    redraw();
    EXPECT_TRUE(lit(CX - 82, CY));
    EXPECT_TRUE(lit(CX + 80, CY));
    EXPECT_FALSE(lit(CX - 140 - 82, CY)) << "the old place was erased";
    EXPECT_TRUE(lit(CX, CY - 15)) << "first turning piece turned a quarter left";
    EXPECT_FALSE(lit(CX + 15, CY));
    EXPECT_FALSE(lit(CX - 3, CY + 3)) << "final piece still hidden with 500 ms left";

    // Exactly 500 ms left does not yet show the final piece; this single millisecond brings it to
    // 499.
    countdown.update(1.0f);
    redraw();
    EXPECT_TRUE(lit(CX - 3, CY + 3)) << "final piece shown below 500 ms";
}
