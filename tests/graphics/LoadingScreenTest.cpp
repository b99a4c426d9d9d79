// The loading screen's progress bar, its text and picture, and a missing picture.
#include "graphics/LoadingScreen.h"

#include <gtest/gtest.h>

#include "menus/MenuTestKit.h"
#include "support/ScratchDir.h"

using testsupport::Rgb;

namespace {

// Blue is the bar with its border and filled part, black the part still to be filled. Black is
// also what the screen shows before anything is drawn, so tests that must tell the two apart fill
// it with red first.
constexpr Rgb BLUE{0, 150, 200};
constexpr Rgb BLACK{0, 0, 0};
constexpr Rgb RED{200, 0, 0};

} // namespace

TEST(LoadingScreen, EmptyBarAtZeroPercent)
{
    testsupport::ScratchDir scratch;
    menutest::MenuScreen screen;
    LoadingScreen loading;
    loading.init(screen.get());
    loading.showProgress(0);

    // The black part is 968 pixels wide from x 28 and 34 high from y 706, inside a
    // blue bar of 974 x 40 from (25, 703).
    EXPECT_EQ(screen.pixel(25, 703), BLUE);
    // The bar's last pixel: 25 + 974 - 1 = 998 and 703 + 40 - 1 = 742.
    EXPECT_EQ(screen.pixel(998, 742), BLUE);
    EXPECT_EQ(screen.pixel(27, 706), BLUE);
    EXPECT_EQ(screen.pixel(28, 706), BLACK);
    EXPECT_EQ(screen.pixel(995, 739), BLACK);
    // The black part ends before 28 + 968 = 996, which leaves a blue border of three pixels on
    // every side: columns 25 to 27 and 996 to 998, rows 703 to 705 and 740 to 742.
    EXPECT_EQ(screen.pixel(996, 720), BLUE);
    EXPECT_EQ(screen.pixel(500, 705), BLUE);
    EXPECT_EQ(screen.pixel(500, 740), BLUE);
    EXPECT_EQ(screen.pixel(24, 720), BLACK);
    EXPECT_EQ(screen.pixel(999, 720), BLACK);

    // The geometry is static and takes the screen size, so it can be checked without a surface and
    // must agree with the pixels above.
    const SDL_Rect unfilled = LoadingScreen::unfilledRect(1024, 768, 0);
    EXPECT_EQ(unfilled.x, 28);
    EXPECT_EQ(unfilled.y, 706);
    EXPECT_EQ(unfilled.w, 968);
    EXPECT_EQ(unfilled.h, 34);
}

TEST(LoadingScreen, FullBarAtOneHundredPercentAndHalfwayInBetween)
{
    testsupport::ScratchDir scratch;
    menutest::MenuScreen screen;
    LoadingScreen loading;
    loading.init(screen.get());
    loading.showProgress(100);
    EXPECT_EQ(LoadingScreen::unfilledRect(1024, 768, 100).w, 0);
    // First, middle and last column of the inner part, which has no black left.
    for (int x : {28, 500, 995}) {
        EXPECT_EQ(screen.pixel(x, 720), BLUE) << x;
    }
    // Going back from 100 must paint black again over what was blue. Half of 968 is 484, so the
    // edge lies near x 512, well away from both sampled columns.
    loading.showProgress(50);
    EXPECT_EQ(screen.pixel(100, 720), BLUE);
    EXPECT_EQ(screen.pixel(900, 720), BLACK);
}

TEST(LoadingScreen, BarFollowsTheScreenSize)
{
    testsupport::ScratchDir scratch;
    // The bar keeps 25 pixels free at each side and starts 65 above the bottom: 800 - 50 = 750
    // wide from y 600 - 65 = 535, just as 1024 x 768 gives 974 and 703.
    menutest::MenuScreen screen(800, 600);
    LoadingScreen loading;
    loading.init(screen.get());
    loading.showProgress(30);
    // Row 535 is the bar's top border row, blue across its whole width whatever the percentage.
    EXPECT_EQ(screen.pixel(24, 535), BLACK);
    EXPECT_EQ(screen.pixel(25, 535), BLUE);
    EXPECT_EQ(screen.pixel(774, 535), BLUE);
    EXPECT_EQ(screen.pixel(775, 535), BLACK);
    EXPECT_EQ(screen.pixel(400, 534), BLACK);
    const SDL_Rect bar = LoadingScreen::barRect(800, 600);
    EXPECT_EQ(bar.x, 25);
    EXPECT_EQ(bar.y, 535);
    EXPECT_EQ(bar.w, 750);
    EXPECT_EQ(bar.h, 40);
}

TEST(LoadingScreen, PercentOutsideTheRangeStaysInsideTheBar)
{
    testsupport::ScratchDir scratch;
    menutest::MenuScreen screen;
    LoadingScreen loading;
    loading.init(screen.get());
    // Red shows up any pixel the bar should have left alone; columns 20 and 1000 lie just outside
    // its 25 to 998.
    testsupport::fillSurface(screen.get(), RED);
    // Below zero looks like 0 percent, and above one hundred looks like 100.
    loading.showProgress(-50);
    EXPECT_EQ(screen.pixel(20, 720), RED);
    EXPECT_EQ(screen.pixel(28, 720), BLACK);
    loading.showProgress(250);
    EXPECT_EQ(screen.pixel(28, 720), BLUE);
    EXPECT_EQ(screen.pixel(1000, 720), RED);
}

TEST(LoadingScreen, MissingPictureIsLoggedAndTextAndBarStillShow)
{
    testsupport::ScratchDir scratch;
    const bool hasFonts = menutest::installFonts();
    menutest::MenuScreen screen;
    LoadingScreen loading;
    loading.init(screen.get());
    loading.showProgress(20);

    const auto messages = scratch.logMessages();
    // Stops here on an empty log, since front() needs an element. Later messages are left open.
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.front(), "ERROR: Attempting to load Data/Menu/Loading/LoadingMenu.dat was unsuccessful.");
    EXPECT_EQ(screen.pixel(25, 703), BLUE);
    if (hasFonts) {
        // The searched rows end at 700, above the bar at 703, so what is lit can be nothing but
        // the text.
        const menutest::Extent text = menutest::litExtent(screen, 0, 560, 1023, 700);
        ASSERT_FALSE(text.isEmpty());
        EXPECT_NEAR(text.left, 25, 8);
        EXPECT_GE(text.top, 618);
    }
}

TEST(LoadingScreen, PictureIsCentredAndShowLoadingDrawsOverTheScreen)
{
    testsupport::ScratchDir scratch;
    // A face that fails to open is logged too; this log must stay empty.
    menutest::installFonts();
    menutest::MenuScreen screen;
    // A 100 x 60 picture centred on 1024 x 768 has its corner at (462, 354) and its last pixel at
    // (561, 413).
    menutest::writeAnimation("Data/Menu/Loading/LoadingMenu.dat", 1, {{1, 100, 60, Rgb{0, 200, 0}}});
    LoadingScreen loading;
    loading.init(screen.get());
    testsupport::fillSurface(screen.get(), RED);
    loading.showLoading();
    EXPECT_EQ(screen.pixel(462, 354), (Rgb{0, 200, 0}));
    EXPECT_EQ(screen.pixel(561, 413), (Rgb{0, 200, 0}));
    EXPECT_EQ(screen.pixel(461, 354), RED);
    EXPECT_EQ(screen.pixel(562, 413), RED);
    // No bar without progress, and nothing cleared.
    EXPECT_EQ(screen.pixel(500, 720), RED);
    EXPECT_TRUE(scratch.logMessages().empty());
}
