// The credits and instructions pages: their labels and the keys that leave them.
#include "menus/PageMenu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "graphics/Sprite.h"
#include "menus/CreditsMenu.h"
#include "menus/InstructionsMenu.h"
#include "menus/MenuTestKit.h"
#include "menus/ScreenState.h"
#include "support/ScratchDir.h"

namespace {

// Checks the two static pages, credits and instructions, which share the PageMenu base and differ
// in their labels. The fixture only constructs them, so each test must load a page before using
// it. One test sends the same keys to both through the base class, the next two read text entries
// by index, and the last draws a page with real fonts and measures the lit pixels, because
// alignment shows only in the drawn result.
constexpr int INSTRUCTIONS_FIRST_LINE = 27;

class PageMenuTest : public testing::Test {
protected:
    testsupport::ScratchDir scratch;
    menutest::MenuScreen screen;
    CreditsMenu credits;
    InstructionsMenu instructions;
};

} // namespace

TEST_F(PageMenuTest, BackOrConfirmReturnsToTheMainMenuOtherKeysDoNothing)
{
    credits.load(screen.get());
    instructions.load(screen.get());
    // The state is set to -1 before each key, so an expected -1 means that the key was ignored.
    const struct {
        SDLKey key;
        int state;
    } cases[] = {
        {SDLK_ESCAPE, SCREEN_MAIN_MENU}, {SDLK_m, SCREEN_MAIN_MENU}, {SDLK_RETURN, SCREEN_MAIN_MENU},
        {SDLK_COMMA, SCREEN_MAIN_MENU},  {SDLK_UP, -1},              {SDLK_x, -1},
        {SDLK_PERIOD, -1},               {SDLK_SPACE, -1},
    };
    // The casts give both list elements one type; a braced list of two different pointer types
    // would not compile here.
    for (PageMenu* page : {static_cast<PageMenu*>(&credits), static_cast<PageMenu*>(&instructions)}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(SDL_GetKeyName(c.key));
            page->setState(-1);
            menutest::tap(*page, c.key);
            EXPECT_EQ(page->getState(), c.state);
        }
        page->setState(-1);
        menutest::requestClose();
        page->update(menutest::FRAME_MS);
        EXPECT_EQ(page->getState(), SCREEN_QUIT);
    }
}

TEST_F(PageMenuTest, CreditsHeadingsRunDownTheScreen)
{
    credits.load(screen.get());
    EXPECT_EQ(credits.getTextEntry(0).text, "Game Design");
    EXPECT_EQ(credits.getTextEntry(0).y, 15.0f);
    EXPECT_EQ(credits.getTextEntry(4).text, "Special Thanks");
    EXPECT_EQ(credits.getTextEntry(4).y, 545.0f);
    EXPECT_EQ(credits.getTextEntry(4).font, BaseMenu::LARGE_FONT);
    // The headings are followed by names in the smaller font.
    for (int entry = 5; entry < 11; ++entry) {
        EXPECT_EQ(credits.getTextEntry(entry).font, BaseMenu::MEDIUM_FONT);
        EXPECT_FALSE(credits.getTextEntry(entry).text.empty());
        EXPECT_TRUE(credits.getTextEntry(entry).visible);
    }
    EXPECT_EQ(credits.getSpriteEntry(0).x, 512.0f);
    EXPECT_EQ(credits.getSpriteEntry(0).sprite->getFrame(), 1);
}

TEST_F(PageMenuTest, InstructionsParagraphWrapsIntoFourOfItsTenLines)
{
    instructions.load(screen.get());
    for (int line = 0; line < 10; ++line) {
        const BaseMenu::TextEntry& entry = instructions.getTextEntry(INSTRUCTIONS_FIRST_LINE + line);
        EXPECT_LE(entry.text.size(), 75u);
        EXPECT_EQ(entry.text.empty(), line >= 4) << line;
        EXPECT_EQ(entry.x, 107.0f);
        EXPECT_EQ(entry.y, static_cast<float>(134 + 30 * line));
        EXPECT_EQ(entry.font, BaseMenu::MEDIUM_FONT);
    }
    EXPECT_EQ(instructions.getTextEntry(8).text, "Player 2");
    EXPECT_EQ(instructions.getTextEntry(8).x, 697.0f);
    EXPECT_EQ(instructions.getTextEntry(21).text, "Y key or joystick up");
    EXPECT_EQ(instructions.getTextEntry(20).text, "M key or joystick button 6");
    EXPECT_EQ(instructions.getTextEntry(20).y, 589.0f);
}

TEST(PageMenuFonts, LabelsAreCentredOrRightAlignedInTheirOwnFonts)
{
    // The scratch folder comes first because the fonts are copied to a relative path, and they
    // must be in place before the page loads.
    testsupport::ScratchDir scratch;
    if (!menutest::installFonts()) {
        GTEST_SKIP() << "no TrueType face to draw with";
    }
    menutest::MenuScreen screen;
    InstructionsMenu instructions;
    instructions.load(screen.get());
    instructions.draw();
    // The title is centred across the screen; each action ends at its column's edge.
    const menutest::Extent title = menutest::litExtent(screen, 0, 15, 1023, 110);
    // Without this check a blank title would pass the next one: an empty extent here has left 1024
    // and right -1, whose middle is 511.5.
    ASSERT_FALSE(title.isEmpty());
    // The tolerances here and below allow for the blank space a glyph carries at its sides, which
    // varies with the face found.
    EXPECT_NEAR((title.left + title.right) / 2.0, 512.0, 4.0);
    // Thin strips across a single row of labels keep the neighbouring rows out of the measurement.
    const menutest::Extent action = menutest::litExtent(screen, 0, 514, 256, 526);
    ASSERT_FALSE(action.isEmpty());
    EXPECT_NEAR(action.right, 251, 3);
    const menutest::Extent key = menutest::litExtent(screen, 716, 514, 1023, 526);
    ASSERT_FALSE(key.isEmpty());
    EXPECT_NEAR(key.left, 722, 3);
}
