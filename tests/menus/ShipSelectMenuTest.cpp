// The ship selection screen: both cursors, readiness, the texts and the rating bars.
#include "menus/ShipSelectMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/Sprite.h"
#include "menus/MenuTestKit.h"
#include "menus/ScreenState.h"
#include "ships/ShipRatings.h"
#include "support/ScratchDir.h"

using testsupport::Rgb;

namespace {

// Exercises the ship selection screen, where two players move separate cursors over one grid of
// twelve ships and each confirms on their own. Player 1 uses the arrows with Return or comma,
// player 2 uses Y, G, H and J with X. Every update turns the cursor cells into names, portraits,
// marks and bar widths, which the tests read back through sprite and text indices. When both
// players are ready, the state moves on to level selection. Two tests at the end build their own
// screen, one for another size and one to measure drawn bars.
constexpr int P2_PORTRAIT = 1;
constexpr int P1_PORTRAIT = 2;
constexpr int P1_MARK = 15;
constexpr int P2_MARK = 16;
constexpr int P1_CURSOR = 17;
constexpr int P2_CURSOR = 18;
constexpr int P1_NAME = 0;
constexpr int P2_NAME = 8;
constexpr int P1_FIRST_WEAPON = 16;
constexpr int P2_FIRST_WEAPON = 19;
constexpr int P1_FIRST_LINE = 22;
constexpr int P2_FIRST_LINE = 30;
// The bar test paints the fill frame in this colour so that its pixels can be told from everything
// else on the screen.
constexpr Rgb GREEN{0, 220, 0};

class ShipSelectMenuTest : public testing::Test {
protected:
    // The update lets the entries follow the starting cells before a test reads them.
    void SetUp() override
    {
        menu.load(screen.get());
        menu.setState(SCREEN_SHIP_SELECT);
        menu.update(menutest::FRAME_MS);
    }

    int alphaOf(int entry) const { return menu.getSpriteEntry(entry).sprite->getAlpha(); }
    std::vector<std::string> lines(int first) const
    {
        // A description always owns eight consecutive text entries, and the unused ones stay in
        // the result as empty strings.
        std::vector<std::string> shown;
        for (int line = first; line < first + 8; ++line) {
            shown.push_back(menu.getTextEntry(line).text);
        }
        return shown;
    }

    testsupport::ScratchDir scratch;
    menutest::MenuScreen screen;
    ShipSelectMenu menu;
};

// The keys are tapped in order from the starting cells, and player1 and player2 are the cells
// expected afterwards. Both are given in each case, so a key that moves the wrong cursor is caught
// too.
struct MoveCase {
    const char* name;
    std::vector<SDLKey> keys;
    int player1;
    int player2;
};

class ShipSelectMoves : public ShipSelectMenuTest, public testing::WithParamInterface<MoveCase> {};

} // namespace

TEST_P(ShipSelectMoves, CursorsStayInsideTheGrid)
{
    // Cells are numbered row by row, three to a row. Right from cell 2 leads to 3 and Left from 3
    // back to 2, while Down adds 3: 2, 5, 8, 11. A move that would leave the range 0 to 11 is
    // ignored.
    menutest::tapEach(menu, GetParam().keys);
    EXPECT_EQ(menu.getPlayer1Ship(), GetParam().player1);
    EXPECT_EQ(menu.getPlayer2Ship(), GetParam().player2);
}

namespace {

// A case prints as its name, so test listings and reports read the same in every build.
void
PrintTo(const MoveCase& tested, std::ostream* out)
{
    *out << tested.name;
}

} // namespace

// Player 1 starts on cell 2, player 2 on cell 0.
INSTANTIATE_TEST_SUITE_P(
    Keys, ShipSelectMoves,
    testing::Values(MoveCase{"StartCells", {}, 2, 0},
                    MoveCase{"UpAndLeftFromCellZeroDoNothing", {SDLK_y, SDLK_g}, 2, 0},
                    MoveCase{"RightFromRowEndGoesToNextRow", {SDLK_RIGHT}, 3, 0},
                    MoveCase{"DownMovesOneRow", {SDLK_DOWN}, 5, 0},
                    MoveCase{"LeftFromRowStartGoesToRowAbove", {SDLK_j, SDLK_j, SDLK_j, SDLK_g}, 2, 2},
                    MoveCase{"DownAndRightFromLastCellDoNothing",
                             {SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_RIGHT}, 11, 0},
                    MoveCase{"UpFromTopRowDoesNothing", {SDLK_UP, SDLK_h, SDLK_h, SDLK_y}, 2, 3}),
    [](const testing::TestParamInfo<MoveCase>& tested) { return std::string(tested.param.name); });

