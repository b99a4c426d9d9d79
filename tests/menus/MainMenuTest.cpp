// The main menu: intro, entries, highlight, choices, the notice line and the looping band.
#include "menus/MainMenu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "content/FrameRange.h"
#include "content/frames/MainMenuFrames.h"
#include "graphics/Sprite.h"
#include "menus/MenuTestKit.h"
#include "menus/ScreenState.h"
#include "support/ScratchDir.h"

namespace {

// Runs a MainMenu on a headless screen with synthesized key presses, then reads back its sprites,
// labels, highlight and state. The fixture loads the menu and puts it in the main menu state,
// which leaves the intro running, so tests about the entries first call endIntro. Time is handed
// to update in milliseconds, which lets a test step right up to a limit and then past it. Two
// tests build their own menu instead: one sets a notice before loading, the other lays the menu
// out at several screen sizes.
constexpr int BAND_A = 0;
constexpr int BAND_B = 1;
constexpr int TITLE_BACK = 2;
constexpr int TITLE = 3;
// Entries count from 1 and sprites from 0, so entry n is sprite FIRST_ENTRY + n - 1: entry 6 is
// sprite 9.
constexpr int FIRST_ENTRY = 4;
// Labels are numbered apart from sprites, so these indices go to getTextEntry and never to
// getSpriteEntry.
constexpr int VERSION = 0;
constexpr int MAKER = 1;
constexpr int NOTICE = 2;

// The entries top to bottom: their pictures (normal, highlighted) and where they lead.
struct EntryCase {
    int entry;
    FrameRange frames;
    int screen;
};

// The rows must stay in the order Down visits them, because two tests walk this table and the
// highlight in step.
constexpr EntryCase ENTRIES[] = {
    {1, frames::main_menu::PLAY_ENTRY, SCREEN_SHIP_SELECT},
    {2, frames::main_menu::INSTRUCTIONS_ENTRY, SCREEN_INSTRUCTIONS},
    {3, frames::main_menu::OPTIONS_ENTRY, SCREEN_OPTIONS},
    {4, frames::main_menu::CREDITS_ENTRY, SCREEN_CREDITS},
    {5, frames::main_menu::QUIT_ENTRY, SCREEN_QUIT},
    {6, frames::main_menu::ONLINE_ENTRY, SCREEN_ONLINE},
};

class MainMenuTest : public testing::Test {
protected:
    void SetUp() override
    {
        menu.load(screen.get());
        menu.setState(SCREEN_MAIN_MENU);
    }

    // Return during the intro only ends it; the highlighted entry is not opened, and the highlight
    // stays on entry 1.
    void endIntro()
    {
        menutest::tap(menu, SDLK_RETURN);
        ASSERT_FALSE(menu.isIntroRunning());
    }

    int alphaOf(int entry) const { return menu.getSpriteEntry(entry).sprite->getAlpha(); }
    int frameOf(int entry) const { return menu.getSpriteEntry(entry).sprite->getFrame(); }

    // Members are destroyed in reverse order, so the menu goes before the screen, whose destructor
    // stops the text library the menu's fonts belong to.
    testsupport::ScratchDir scratch;
    menutest::MenuScreen screen;
    MainMenu menu;
};

} // namespace

TEST_F(MainMenuTest, EntriesStandInOneEvenlySpacedColumn)
{
    // The first two entries set the pitch and the rest must match it exactly: entry 6 has to stand
    // five pitches below entry 1.
    const float pitch = menu.getSpriteEntry(FIRST_ENTRY + 1).y - menu.getSpriteEntry(FIRST_ENTRY).y;
    EXPECT_GT(pitch, 0.0f);
    for (int entry = 0; entry < MainMenu::ENTRY_COUNT; ++entry) {
        SCOPED_TRACE(entry + 1);
        // 512 is the middle of the default 1024 pixel wide screen.
        EXPECT_EQ(menu.getSpriteEntry(FIRST_ENTRY + entry).x, 512.0f);
        EXPECT_EQ(menu.getSpriteEntry(FIRST_ENTRY + entry).y, menu.getSpriteEntry(FIRST_ENTRY).y + entry * pitch);
    }
    EXPECT_EQ(MainMenu::getVersion(), "1.2.3");
    EXPECT_EQ(menu.getTextEntry(VERSION).text, "Version: 1.2.3");
}

