// Handing a seat to the computer on the ship selection screen: each player's
// primary-weapon key hands his seat over and back, the seat's half says so, and a
// computer's seat confirms itself once the person has.
#include <gtest/gtest.h>

#include "input/Pilot.h"
#include "menus/MenuTestKit.h"
#include "menus/ScreenState.h"
#include "menus/ShipSelectMenu.h"
#include "support/ScratchDir.h"

namespace {

// Entry numbers handed to getTextEntry. They have to agree with the entries ShipSelectMenu uses,
// or the tests would read some other text.
constexpr int P1_NAME = 0;
constexpr int P2_NAME = 8;
constexpr int P1_COMPUTER = 38;
constexpr int P2_COMPUTER = 39;
constexpr const char* COMPUTER = "Computer";

// Each test gets a freshly built menu with both seats still held by people. The members are built
// in the order declared and destroyed in reverse, so the scratch folder outlives the screen and
// the menu.
class SeatHandOver : public testing::Test {
protected:
    void SetUp() override
    {
        menu.load(screen.get());
        menu.setState(SCREEN_SHIP_SELECT);
        menu.update(menutest::FRAME_MS);
    }

    // Asks for visibility as well as the text, so a hidden entry that already holds the word does
    // not count as shown.
    bool shown(int label) const
    {
        const BaseMenu::TextEntry& entry = menu.getTextEntry(label);
        return entry.visible && entry.text == COMPUTER;
    }

    testsupport::ScratchDir scratch;
    menutest::MenuScreen screen;
    ShipSelectMenu menu;
};

// One seat and the keys, labels and getters that belong to it. The member pointers let one test
// body serve either seat, and the "other" fields name the seat that must stay as it was.
struct SeatCase {
    const char* name;
    SDLKey handOverKey;
    int label;
    int otherLabel;
    PilotKind (ShipSelectMenu::*pilot)() const;
    PilotKind (ShipSelectMenu::*otherPilot)() const;
};

class SeatKeys : public SeatHandOver, public testing::WithParamInterface<SeatCase> {};

TEST_P(SeatKeys, ThePrimaryKeyHandsTheSeatOverAndTheSecondPressTakesItBack)
{
    const SeatCase& c = GetParam();
    EXPECT_EQ((menu.*c.pilot)(), PilotKind::PERSON);
    EXPECT_FALSE(menu.getTextEntry(c.label).visible);

    menutest::tap(menu, c.handOverKey);
    EXPECT_EQ((menu.*c.pilot)(), PilotKind::COMPUTER);
    EXPECT_TRUE(shown(c.label));
    EXPECT_EQ((menu.*c.otherPilot)(), PilotKind::PERSON) << "the other seat stays";
    EXPECT_FALSE(menu.getTextEntry(c.otherLabel).visible);
    EXPECT_FALSE(menu.isPlayer1Ready() || menu.isPlayer2Ready()) << "handing over confirms nothing";

    menutest::tap(menu, c.handOverKey);
    EXPECT_EQ((menu.*c.pilot)(), PilotKind::PERSON);
    EXPECT_FALSE(menu.getTextEntry(c.label).visible);
}

// The second row mirrors the first, with label and otherLabel swapped. The row's name becomes part
// of the test's name, so it must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Players, SeatKeys,
    testing::Values(SeatCase{"Player1Period", SDLK_PERIOD, P1_COMPUTER, P2_COMPUTER, &ShipSelectMenu::getPlayer1Pilot,
                             &ShipSelectMenu::getPlayer2Pilot},
                    SeatCase{"Player2C", SDLK_c, P2_COMPUTER, P1_COMPUTER, &ShipSelectMenu::getPlayer2Pilot,
                             &ShipSelectMenu::getPlayer1Pilot}),
    [](const testing::TestParamInfo<SeatCase>& tested) { return tested.param.name; });

TEST_F(SeatHandOver, TheLabelSitsUnderTheShipNameOfItsHalf)
{
    menutest::tapEach(menu, {SDLK_PERIOD, SDLK_c});
    for (const auto& [name, computer] : {std::pair{P1_NAME, P1_COMPUTER}, std::pair{P2_NAME, P2_COMPUTER}}) {
        const BaseMenu::TextEntry& shipName = menu.getTextEntry(name);
        const BaseMenu::TextEntry& label = menu.getTextEntry(computer);
        // Screen y grows downward, so the larger y is the lower text.
        EXPECT_GT(label.y, shipName.y);
        // The same half of the screen as the name.
        EXPECT_EQ(label.x < 512.0f, shipName.x < 512.0f);
    }
}

TEST_F(SeatHandOver, OnePersonConfirmingStartsTheSelectionOfTheSector)
{
    // J moves player 2's cursor while a person still holds that seat, C then hands it over, and
    // RIGHT moves player 1's cursor. The ship numbers checked at the end depend on these moves.
    menutest::tapEach(menu, {SDLK_j, SDLK_c, SDLK_RIGHT});
    EXPECT_EQ(menu.getState(), SCREEN_SHIP_SELECT);
    EXPECT_FALSE(menu.isPlayer2Ready()) << "the computer waits for the person";

    // This single key press must confirm both seats and change the screen.
    menutest::tap(menu, SDLK_RETURN);
    EXPECT_TRUE(menu.isPlayer1Ready());
    EXPECT_TRUE(menu.isPlayer2Ready());
    EXPECT_EQ(menu.getState(), SCREEN_LEVEL_SELECT);
    // The ships the cursors were left on, and who flies them.
    EXPECT_EQ(menu.getPlayer1Ship(), 3);
    EXPECT_EQ(menu.getPlayer2Ship(), 1);
    EXPECT_EQ(menu.getPlayer1Pilot(), PilotKind::PERSON);
    EXPECT_EQ(menu.getPlayer2Pilot(), PilotKind::COMPUTER);
}

TEST_F(SeatHandOver, TwoPeopleStillBothConfirm)
{
    // With no seat handed over, the same key confirms player 1 alone and the screen stays.
    menutest::tap(menu, SDLK_RETURN);
    EXPECT_TRUE(menu.isPlayer1Ready());
    EXPECT_FALSE(menu.isPlayer2Ready());
    EXPECT_EQ(menu.getState(), SCREEN_SHIP_SELECT);
}

TEST_F(SeatHandOver, AConfirmedSeatCannotBeHandedOver)
{
    // The order matters: RETURN confirms the seat first, so the PERIOD that follows must change
    // nothing. Player 2 has not confirmed, so the menu is still on ship selection when that key
    // arrives.
    menutest::tapEach(menu, {SDLK_RETURN, SDLK_PERIOD});
    EXPECT_EQ(menu.getPlayer1Pilot(), PilotKind::PERSON);
    EXPECT_FALSE(menu.getTextEntry(P1_COMPUTER).visible);
}

} // namespace
