// The staging screen: the hand-over of both ships and the sector, and its keys.
#include "menus/StagingMenu.h"

#include <gtest/gtest.h>

#include "graphics/Sprite.h"
#include "menus/MenuTestKit.h"
#include "menus/ScreenState.h"
#include "support/ScratchDir.h"

namespace {

// Feeds ships and levels into the staging menu and reads the result back as sprite frames, text
// entries and, where a font is available, lit pixels on the screen. Sprite entries and text
// entries are numbered separately, so SECTOR and LEVEL_NAME can both be 3. Keys and close requests
// are checked through the state the menu ends up in.
constexpr int LEFT_SHIP = 1;
constexpr int RIGHT_SHIP = 2;
constexpr int SECTOR = 3;
constexpr int LEFT_NAME = 0;
constexpr int RIGHT_NAME = 1;
constexpr int LEVEL_NAME = 3;

class StagingMenuTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The result is kept so that the pixel test can skip itself when no font was found; the
        // other tests compare strings and frames and run either way.
        hasFonts = menutest::installFonts();
        menu.load(screen.get());
        menu.setState(SCREEN_STAGING);
    }

    int frameOf(int entry) const { return menu.getSpriteEntry(entry).sprite->getFrame(); }

    testsupport::ScratchDir scratch;
    bool hasFonts = false;
    menutest::MenuScreen screen;
    StagingMenu menu;
};

} // namespace

TEST_F(StagingMenuTest, PlayerTwoIsOnTheLeftAndPlayerOneOnTheRight)
{
    // Both sides show frame 8 until setShip is called, the same frame the table below gives for
    // ship 9.
    EXPECT_EQ(frameOf(LEFT_SHIP), 8);
    EXPECT_EQ(frameOf(RIGHT_SHIP), 8);
    menu.setShip(2, 1);
    menu.setShip(0, 2);
    EXPECT_EQ(menu.getTextEntry(LEFT_NAME).text, "Blade");
    EXPECT_EQ(frameOf(LEFT_SHIP), 18);
    EXPECT_EQ(menu.getTextEntry(RIGHT_NAME).text, "Hunter Killer");
    EXPECT_EQ(frameOf(RIGHT_SHIP), 12);
    // Both ships stand 340 px from the centre line: 512 - 340 = 172 and 512 + 340 = 852.
    EXPECT_EQ(menu.getSpriteEntry(LEFT_SHIP).x, 172.0f);
    EXPECT_EQ(menu.getSpriteEntry(RIGHT_SHIP).x, 852.0f);
    EXPECT_EQ(menu.getSpriteEntry(RIGHT_SHIP).y, 335.0f);

    // Indexed by ship number. The order is irregular, but frames 8 to 19 each occur once, so no
    // two ships share a picture.
    const int frames[] = {18, 10, 12, 15, 11, 19, 16, 9, 13, 8, 17, 14};
    for (int ship = 0; ship < 12; ++ship) {
        menu.setShip(ship, 1);
        EXPECT_EQ(frameOf(RIGHT_SHIP), frames[ship]) << ship;
    }
}

TEST_F(StagingMenuTest, SectorNameAndPictureFollowTheLevel)
{
    const char* names[] = {"Gaea Asteroid Belt", "Caltar Dimensional Rift", "Junkyard 001G34",
                           "Loren Galaxy",       "Northern Edge",           "Sector X1-AV8"};
    for (int level = 0; level < 6; ++level) {
        menu.setLevel(level);
        EXPECT_EQ(menu.getTextEntry(LEVEL_NAME).text, names[level]);
        EXPECT_EQ(frameOf(SECTOR), level + 2);
    }
    EXPECT_EQ(menu.getSpriteEntry(SECTOR).x, 509.0f);
    EXPECT_EQ(menu.getSpriteEntry(SECTOR).y, 307.0f);
}

TEST_F(StagingMenuTest, NamesAreRecentredWhenTheyChange)
{
    if (!hasFonts) {
        GTEST_SKIP() << "no TrueType face to draw with";
    }
    // The lit pixels of a name row lie evenly around its centre line.
    auto rowCentre = [&](int top, int left, int right) {
        // Without clearing, pixels of the previous, perhaps longer, name would widen the measured
        // extent.
        menu.clear();
        menu.draw();
        const menutest::Extent lit = menutest::litExtent(screen, left, top, right, top + 20);
        // An ASSERT cannot be used here because it needs a function returning void, and this
        // lambda returns the centre.
        EXPECT_FALSE(lit.isEmpty());
        return (lit.left + lit.right) / 2.0;
    };
    // A short name is followed by a much longer one, so an offset left over from the first would
    // put the second off centre.
    for (int level : {3, 1}) {
        menu.setLevel(level);
        EXPECT_NEAR(rowCentre(624, 0, 1023), 512.0, 3.0) << level;
    }
    for (int ship : {8, 2}) {
        menu.setShip(ship, 2);
        menu.setShip(ship, 1);
        EXPECT_NEAR(rowCentre(84, 0, 511), 167.0, 3.0) << ship;
        EXPECT_NEAR(rowCentre(84, 512, 1023), 852.0, 3.0) << ship;
    }
}

TEST_F(StagingMenuTest, ConfirmStartsTheMatchBackReturnsCloseQuits)
{
    menutest::tap(menu, SDLK_RETURN);
    EXPECT_EQ(menu.getState(), SCREEN_START_MATCH);
    menu.setState(SCREEN_STAGING);
    menutest::tap(menu, SDLK_m);
    EXPECT_EQ(menu.getState(), SCREEN_LEVEL_SELECT);
    menu.setState(SCREEN_STAGING);
    menutest::tap(menu, SDLK_UP);
    EXPECT_EQ(menu.getState(), SCREEN_STAGING);
    // The ignored key left the menu in SCREEN_STAGING, so no reset is needed before this tap.
    menutest::tap(menu, SDLK_COMMA);
    EXPECT_EQ(menu.getState(), SCREEN_START_MATCH);
    // The state is still SCREEN_START_MATCH here, so this also shows that closing overrides a
    // choice already made.
    menutest::requestClose();
    menu.update(menutest::FRAME_MS);
    EXPECT_EQ(menu.getState(), SCREEN_QUIT);
}