TEST_F(MainMenuTest, IntroHidesEntriesAndLabelsUntilItEnds)
{
    // 100 turns of 16 ms are 1600 ms, which must still fall inside the intro for the half-way
    // checks below to mean anything.
    for (int turn = 0; turn < 100; ++turn) {
        menu.update(16.0f);
    }
    ASSERT_TRUE(menu.isIntroRunning());
    EXPECT_EQ(alphaOf(FIRST_ENTRY), 0);
    EXPECT_FALSE(menu.getTextEntry(VERSION).visible);
    // Midway the title is still below its resting height of 120 and only partly faded in.
    EXPECT_GT(menu.getSpriteEntry(TITLE).y, 120.0f);
    EXPECT_GT(alphaOf(TITLE), 0);
    EXPECT_LT(alphaOf(TITLE), 255);

    // Up and down do nothing while it plays.
    menutest::tap(menu, SDLK_DOWN);
    EXPECT_EQ(menu.getSelection(), 1);

    // The turn limit makes an intro that never ends fail the check below instead of hanging the
    // test.
    for (int turn = 0; turn < 200 && menu.isIntroRunning(); ++turn) {
        menu.update(16.0f);
    }
    EXPECT_FALSE(menu.isIntroRunning());
    EXPECT_EQ(menu.getSpriteEntry(TITLE).y, 120.0f);
    EXPECT_EQ(menu.getSpriteEntry(TITLE_BACK).y, 120.0f);
    EXPECT_EQ(menu.getSpriteEntry(BAND_A).y, 116.0f);
    EXPECT_EQ(alphaOf(TITLE), 255);
    for (int entry = FIRST_ENTRY; entry < FIRST_ENTRY + MainMenu::ENTRY_COUNT; ++entry) {
        EXPECT_EQ(alphaOf(entry), 255) << "entry " << entry - FIRST_ENTRY + 1;
    }
    EXPECT_TRUE(menu.getTextEntry(VERSION).visible);
    EXPECT_TRUE(menu.getTextEntry(MAKER).visible);
    // No notice was given.
    EXPECT_FALSE(menu.getTextEntry(NOTICE).visible);
    EXPECT_EQ(menu.getState(), SCREEN_MAIN_MENU);
}

TEST_F(MainMenuTest, EscapeFirstEndsTheIntroThenQuits)
{
    menutest::tap(menu, SDLK_ESCAPE);
    EXPECT_FALSE(menu.isIntroRunning());
    EXPECT_EQ(menu.getState(), SCREEN_MAIN_MENU);
    EXPECT_TRUE(menu.getTextEntry(MAKER).visible);

    // A key with no meaning here must leave the state alone, so that the quit below can only come
    // from the second Escape.
    menutest::tap(menu, SDLK_m);
    EXPECT_EQ(menu.getState(), SCREEN_MAIN_MENU);
    menutest::tap(menu, SDLK_ESCAPE);
    EXPECT_EQ(menu.getState(), SCREEN_QUIT);
}

TEST_F(MainMenuTest, EachEntryShowsItsOwnPicturesAndOnlyTheHighlightedOneLit)
{
    endIntro();
    for (const EntryCase& highlighted : ENTRIES) {
        SCOPED_TRACE(highlighted.entry);
        // The inner loop trusts that each Down moved the highlight by one row; if it did not,
        // every picture check after it would mislead, so the test stops here.
        ASSERT_EQ(menu.getSelection(), highlighted.entry);
        for (const EntryCase& entry : ENTRIES) {
            const FrameRange& pictures = entry.frames;
            // With entry 3 highlighted, sprite 6 must show the last frame of its range while the
            // other five show their first.
            EXPECT_EQ(frameOf(FIRST_ENTRY + entry.entry - 1),
                      entry.entry == highlighted.entry ? pictures.last : pictures.first)
                << "entry " << entry.entry;
        }
        menutest::tap(menu, SDLK_DOWN);
    }
}

TEST_F(MainMenuTest, HighlightWrapsAroundTheSixEntries)
{
    endIntro();
    menutest::tap(menu, SDLK_UP);
    EXPECT_EQ(menu.getSelection(), 6);
    menutest::tap(menu, SDLK_DOWN);
    EXPECT_EQ(menu.getSelection(), 1);
    menutest::tapEach(menu, {SDLK_DOWN, SDLK_DOWN});
    EXPECT_EQ(menu.getSelection(), 3);
    // Three steps up from entry 3 pass 2 and 1 and wrap to 6.
    menutest::tapEach(menu, {SDLK_UP, SDLK_UP, SDLK_UP});
    EXPECT_EQ(menu.getSelection(), 6);
}

