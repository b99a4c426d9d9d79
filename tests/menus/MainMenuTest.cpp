// The main menu: intro, entries, highlight, choices and the looping band.
#include "menus/MainMenu.h"

#include <gtest/gtest.h>

#include <cmath>

#include "graphics/Sprite.h"
#include "menus/MenuTestKit.h"
#include "menus/ScreenState.h"
#include "support/ScratchDir.h"

namespace {

// Tests the main menu from the first moment of its intro to the choice of an entry. The fixture
// runs no update after loading, so a test meets the intro at its start and either plays it through
// with timed updates or cuts it short with a key. After that, Up and Down move a selection counted
// from 1, and a confirm key turns it into the next screen's state. The last test scrolls the
// background band, made of two copies that take turns filling the window.
constexpr int BAND_A = 0;
constexpr int BAND_B = 1;
constexpr int TITLE_BACK = 2;
constexpr int TITLE = 3;
constexpr int FIRST_ENTRY = 4;

class MainMenuTest : public testing::Test {
protected:
    void SetUp() override
    {
        menu.load(screen.get());
        menu.setState(SCREEN_MAIN_MENU);
    }

    // The key press is spent on ending the intro. A failed ASSERT here returns only from this
    // helper, so the calling test would still run on.
    void endIntro()
    {
        menutest::tap(menu, SDLK_RETURN);
        ASSERT_FALSE(menu.isIntroRunning());
    }

    int alphaOf(int entry) const { return menu.getSpriteEntry(entry).sprite->getAlpha(); }
    int frameOf(int entry) const { return menu.getSpriteEntry(entry).sprite->getFrame(); }

    testsupport::ScratchDir scratch;
    menutest::MenuScreen screen;
    MainMenu menu;
};

} // namespace

TEST_F(MainMenuTest, EntriesAreSpacedOverTheScreenHeight)
{
    // Neighbouring entries are 93 pixels apart: 268 + 93 = 361, and so on to 640.
    const float expected[] = {268.0f, 361.0f, 454.0f, 547.0f, 640.0f};
    for (int entry = 0; entry < MainMenu::ENTRY_COUNT; ++entry) {
        EXPECT_EQ(menu.getSpriteEntry(FIRST_ENTRY + entry).y, expected[entry]);
        EXPECT_EQ(menu.getSpriteEntry(FIRST_ENTRY + entry).x, 512.0f);
    }
    EXPECT_EQ(MainMenu::getVersion(), "1.2.3");
    EXPECT_EQ(menu.getTextEntry(0).text, "Version: 1.2.3");
}

TEST_F(MainMenuTest, IntroHidesEntriesAndLabelsUntilItEnds)
{
    // 100 turns of 16 ms make 1600 ms, a point where the intro is still running and the title is
    // still below its final place and partly faded in.
    for (int turn = 0; turn < 100; ++turn) {
        menu.update(16.0f);
    }
    ASSERT_TRUE(menu.isIntroRunning());
    EXPECT_EQ(alphaOf(FIRST_ENTRY), 0);
    EXPECT_FALSE(menu.getTextEntry(0).visible);
    EXPECT_GT(menu.getSpriteEntry(TITLE).y, 120.0f);
    EXPECT_GT(alphaOf(TITLE), 0);
    EXPECT_LT(alphaOf(TITLE), 255);

    // Up and down do nothing while it plays.
    menutest::tap(menu, SDLK_DOWN);
    // The selection counts from 1, so an ignored Down leaves it on the first entry.
    EXPECT_EQ(menu.getSelection(), 1);

    // The cap of 200 turns makes an intro that never ends fail the check below instead of hanging
    // the test.
    for (int turn = 0; turn < 200 && menu.isIntroRunning(); ++turn) {
        menu.update(16.0f);
    }
    EXPECT_FALSE(menu.isIntroRunning());
    EXPECT_EQ(menu.getSpriteEntry(TITLE).y, 120.0f);
    EXPECT_EQ(menu.getSpriteEntry(TITLE_BACK).y, 120.0f);
    EXPECT_EQ(menu.getSpriteEntry(BAND_A).y, 116.0f);
    EXPECT_EQ(alphaOf(TITLE), 255);
    EXPECT_EQ(alphaOf(FIRST_ENTRY + 4), 255);
    EXPECT_TRUE(menu.getTextEntry(0).visible);
    EXPECT_TRUE(menu.getTextEntry(1).visible);
    EXPECT_EQ(menu.getState(), SCREEN_MAIN_MENU);
}

