// The ship and sector tables: their texts fit the screens that show them, and every
// row has its place in the menu files.
#include "content/SectorTable.h"
#include "content/ShipTable.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "menus/BaseMenu.h"

namespace {

// Lines a text takes on its screen, or -1 when part of it would not be shown.
int
linesTaken(const std::string& text, int lineCount)
{
    // Wraps at 40 characters a line into at most lineCount lines.
    const std::vector<std::string> lines = BaseMenu::wrapText(text, 40, lineCount);
    std::string shown;
    int used = 0;
    for (const std::string& line : lines) {
        if (!line.empty()) {
            // Puts the lines back together with single spaces, the way the words stood before
            // wrapping. If the wrap leaves out the end of the text, or the text has a double
            // space, the result differs from the original and the function returns -1. An empty
            // text takes 0 lines.
            shown += (shown.empty() ? "" : " ") + line;
            ++used;
        }
    }
    return shown == text ? used : -1;
}

// Plain ASCII, single spaces, no word longer than a line.
void
expectPlainText(const std::string& text)
{
    for (char c : text) {
        // The range from space to tilde rules out tabs, line breaks and the bytes of accented or
        // typographic characters. The cast makes the failure message print a code from 0 to 255
        // even where char is signed.
        EXPECT_TRUE(c >= ' ' && c <= '~') << "character " << int{static_cast<unsigned char>(c)};
    }
    EXPECT_EQ(text.find("  "), std::string::npos);
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        // A longer word could not fit on one 40-character line.
        EXPECT_LE(word.size(), 40u) << word;
    }
}

} // namespace

TEST(ContentTable, ShipDescriptionsHaveTheirLengthsAndLines)
{
    // Rows stand in table index order, and the loop runs to SHIP_COUNT, so a ship added to the
    // table needs its row here at the same index. A reworded description needs its length and line
    // count updated.
    const struct {
        const char* name;
        std::size_t length;
        int lines;
        int speed;
    } ships[] = {
        {"Blade", 161, 5, 4},     {"Helix", 298, 8, 4},     {"Hunter Killer", 294, 8, 3},
        {"Nightmare", 243, 7, 4}, {"Onslaught", 196, 6, 1}, {"Rogue", 162, 5, 3},
        {"Scimitar", 165, 5, 3},  {"Tel'Kek", 283, 8, 4},   {"Torch", 107, 3, 5},
        {"Valkyrie", 172, 5, 4},  {"Discharge", 230, 7, 2}, {"Siege", 265, 7, 1},
    };
    for (int index = 0; index < content::SHIP_COUNT; ++index) {
        const content::ShipRow& ship = content::ship(index);
        SCOPED_TRACE(ship.displayName);
        EXPECT_STREQ(ship.displayName, ships[index].name);
        EXPECT_EQ(std::string(ship.description).size(), ships[index].length);
        // A ship's text has 8 lines to fit in. Helix, with 298 characters, uses all of them; a
        // text that ran over would give -1 and fail against the expected count.
        EXPECT_EQ(linesTaken(ship.description, 8), ships[index].lines);
        expectPlainText(ship.description);
        EXPECT_EQ(ship.speed, ships[index].speed);
    }
}

TEST(ContentTable, LevelAndHazardDescriptionsHaveTheirLengthsAndLines)
{
    // One row per sector in index order, as with the ships; both the sector text and its hazard
    // text are measured.
    const struct {
        const char* name;
        const char* hazard;
        std::size_t length;
        int lines;
        std::size_t hazardLength;
        int hazardLines;
    } levels[] = {
        {"Gaea Asteroid Belt", "Asteroids", 230, 7, 91, 3},
        {"Caltar Dimensional Rift", "Wormholes", 226, 6, 144, 4},
        {"Junkyard 001G34", "Mine Towers", 259, 7, 129, 4},
        {"Loren Galaxy", "No Threat Detected", 129, 4, 71, 2},
        {"Northern Edge", "Comets", 358, 9, 109, 3},
        {"Sector X1-AV8", "Laser Array", 395, 11, 161, 5},
    };
    for (int index = 0; index < content::SECTOR_COUNT; ++index) {
        const content::SectorRow& level = content::sector(index);
        SCOPED_TRACE(level.name);
        EXPECT_STREQ(level.name, levels[index].name);
        EXPECT_STREQ(level.hazard, levels[index].hazard);
        EXPECT_EQ(std::string(level.description).size(), levels[index].length);
        // Sector and hazard texts have 12 lines each. The longest, 395 characters for Sector
        // X1-AV8, takes 11.
        EXPECT_EQ(linesTaken(level.description, 12), levels[index].lines);
        EXPECT_EQ(std::string(level.hazardDescription).size(), levels[index].hazardLength);
        EXPECT_EQ(linesTaken(level.hazardDescription, 12), levels[index].hazardLines);
        expectPlainText(level.description);
        expectPlainText(level.hazardDescription);
    }
}

// An index below the table gives the first row and one above it the last: with 12 ships, -1
// becomes 0 and 12 becomes 11.
TEST(ContentTable, IndexesOutsideTheTablesAreClampedIntoThem)
{
    EXPECT_STREQ(content::ship(-1).displayName, "Blade");
    EXPECT_STREQ(content::ship(12).displayName, "Siege");
    EXPECT_STREQ(content::sector(99).name, "Sector X1-AV8");
}

TEST(ContentTable, PortraitsAreAlphabeticalAndTheFileNamesFollowTheClassNames)
{
    std::string previous;
    for (int slot = 0; slot < content::SHIP_COUNT; ++slot) {
        // Goes from portrait slot to ship index to row, since the slots follow the alphabet and
        // the table does not: Discharge and Siege stand at its end.
        const content::ShipRow& ship = content::ship(content::shipInPortraitSlot(slot));
        SCOPED_TRACE(ship.className);
        // Strictly less, so a class name appearing in two slots fails as well as one out of order.
        // The empty starting string sorts before the first name.
        EXPECT_LT(previous, ship.className);
        previous = ship.className;
        const std::string name = ship.className;
        // Folder and file both carry the class name, not the display name, so renaming a class
        // means moving its data as well.
        EXPECT_EQ(std::string(ship.animationFile), "Data/Ships/" + name + "/" + name + ".dat");
    }
}