TEST_F(MainMenuTest, ConfirmOpensTheHighlightedEntry)
{
    endIntro();
    for (const EntryCase& entry : ENTRIES) {
        SCOPED_TRACE(entry.entry);
        // The choice before left the menu in another screen's state, so it is set back each round.
        // This does not move the highlight, which stays where the last Down put it.
        menu.setState(SCREEN_MAIN_MENU);
        // Even entries are confirmed with Return and odd ones with comma, so both confirm keys are
        // covered in one pass.
        menutest::tap(menu, entry.entry % 2 == 0 ? SDLK_RETURN : SDLK_COMMA);
        EXPECT_EQ(menu.getState(), entry.screen);
        menutest::tap(menu, SDLK_DOWN);
    }
}

TEST_F(MainMenuTest, NoticeWaitsForTheIntroThenShowsForItsTime)
{
    menu.setNotice("Connection lost");
    // The intro's time is not the notice's: it has not begun to show.
    for (int turn = 0; turn < 100; ++turn) {
        menu.update(menutest::FRAME_MS);
    }
    ASSERT_TRUE(menu.isIntroRunning());
    EXPECT_FALSE(menu.getTextEntry(NOTICE).visible);

    endIntro();
    EXPECT_TRUE(menu.getTextEntry(NOTICE).visible);
    EXPECT_EQ(menu.getTextEntry(NOTICE).text, "Connection lost");
    EXPECT_EQ(menu.getTextEntry(NOTICE).font, BaseMenu::MEDIUM_FONT);
    // endIntro's tap already ran two turns, 32 ms in all. The margin of 100 ms absorbs them, and
    // the 200 ms that follow end at least 100 ms past the limit.
    menu.update(MainMenu::NOTICE_SHOWN_MS - 100.0f);
    EXPECT_TRUE(menu.getTextEntry(NOTICE).visible);
    menu.update(200.0f);
    EXPECT_FALSE(menu.getTextEntry(NOTICE).visible);
    menu.update(menutest::FRAME_MS);
    EXPECT_FALSE(menu.getTextEntry(NOTICE).visible);
    // The other labels stay.
    EXPECT_TRUE(menu.getTextEntry(VERSION).visible);
    EXPECT_TRUE(menu.getTextEntry(MAKER).visible);
}

TEST_F(MainMenuTest, NoticeAfterTheIntroShowsAtOnceAndALaterOneStartsItsTimeAgain)
{
    endIntro();
    menu.setNotice("The other player left");
    EXPECT_TRUE(menu.getTextEntry(NOTICE).visible);
    menu.update(MainMenu::NOTICE_SHOWN_MS - 500.0f);

    menu.setNotice("Connection lost");
    // The two waits add up to twice the showing time less 1000 ms. With a showing time above 1000
    // ms, the second notice is still visible only if setting it started the count afresh.
    menu.update(MainMenu::NOTICE_SHOWN_MS - 500.0f);
    EXPECT_TRUE(menu.getTextEntry(NOTICE).visible);
    EXPECT_EQ(menu.getTextEntry(NOTICE).text, "Connection lost");
    menu.update(1000.0f);
    EXPECT_FALSE(menu.getTextEntry(NOTICE).visible);
}

TEST_F(MainMenuTest, EmptyNoticeHidesTheNoticeShown)
{
    menu.setNotice("Connection lost");
    menu.setNotice("");
    endIntro();
    EXPECT_FALSE(menu.getTextEntry(NOTICE).visible);

    menu.setNotice("Connection lost");
    ASSERT_TRUE(menu.getTextEntry(NOTICE).visible);
    menu.setNotice("");
    // Hiding is checked after one turn, so the test does not demand that the label vanish inside
    // setNotice itself.
    menu.update(menutest::FRAME_MS);
    EXPECT_FALSE(menu.getTextEntry(NOTICE).visible);
}

// Does without the fixture because its SetUp would load the menu before the notice could be set.
TEST(MainMenuNotice, SetBeforeLoadShowsOnceTheIntroEnds)
{
    testsupport::ScratchDir scratch;
    menutest::MenuScreen screen;
    MainMenu menu;
    menu.setNotice("Connection lost");
    menu.load(screen.get());
    menutest::tap(menu, SDLK_ESCAPE);
    ASSERT_FALSE(menu.isIntroRunning());
    EXPECT_TRUE(menu.getTextEntry(NOTICE).visible);
    EXPECT_EQ(menu.getTextEntry(NOTICE).text, "Connection lost");
}

