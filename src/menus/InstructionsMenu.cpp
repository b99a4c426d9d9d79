// Instructions page: title, the introduction wrapped into ten lines and two columns of controls.
#include "menus/InstructionsMenu.h"

#include <array>

namespace {

// Lays out a page of fixed text once, while it loads, from constant tables. The base load runs
// first, because it blanks the label table that is then filled here. Apart from the title's fixed
// top, positions are offsets from the middle of the screen, so the layout follows the screen size.
// The label ranges named in the tables must not overlap and must together fit the table.
constexpr const char* ANIMATION_FILE = "Data/Menu/Instructions/InstructionsMenu.dat";
// Label 0 is the title, 1-7 and 15-20 belong to player 1, 8-14 and 21-26 to player 2, and 27-36
// hold the introduction: 37 in all.
constexpr int TEXT_ENTRIES = 37;

constexpr const char* INTRODUCTION =
    "Two pilots, one screen, one winner. Pick your ship, choose a sector and fight until one of you is left "
    "drifting as scrap. Every ship carries a primary, a secondary and a special weapon; learn them all. Press P "
    "to pause a fight and Escape to leave it. Good luck and good hunting.";
constexpr const char* LINE_PLACEHOLDER = "012345678901234567890123456789012345678901234567890123456789";

constexpr int TITLE_LABEL = 0;
constexpr int TITLE_TOP_PX = 15;
constexpr int CONTROL_COUNT = 6;
// Shares its order with Column::keys: one index picks an action and its key, so reordering one
// list means reordering the other.
constexpr std::array<const char*, CONTROL_COUNT> ACTIONS{"Move Forward:", "Rotate Left:", "Rotate Right:",
                                                         "Fire Primary Weapon:", "Fire Secondary Weapon:",
                                                         "Fire Special Weapon:"};
constexpr int PLAYER_TOP_OFFSET_Y_PX = 100;
constexpr int FIRST_CONTROL_OFFSET_Y_PX = 130;
constexpr int CONTROL_PITCH_PX = 15;

// One player's column: heading, actions (right-aligned) and their keys.
struct Column {
    const char* heading;
    int headingLabel;
    int headingOffsetX;
    int firstActionLabel;
    // Actions end here and keys start at keyOffsetX, 10 pixels further right for both players, so
    // the gap stays the same whatever an action's length.
    int actionRightOffsetX;
    int firstKeyLabel;
    int keyOffsetX;
    std::array<const char*, CONTROL_COUNT> keys;
};
constexpr std::array<Column, 2> COLUMNS{{
    {"Player 1", 1, -275, 2, -260, 15, -250,
     {"Up key or joystick up", "Left key or joystick left", "Right key or joystick right",
      "Period key or joystick button 1", "Comma key or joystick button 2", "M key or joystick button 6"}},
    {"Player 2", 8, 185, 9, 200, 21, 210,
     {"Y key or joystick up", "G key or joystick left", "J key or joystick right", "C key or joystick button 1",
      "X key or joystick button 2", "Z key or joystick button 6"}},
}};

constexpr int FIRST_PARAGRAPH_LABEL = 27;
constexpr int PARAGRAPH_LINES = 10;
constexpr int PARAGRAPH_WIDTH_CHARS = 75;
constexpr int PARAGRAPH_OFFSET_X_PX = -405;
constexpr int PARAGRAPH_OFFSET_Y_PX = -250;
constexpr int PARAGRAPH_PITCH_PX = 30;

} // namespace

InstructionsMenu::InstructionsMenu()
    : PageMenu(TEXT_ENTRIES, ANIMATION_FILE)
{
}

void
InstructionsMenu::load(SDL_Surface* mainScreen)
{
    PageMenu::load(mainScreen);
    const int halfW = getScreenWidth() / 2;
    const int halfH = getScreenHeight() / 2;

    setLabel(TITLE_LABEL, "Instructions", 0.0f, static_cast<float>(TITLE_TOP_PX), LARGE_FONT);
    centreLabelOnScreen(TITLE_LABEL);
    for (const Column& column : COLUMNS) {
        setLabel(column.headingLabel, column.heading, static_cast<float>(halfW + column.headingOffsetX),
                 static_cast<float>(halfH + PLAYER_TOP_OFFSET_Y_PX));
        for (int control = 0; control < CONTROL_COUNT; ++control) {
            // Control 0 sits 130 pixels below the middle and control 5 at 130 + 15 * 5 = 205.
            const float top = static_cast<float>(halfH + FIRST_CONTROL_OFFSET_Y_PX + CONTROL_PITCH_PX * control);
            const int action = column.firstActionLabel + control;
            setLabel(action, ACTIONS[static_cast<std::size_t>(control)], 0.0f, top);
            // Needs the text set first, since the label's width decides where it starts; the x of
            // 0 above is provisional.
            rightAlignLabel(action, halfW + column.actionRightOffsetX);
            setLabel(column.firstKeyLabel + control, column.keys[static_cast<std::size_t>(control)],
                     static_cast<float>(halfW + column.keyOffsetX), top);
        }
    }
    // Gives the ten lines their place and font; the wrap below replaces the placeholder text. The
    // last top is -250 + 30 * 9 = 20 below the middle, clear of the player headings at 100.
    for (int line = 0; line < PARAGRAPH_LINES; ++line) {
        setLabel(FIRST_PARAGRAPH_LABEL + line, LINE_PLACEHOLDER, static_cast<float>(halfW + PARAGRAPH_OFFSET_X_PX),
                 static_cast<float>(halfH + PARAGRAPH_OFFSET_Y_PX + PARAGRAPH_PITCH_PX * line), MEDIUM_FONT);
    }
    wrapIntoLabels(INTRODUCTION, FIRST_PARAGRAPH_LABEL, PARAGRAPH_LINES, PARAGRAPH_WIDTH_CHARS);
}
