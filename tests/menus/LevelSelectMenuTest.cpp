// The level selection screen: carousel, preview, texts and keys.
#include "menus/LevelSelectMenu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "graphics/Sprite.h"
#include "menus/MenuTestKit.h"
#include "menus/ScreenState.h"
#include "support/ScratchDir.h"

namespace {

// Drives the level selection screen with synthetic key presses and reads the outcome back from the
// menu's sprite and text entries instead of from pixels. The fixture loads the menu, sets its
// state and runs one update, so a test starts from a screen that has already had a turn. Keys are
// then tapped, and the chosen level, the pictures around it, the preview's frame range and the
// wrapped texts are compared. The indices below address two separate tables, sprites first and
// texts after them, and must follow the menu's order of entries.
constexpr int PREVIEW = 1;
constexpr int FIRST_PICTURE = 5;
constexpr int HIGHLIGHT = 11;
constexpr int LEVEL_NAME = 0;
constexpr int HAZARD_NAME = 1;
constexpr int FIRST_HAZARD_LINE = 2;
constexpr int FIRST_LEVEL_LINE = 14;

class LevelSelectMenuTest : public testing::Test {
protected:
    void SetUp() override
    {
        menu.load(screen.get());
        menu.setState(SCREEN_LEVEL_SELECT);
        menu.update(menutest::FRAME_MS);
    }

    // The level pictures shown, as (level, centre y), top to bottom.
    std::vector<std::pair<int, float>> shownPictures() const
    {
        std::vector<std::pair<int, float>> shown;
        for (int level = 0; level < 6; ++level) {
            const BaseMenu::SpriteEntry& entry = menu.getSpriteEntry(FIRST_PICTURE + level);
            // A picture counts as shown only at full alpha. Any other value must be 0, so a
            // half-faded picture fails the test.
            if (entry.sprite->getAlpha() == 255) {
                shown.emplace_back(level, entry.y);
            } else {
                EXPECT_EQ(entry.sprite->getAlpha(), 0);
            }
        }
        // The loop collects by level, the tests compare by height. With level 0 chosen, (0, 384),
        // (1, 594), (5, 174) becomes 5, 0, 1.
        std::sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
        return shown;
    }

    const Sprite& preview() const { return *menu.getSpriteEntry(PREVIEW).sprite; }

    // Members are destroyed in reverse order, so the menu goes before the screen that stops the
    // text library, and the scratch folder outlives both.
    testsupport::ScratchDir scratch;
    menutest::MenuScreen screen;
    LevelSelectMenu menu;
};

using Shown = std::vector<std::pair<int, float>>;

} // namespace

TEST_F(LevelSelectMenuTest, CarouselShowsTheNeighboursAroundTheChoice)
{
    EXPECT_EQ(menu.getLevel(), 0);
    // The carousel is a ring: level 5 stands above level 0, with 210 pixels between neighbouring
    // centres.
    EXPECT_EQ(shownPictures(), (Shown{{5, 174.0f}, {0, 384.0f}, {1, 594.0f}}));

    menutest::tap(menu, SDLK_UP);
    EXPECT_EQ(menu.getLevel(), 5);
    EXPECT_EQ(shownPictures(), (Shown{{4, 174.0f}, {5, 384.0f}, {0, 594.0f}}));

    menutest::tap(menu, SDLK_DOWN);
    EXPECT_EQ(menu.getLevel(), 0);
    menutest::tapEach(menu, {SDLK_DOWN, SDLK_DOWN});
    EXPECT_EQ(shownPictures(), (Shown{{1, 174.0f}, {2, 384.0f}, {3, 594.0f}}));
    EXPECT_EQ(menu.getSpriteEntry(FIRST_PICTURE + 2).x, 512.0f);
    EXPECT_EQ(menu.getSpriteEntry(FIRST_PICTURE + 2).sprite->getFrame(), 4);
}