// The generated pictures at every screen size the game is played at: the title's
// backdrop, the six entries one under the other, the notice and the bottom labels,
// each below the one before and none running into the next.
TEST(MainMenuLayout, EntriesAndNoticeFitBetweenTheTitleAndTheBottomLabels)
{
    // BaseMenu opens the medium font so that its lines are no taller than this.
    constexpr float MEDIUM_LINE_PX = 25.0f;
    testsupport::ScratchDir scratch;
    std::filesystem::create_directory_symlink(std::filesystem::path(VOIDARC_RUN_DIR) / "Data",
                                              scratch.getPath() / "Data");
    // The sizes cover the 4:3, 5:4, 8:5 and 16:9 shapes; at 600 lines the column has the least
    // height to fit in.
    const struct {
        int width;
        int height;
    } sizes[] = {{800, 600}, {1024, 768}, {1280, 720}, {1280, 800}, {1152, 864}, {1440, 900}, {1280, 1024}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        menutest::MenuScreen screen(size.width, size.height);
        MainMenu menu;
        menu.load(screen.get());
        menu.setNotice("The other player left");
        // Ending the intro brings the entries to rest and lets the notice show; before that there
        // is no final layout to measure.
        menutest::tap(menu, SDLK_RETURN);

        // A sprite's y is its centre, so half the height gives its edges. The half is a whole
        // number: a picture 51 high reaches 25 pixels each way.
        auto bottomOf = [&](int entry) {
            const BaseMenu::SpriteEntry& sprite = menu.getSpriteEntry(entry);
            return sprite.y + static_cast<float>(sprite.sprite->getHeight() / 2);
        };
        auto topOf = [&](int entry) {
            const BaseMenu::SpriteEntry& sprite = menu.getSpriteEntry(entry);
            return sprite.y - static_cast<float>(sprite.sprite->getHeight() / 2);
        };
        // Holds the lower edge of the last thing checked while the loop walks down the column.
        // Touching edges pass, overlapping ones do not.
        float above = bottomOf(TITLE_BACK);
        for (int entry = FIRST_ENTRY; entry < FIRST_ENTRY + MainMenu::ENTRY_COUNT; ++entry) {
            // A picture without height would have equal top and bottom edges and could pass the
            // overlap check while showing nothing.
            ASSERT_GT(menu.getSpriteEntry(entry).sprite->getHeight(), 0) << "entry " << entry;
            EXPECT_GE(topOf(entry), above) << "entry " << entry - FIRST_ENTRY + 1;
            above = bottomOf(entry);
        }
        const BaseMenu::TextEntry& notice = menu.getTextEntry(NOTICE);
        ASSERT_TRUE(notice.visible);
        EXPECT_GE(notice.y, above);
        EXPECT_GT(notice.x, 0.0f);
        // A label's y is its top edge, so a notice at 500 needs both bottom labels at 525 or
        // lower.
        EXPECT_LE(notice.y + MEDIUM_LINE_PX, menu.getTextEntry(VERSION).y);
        EXPECT_LE(notice.y + MEDIUM_LINE_PX, menu.getTextEntry(MAKER).y);
        EXPECT_LT(menu.getTextEntry(VERSION).y, static_cast<float>(size.height));
    }
}

TEST_F(MainMenuTest, CloseRequestQuitsEvenDuringTheIntro)
{
    // The event waits in the SDL queue until the next update reads it, so a single turn has to be
    // enough to quit.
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
        // 400 turns of 50 pixels scroll 20000 pixels in all.
        menu.update(500.0f);
        if (menu.isIntroRunning()) {
            continue;
        }
        const BaseMenu::SpriteEntry& a = menu.getSpriteEntry(BAND_A);
        const BaseMenu::SpriteEntry& b = menu.getSpriteEntry(BAND_B);
        // Only full alpha counts as shown, so a half-faded copy would not satisfy the check that
        // one is always in the window.
        const bool aShown = alphaOf(BAND_A) == 255;
        const bool bShown = alphaOf(BAND_B) == 255;
        ASSERT_TRUE(aShown || bShown) << "turn " << turn;
        EXPECT_EQ(a.width, 966.0f);
        EXPECT_EQ(b.width, 966.0f);
        if (aShown && bShown) {
            sawBothCopies = true;
            // The copy that entered runs 2950 pixels behind the one leaving.
            EXPECT_EQ(std::fabs(a.srcX - b.srcX), 2950.0f) << "turn " << turn;
        }
        // B showing alone proves that the second copy really takes over from the first.
        sawOnlyB = sawOnlyB || (bShown && !aShown);
        for (const BaseMenu::SpriteEntry* band : {&a, &b}) {
            EXPECT_GE(band->srcX, -750.0f);
            EXPECT_LT(band->srcX, 3000.0f);
        }
    }
    // Without these two flags the loop could pass without ever meeting a handover.
    EXPECT_TRUE(sawBothCopies);
    EXPECT_TRUE(sawOnlyB);
}