TEST_F(ShipSelectMenuTest, ReadyPilotIsFrozenWhileTheOtherMoves)
{
    menutest::tap(menu, SDLK_RETURN);
    ASSERT_TRUE(menu.isPlayer1Ready());
    EXPECT_EQ(alphaOf(P1_MARK), 64);
    // Left and Down belong to the ready player 1 and must do nothing. J and H take player 2 from
    // cell 0 to 1 and then to 4.
    menutest::tapEach(menu, {SDLK_LEFT, SDLK_DOWN, SDLK_j, SDLK_h});
    EXPECT_EQ(menu.getPlayer1Ship(), 2);
    EXPECT_EQ(menu.getPlayer2Ship(), 4);
    EXPECT_EQ(menu.getState(), SCREEN_SHIP_SELECT);
}

TEST_F(ShipSelectMenuTest, ConfirmTogglesAndBothReadyAdvances)
{
    // Return and comma act on the same flag, so the second press takes the first one back.
    menutest::tapEach(menu, {SDLK_RETURN, SDLK_COMMA});
    EXPECT_FALSE(menu.isPlayer1Ready());
    EXPECT_EQ(alphaOf(P1_MARK), 0);

    menutest::tap(menu, SDLK_x);
    EXPECT_TRUE(menu.isPlayer2Ready());
    EXPECT_EQ(alphaOf(P2_MARK), 64);
    // One ready player is not enough to leave the screen.
    EXPECT_EQ(menu.getState(), SCREEN_SHIP_SELECT);

    menutest::tap(menu, SDLK_RETURN);
    EXPECT_EQ(menu.getState(), SCREEN_LEVEL_SELECT);
}

TEST_F(ShipSelectMenuTest, BothPilotsConfirmingInOneTurnBothCount)
{
    // Both presses are queued before a single update, which tap() could not do, as it runs a turn
    // for each key. The update has to handle every waiting event, not just the first.
    menutest::press(SDLK_RETURN);
    menutest::press(SDLK_x);
    menu.update(menutest::FRAME_MS);
    EXPECT_TRUE(menu.isPlayer1Ready());
    EXPECT_TRUE(menu.isPlayer2Ready());
    EXPECT_EQ(menu.getState(), SCREEN_LEVEL_SELECT);
}

TEST_F(ShipSelectMenuTest, ResetUnconfirmsBothAndKeepsTheirShips)
{
    // The moves put the players on cells 3 and 1, away from their starting cells, so ships that
    // are kept can be told from ships that are reset.
    menutest::tapEach(menu, {SDLK_RIGHT, SDLK_j, SDLK_RETURN, SDLK_x});
    ASSERT_EQ(menu.getState(), SCREEN_LEVEL_SELECT);
    menu.reset();
    menu.setState(SCREEN_SHIP_SELECT);
    // With a ready flag left over, this turn would advance to level selection again, which the
    // last check would catch.
    menu.update(menutest::FRAME_MS);
    EXPECT_FALSE(menu.isPlayer1Ready());
    EXPECT_FALSE(menu.isPlayer2Ready());
    EXPECT_EQ(alphaOf(P1_MARK), 0);
    EXPECT_EQ(alphaOf(P2_MARK), 0);
    EXPECT_EQ(menu.getPlayer1Ship(), 3);
    EXPECT_EQ(menu.getPlayer2Ship(), 1);
    EXPECT_EQ(menu.getState(), SCREEN_SHIP_SELECT);
}

TEST_F(ShipSelectMenuTest, BackReturnsToTheMainMenuAndCloseQuits)
{
    menutest::tap(menu, SDLK_m);
    EXPECT_EQ(menu.getState(), SCREEN_MAIN_MENU);
    menu.setState(SCREEN_SHIP_SELECT);
    menutest::tap(menu, SDLK_ESCAPE);
    EXPECT_EQ(menu.getState(), SCREEN_MAIN_MENU);
    menutest::requestClose();
    menu.update(menutest::FRAME_MS);
    EXPECT_EQ(menu.getState(), SCREEN_QUIT);
}