TEST_F(MainMenuTest, EscapeFirstEndsTheIntroThenQuits)
{
    // The tap spans two updates, and the state must survive both: one Escape press may end the
    // intro but not quit as well.
    menutest::tap(menu, SDLK_ESCAPE);
    EXPECT_FALSE(menu.isIntroRunning());
    EXPECT_EQ(menu.getState(), SCREEN_MAIN_MENU);
    EXPECT_TRUE(menu.getTextEntry(1).visible);

    menutest::tap(menu, SDLK_m);
    EXPECT_EQ(menu.getState(), SCREEN_MAIN_MENU);
    menutest::tap(menu, SDLK_ESCAPE);
    EXPECT_EQ(menu.getState(), SCREEN_QUIT);
}

TEST_F(MainMenuTest, HighlightWrapsAroundTheFiveEntries)
{
    endIntro();
    // Each entry has a plain and a lit frame side by side: entry n, counted from 0, uses 3 + 2n
    // and 4 + 2n. The last entry lit is therefore 4 + 8 = 12.
    EXPECT_EQ(frameOf(FIRST_ENTRY), 4);
    menutest::tap(menu, SDLK_UP);
    EXPECT_EQ(menu.getSelection(), 5);
    EXPECT_EQ(frameOf(FIRST_ENTRY), 3);
    EXPECT_EQ(frameOf(FIRST_ENTRY + 4), 12);
    menutest::tap(menu, SDLK_DOWN);
    EXPECT_EQ(menu.getSelection(), 1);
    menutest::tapEach(menu, {SDLK_DOWN, SDLK_DOWN});
    EXPECT_EQ(menu.getSelection(), 3);
    EXPECT_EQ(frameOf(FIRST_ENTRY + 2), 8);
    EXPECT_EQ(frameOf(FIRST_ENTRY + 1), 5);
}

TEST_F(MainMenuTest, ConfirmOpensTheHighlightedEntry)
{
    const int expected[] = {SCREEN_SHIP_SELECT, SCREEN_INSTRUCTIONS, SCREEN_OPTIONS, SCREEN_CREDITS, SCREEN_QUIT};
    endIntro();
    for (int entry = 1; entry <= 5; ++entry) {
        SCOPED_TRACE(entry);
        menu.setState(SCREEN_MAIN_MENU);
        // Even entries are confirmed with Return and odd ones with comma, so both keys are
        // covered.
        menutest::tap(menu, entry % 2 == 0 ? SDLK_RETURN : SDLK_COMMA);
        EXPECT_EQ(menu.getState(), expected[entry - 1]);
        // The selection has to move even though the state now names another screen; the next pass
        // relies on it to reach the following entry.
        menutest::tap(menu, SDLK_DOWN);
    }
}

TEST_F(MainMenuTest, CloseRequestQuitsEvenDuringTheIntro)
{
    menutest::requestClose();
    menu.update(16.0f);
    EXPECT_EQ(menu.getState(), SCREEN_QUIT);
}

TEST_F(MainMenuTest, BandLoopsWithOneCopyAlwaysInTheWindow)
{
    bool sawBothCopies = false;
    bool sawOnlyB = false;
    // 50 pixels a turn, which divides every distance of the scroll: several full
    // passes of both copies, with the intro at the start.
    for (int turn = 0; turn < 400; ++turn) {
        menu.update(500.0f);
        // Turns of the intro are skipped. Should it never end, the two flags stay false and the
        // checks after the loop fail.
        if (menu.isIntroRunning()) {
            continue;
        }
        const BaseMenu::SpriteEntry& a = menu.getSpriteEntry(BAND_A);
        const BaseMenu::SpriteEntry& b = menu.getSpriteEntry(BAND_B);
        const bool aShown = alphaOf(BAND_A) == 255;
        const bool bShown = alphaOf(BAND_B) == 255;
        ASSERT_TRUE(aShown || bShown) << "turn " << turn;
        EXPECT_EQ(a.width, 966.0f);
        EXPECT_EQ(b.width, 966.0f);
        if (aShown && bShown) {
            // Either copy may be the one in front, hence the absolute difference.
            sawBothCopies = true;
            // The copy that entered runs 2950 pixels behind the one leaving.
            EXPECT_EQ(std::fabs(a.srcX - b.srcX), 2950.0f) << "turn " << turn;
        }
        // Seeing B alone proves that the window was really handed over from one copy to the other.
        sawOnlyB = sawOnlyB || (bShown && !aShown);
        for (const BaseMenu::SpriteEntry* band : {&a, &b}) {
            EXPECT_GE(band->srcX, -750.0f);
            EXPECT_LT(band->srcX, 3000.0f);
        }
    }
    EXPECT_TRUE(sawBothCopies);
    EXPECT_TRUE(sawOnlyB);
}