TEST_F(LevelSelectMenuTest, PreviewPlaysTheLevelsRangeAndRestartsOnChange)
{
    EXPECT_EQ(preview().getFirstFrame(), 17);
    EXPECT_EQ(preview().getLastFrame(), 41);
    // Five turns of 16 ms give the animation 80 ms, enough to leave its first frame.
    for (int turn = 0; turn < 5; ++turn) {
        menu.update(menutest::FRAME_MS);
    }
    EXPECT_GT(preview().getFrame(), 17);

    menutest::tap(menu, SDLK_DOWN);
    EXPECT_EQ(preview().getFirstFrame(), 118);
    EXPECT_EQ(preview().getLastFrame(), 144);
    menutest::tap(menu, SDLK_UP);
    EXPECT_EQ(preview().getFirstFrame(), 17);
    // A tap runs two updates, so the restarted preview may already be one frame past 17.
    EXPECT_LE(preview().getFrame(), 18);

    // The rows follow the key presses: from level 0 each Down moves one row on, and the sixth
    // wraps back to 0. The frame ranges do not follow level order; level 4, for instance,
    // continues where level 0 ends.
    const struct {
        int level;
        int first;
        int last;
    } ranges[] = {{1, 118, 144}, {2, 69, 104}, {3, 105, 117}, {4, 42, 68}, {5, 145, 162}, {0, 17, 41}};
    for (const auto& range : ranges) {
        menutest::tap(menu, SDLK_DOWN);
        ASSERT_EQ(menu.getLevel(), range.level);
        EXPECT_EQ(preview().getFirstFrame(), range.first);
        EXPECT_EQ(preview().getLastFrame(), range.last);
    }
    EXPECT_EQ(menu.getSpriteEntry(HIGHLIGHT).sprite->getFirstFrame(), 8);
}

TEST_F(LevelSelectMenuTest, NamesAndDescriptionsFollowTheChoice)
{
    EXPECT_EQ(menu.getTextEntry(LEVEL_NAME).text, "Gaea Asteroid Belt");
    EXPECT_EQ(menu.getTextEntry(HAZARD_NAME).text, "Asteroids");
    EXPECT_LT(menu.getTextEntry(LEVEL_NAME).x, 512.0f);
    EXPECT_GT(menu.getTextEntry(HAZARD_NAME).x, 512.0f);

    // Sector X1-AV8: 395 characters use eleven of the twelve left-hand lines.
    menutest::tap(menu, SDLK_UP);
    EXPECT_EQ(menu.getTextEntry(LEVEL_NAME).text, "Sector X1-AV8");
    EXPECT_EQ(menu.getTextEntry(HAZARD_NAME).text, "Laser Array");
    for (int line = 0; line < 11; ++line) {
        EXPECT_FALSE(menu.getTextEntry(FIRST_LEVEL_LINE + line).text.empty()) << line;
        // Lines hold at most 40 characters, so 395 characters need at least ten, and breaking
        // between words costs one more.
        EXPECT_LE(menu.getTextEntry(FIRST_LEVEL_LINE + line).text.size(), 40u);
    }
    EXPECT_EQ(menu.getTextEntry(FIRST_LEVEL_LINE + 11).text, "");
    EXPECT_EQ(menu.getTextEntry(FIRST_LEVEL_LINE).x, 30.0f);
    EXPECT_EQ(menu.getTextEntry(FIRST_HAZARD_LINE).x, 714.0f);
    EXPECT_EQ(menu.getTextEntry(FIRST_HAZARD_LINE + 11).y, 619.0f);

    // Loren Galaxy: the no-threat sector.
    menutest::tapEach(menu, {SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_DOWN});
    // Four Downs from level 5 pass 0, 1 and 2 and stop on level 3.
    EXPECT_EQ(menu.getTextEntry(HAZARD_NAME).text, "No Threat Detected");
    EXPECT_FALSE(menu.getTextEntry(FIRST_HAZARD_LINE + 1).text.empty());
    EXPECT_EQ(menu.getTextEntry(FIRST_HAZARD_LINE + 2).text, "");
}

TEST_F(LevelSelectMenuTest, ConfirmGoesOnBackGoesToTheShipsCloseQuits)
{
    menutest::tap(menu, SDLK_COMMA);
    EXPECT_EQ(menu.getState(), SCREEN_STAGING);
    // Confirming changed the menu's state, so it is set back before the next key is tried.
    menu.setState(SCREEN_LEVEL_SELECT);
    menutest::tap(menu, SDLK_ESCAPE);
    EXPECT_EQ(menu.getState(), SCREEN_SHIP_SELECT);
    menu.setState(SCREEN_LEVEL_SELECT);
    menutest::tap(menu, SDLK_RETURN);
    EXPECT_EQ(menu.getState(), SCREEN_STAGING);
    menutest::requestClose();
    menu.update(menutest::FRAME_MS);
    EXPECT_EQ(menu.getState(), SCREEN_QUIT);
}