TEST_F(ShipSelectMenuTest, EachPilotsShipIsShownOnHisOwnHalf)
{
    // Player 1 on Hunter Killer (right half), player 2 on Blade (left half).
    EXPECT_EQ(menu.getTextEntry(P1_NAME).text, "Hunter Killer");
    EXPECT_GT(menu.getTextEntry(P1_NAME).x, 512.0f);
    EXPECT_EQ(menu.getTextEntry(P1_FIRST_WEAPON).text, "Death Grasp");
    EXPECT_EQ(menu.getTextEntry(P1_FIRST_WEAPON + 2).text, "Spiked Barb");
    EXPECT_EQ(menu.getSpriteEntry(P1_PORTRAIT).sprite->getFrame(), 5);
    // The portraits mirror each other about the centre: 512 + 344 = 856 and 512 - 344 = 168.
    EXPECT_EQ(menu.getSpriteEntry(P1_PORTRAIT).x, 856.0f);

    EXPECT_EQ(menu.getTextEntry(P2_NAME).text, "Blade");
    EXPECT_LT(menu.getTextEntry(P2_NAME).x, 512.0f);
    EXPECT_EQ(menu.getTextEntry(P2_FIRST_WEAPON + 1).text, "Shuriken");
    EXPECT_EQ(menu.getTextEntry(P2_FIRST_WEAPON).x, 142.0f);
    EXPECT_EQ(menu.getSpriteEntry(P2_PORTRAIT).sprite->getFrame(), 2);
    EXPECT_EQ(menu.getSpriteEntry(P2_PORTRAIT).x, 168.0f);

    // Player 1 goes from cell 2 to 5, player 2 from 0 through 3 and 6 to 7.
    menutest::tapEach(menu, {SDLK_DOWN, SDLK_h, SDLK_h, SDLK_j});
    EXPECT_EQ(menu.getTextEntry(P1_NAME).text, "Rogue");
    EXPECT_EQ(menu.getSpriteEntry(P1_PORTRAIT).sprite->getFrame(), 8);
    EXPECT_EQ(menu.getTextEntry(P2_NAME).text, "Tel'Kek");
    EXPECT_EQ(menu.getTextEntry(P2_FIRST_WEAPON + 2).text, "Short-range Teleporter");
    // Portrait frames are not the cell plus a fixed number: cells 0, 2 and 5 show frames 2, 5 and
    // 8, but cell 7 shows 11.
    EXPECT_EQ(menu.getSpriteEntry(P2_PORTRAIT).sprite->getFrame(), 11);
}

TEST_F(ShipSelectMenuTest, CursorsAndMarksSitOnTheirPilotsCells)
{
    // Columns are 90 pixels apart around the centre, so cell 2 lies at 512 + 90 and cell 0 at 512
    // - 90.
    EXPECT_EQ(menu.getSpriteEntry(P1_CURSOR).x, 602.0f);
    EXPECT_EQ(menu.getSpriteEntry(P1_CURSOR).y, 107.0f);
    EXPECT_EQ(menu.getSpriteEntry(P2_CURSOR).x, 422.0f);
    // Player 1 ends on cell 10, row 3 of the middle column: y = 107 + 3 * 90 = 377. Player 2 ends
    // on cell 1, in the same column of the top row.
    menutest::tapEach(menu, {SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_LEFT, SDLK_j});
    EXPECT_EQ(menu.getSpriteEntry(P1_CURSOR).x, 512.0f);
    EXPECT_EQ(menu.getSpriteEntry(P1_CURSOR).y, 377.0f);
    EXPECT_EQ(menu.getSpriteEntry(P1_MARK).x, 512.0f);
    EXPECT_EQ(menu.getSpriteEntry(P1_MARK).y, 377.0f);
    EXPECT_EQ(menu.getSpriteEntry(P2_MARK).x, 512.0f);
    EXPECT_EQ(menu.getSpriteEntry(P2_MARK).y, 107.0f);
    EXPECT_EQ(menu.getSpriteEntry(P1_CURSOR).sprite->getFirstFrame(), 26);
    EXPECT_EQ(menu.getSpriteEntry(P2_CURSOR).sprite->getLastFrame(), 37);
}

TEST_F(ShipSelectMenuTest, DescriptionsWrapIntoTheEightLines)
{
    // Player 2 on Helix (298 characters: all eight lines).
    menutest::tap(menu, SDLK_j);
    const std::vector<std::string> helix = lines(P2_FIRST_LINE);
    for (const std::string& line : helix) {
        EXPECT_FALSE(line.empty());
        // Eight lines of 40 hold 320 characters, and seven would hold only 280, too few for this
        // text.
        EXPECT_LE(line.size(), 40u);
    }
    // Player 1 on Torch (107 characters: three lines, five left empty).
    menutest::tapEach(menu, {SDLK_DOWN, SDLK_DOWN});
    const std::vector<std::string> torch = lines(P1_FIRST_LINE);
    EXPECT_FALSE(torch[2].empty());
    // The rest of the block must be blank, with no text left from the ship shown before.
    EXPECT_EQ(torch[3], "");
    EXPECT_EQ(torch[7], "");
    EXPECT_EQ(torch[0].substr(0, 11), "The fastest");
}

TEST(ShipSelectLayout, GridFollowsTheScreenSize)
{
    testsupport::ScratchDir scratch;
    // A size other than the fixture's default is needed, so this test builds its own screen and
    // menu.
    menutest::MenuScreen screen(1440, 900);
    ShipSelectMenu menu;
    menu.load(screen.get());
    menu.update(menutest::FRAME_MS);
    // Icon of cell 5 (entry 3 + 5), player 1's portrait and speed bar.
    EXPECT_EQ(menu.getSpriteEntry(8).x, 810.0f);
    EXPECT_EQ(menu.getSpriteEntry(8).y, 263.0f);
    EXPECT_EQ(menu.getSpriteEntry(8).sprite->getFrame(), 20);
    EXPECT_EQ(menu.getSpriteEntry(P1_PORTRAIT).x, 1064.0f);
    EXPECT_EQ(menu.getSpriteEntry(P1_PORTRAIT).y, 258.0f);
    EXPECT_EQ(menu.getSpriteEntry(23).x, 1065.0f);
    EXPECT_EQ(menu.getSpriteEntry(23).y, 558.0f);
    EXPECT_EQ(menu.getTextEntry(P1_FIRST_LINE + 7).y, 770.0f);
}

TEST(ShipSelectBars, SpeedFillsGrowFromTheBarsLeftEnd)
{
    testsupport::ScratchDir scratch;
    menutest::MenuScreen screen;
    // The file must be written before the menu loads it. Frame 41, the bar fill, becomes a green
    // 60 by 6 picture, and the other frames stay grey.
    menutest::writeAnimation("Data/Menu/ShipSelect/ShipSelectMenu.dat", 45, {{41, 60, 6, GREEN}});
    ShipSelectMenu menu;
    menu.load(screen.get());

    // The green pixels of the speed fill row on each half.
    auto fillSpan = [&](int from, int to) {
        // The result is the first and last green column, both inclusive, or -1 and -1 when there
        // is none. A gap between them would go unnoticed.
        int left = -1;
        int right = -1;
        for (int x = from; x <= to; ++x) {
            if (screen.pixel(x, 492) == GREEN) {
                left = left < 0 ? x : left;
                right = x;
            }
        }
        return std::make_pair(left, right);
    };
    auto drawTurn = [&](const std::vector<SDLKey>& keys) {
        menutest::tapEach(menu, keys);
        menu.update(menutest::FRAME_MS);
        // Clearing comes before drawing because the bars get shorter in the second round; green
        // left from the first would make them measure too long.
        menu.clear();
        menu.draw();
    };

    // Player 1 to Torch (rating 5), player 2 stays on Blade (rating 4).
    drawTurn({SDLK_DOWN, SDLK_DOWN});
    // A rating point is 11.6 pixels wide. Rating 5 gives 58, columns 828 to 885; rating 4 gives
    // 46.4, drawn as the 46 columns 143 to 188.
    EXPECT_EQ(fillSpan(512, 1023), std::make_pair(828, 885));
    EXPECT_EQ(fillSpan(0, 511), std::make_pair(143, 188));
    // Power and defense fills (player 1's entries 20 and 22, player 2's 26 and 28) are
    // the ships' worked-out ratings, 11.6 px a point, and both ships rate above nothing.
    const struct {
        int entry;
        int rating;
    } fills[] = {
        {20, ship_ratings::power(content::TORCH)},
        {22, ship_ratings::defense(content::TORCH)},
        {26, ship_ratings::power(content::BLADE)},
        {28, ship_ratings::defense(content::BLADE)},
    };
    for (const auto& fill : fills) {
        // A rating of 0 would let a bar of no width pass the comparison below.
        EXPECT_GT(fill.rating, 0) << "entry " << fill.entry;
        EXPECT_FLOAT_EQ(menu.getSpriteEntry(fill.entry).width, static_cast<float>(fill.rating) * 11.6f)
            << "entry " << fill.entry;
    }

    // Player 1 to Siege (rating 1), player 2 to Onslaught (rating 1).
    drawTurn({SDLK_DOWN, SDLK_RIGHT, SDLK_RIGHT, SDLK_RIGHT, SDLK_h, SDLK_j});
    // Player 1 goes down from cell 8 to 11, the last cell, where the three Rights have no effect.
    // Player 2 goes from 0 to 3 and then 4.
    ASSERT_EQ(menu.getPlayer1Ship(), 11);
    ASSERT_EQ(menu.getPlayer2Ship(), 4);
    // One point is 11.6 pixels, drawn as 11 columns. The left ends are still 828 and 143, so a bar
    // shrinks from its right end only.
    EXPECT_EQ(fillSpan(512, 1023), std::make_pair(828, 838));
    EXPECT_EQ(fillSpan(0, 511), std::make_pair(143, 153));
}
