// The menu framework: wrapping, one action per key press, and drawing both tables.
#include "menus/BaseMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/ScreenUpdates.h"
#include "graphics/Sprite.h"
#include "graphics/SpriteBase.h"
#include "menus/MenuTestKit.h"
#include "support/ScratchDir.h"

using menutest::MenuScreen;
using testsupport::Rgb;

namespace {

constexpr Rgb RED{200, 0, 0};
constexpr Rgb BLUE{0, 0, 200};
constexpr Rgb BLACK{0, 0, 0};
constexpr Rgb WHITE{255, 255, 255};

// A screen that exposes the framework: one sprite, a few labels, and a counter of the
// confirm presses it acted on.
class ProbeMenu final : public BaseMenu {
public:
    // Sizes of the two tables. With at least one sprite entry, Probe.dat has to be written before
    // load() is called.
    ProbeMenu(int spriteEntries, int textEntries)
        : BaseMenu(spriteEntries, textEntries)
    {
    }

    void load(SDL_Surface* mainScreen) override
    {
        BaseMenu::load(mainScreen);
        // Menus without sprites skip the binding, so tests with empty tables need no animation
        // file.
        if (getSpriteCount() > 0) {
            bindSprites(frames, "Probe.dat", {&sprite});
        }
    }

    void update(float) override
    {
        // pollPress() has to come first and be called on every update: it lets a press through
        // once, while isConfirmPressed() alone would count a held key in each frame.
        if (pollPress() && isConfirmPressed()) {
            ++confirms;
        }
    }

    using BaseMenu::setFixedFrame;
    using BaseMenu::setLabel;
    using BaseMenu::spriteEntry;
    using BaseMenu::textEntry;

    int confirms = 0;

private:
    // Declared before the sprite that is bound to it, so it is destroyed after it.
    SpriteBase frames;
    Sprite sprite;
};

std::string
repeated(char c, int count)
{
    return std::string(static_cast<std::size_t>(count), c);
}

struct WrapCase {
    const char* name;
    std::string text;
    // The most characters a line may hold.
    int width;
    // Number of lines asked for. The result has exactly this many entries: short texts are padded
    // with empty strings and surplus text is dropped.
    int lines;
    std::vector<std::string> expected;
};

class Wrapping : public testing::TestWithParam<WrapCase> {};

} // namespace

// The space at a break is swallowed. With width 10, "aaaa bbbb cccc dddd" breaks at the space in
// position 9 and gives "aaaa bbbb" and "cccc dddd". A word with no space within reach is cut at
// the width.
TEST_P(Wrapping, BreaksAtTheLastSpaceThatFits)
{
    const WrapCase& c = GetParam();
    EXPECT_EQ(BaseMenu::wrapText(c.text, c.width, c.lines), c.expected);
}

namespace {

// A case prints as its name, so test listings and reports read the same in every build.
void
PrintTo(const WrapCase& tested, std::ostream* out)
{
    *out << tested.name;
}

} // namespace

// In the row of 30 spaces each full line of 10 also uses up the space after it: 30 - 11 - 11
// leaves 8 for the third line.
INSTANTIATE_TEST_SUITE_P(
    Texts, Wrapping,
    testing::Values(
        WrapCase{"Empty", "", 10, 3, {"", "", ""}},
        WrapCase{"ShortTextOnOneLine", "one two", 10, 3, {"one two", "", ""}},
        WrapCase{"BreakAtLastSpace", "aaaa bbbb cccc dddd", 10, 3, {"aaaa bbbb", "cccc dddd", ""}},
        // A space exactly ten places on still ends a full line of ten.
        WrapCase{"SpaceRightAfterAFullLine", repeated('a', 10) + " " + repeated('b', 12), 10, 3,
                 {repeated('a', 10), repeated('b', 10), "bb"}},
        WrapCase{"WordLongerThanALineIsCut", repeated('x', 25), 10, 4, {repeated('x', 10), repeated('x', 10), "xxxxx", ""}},
        WrapCase{"LongWordAfterShortOne", "ab " + repeated('y', 12) + " cd", 10, 4, {"ab", repeated('y', 10), "yy cd", ""}},
        WrapCase{"OnlySpacesEnd", repeated(' ', 30), 10, 3, {repeated(' ', 10), repeated(' ', 10), repeated(' ', 8)}},
        WrapCase{"TextBeyondAllLinesIsDropped", "aaaa bbbb cccc dddd eeee ffff", 10, 2, {"aaaa bbbb", "cccc dddd"}},
        WrapCase{"NoLines", "some text", 10, 0, {}}),
    [](const testing::TestParamInfo<WrapCase>& tested) { return std::string(tested.param.name); });

TEST(BaseMenuWrap, ParagraphLongerThanTenLinesShowsOnlyItsFirstPart)
{
    // About 800 characters of seven-letter words, nine words to a line of 75.
    std::string text;
    for (int word = 0; word < 100; ++word) {
        text += (word == 0 ? "" : " ") + repeated(static_cast<char>('a' + word % 26), 7);
    }
    // Nine words and their spaces take 9 * 7 + 8 = 71 characters, and a tenth would need 79, more
    // than 75. Ten lines thus hold 90 of the 100 words.
    const std::vector<std::string> lines = BaseMenu::wrapText(text, 75, 10);
    ASSERT_EQ(lines.size(), 10u);
    std::string shown;
    for (const std::string& line : lines) {
        EXPECT_LE(line.size(), 75u);
        EXPECT_FALSE(line.empty());
        shown += (shown.empty() ? "" : " ") + line;
    }
    // Joining the lines with single spaces must give back the start of the text, which proves that
    // no word was lost, doubled or cut.
    EXPECT_EQ(shown, text.substr(0, shown.size()));
    EXPECT_LE(shown.size(), 750u);
}

class BaseMenuTest : public testing::Test {
protected:
    testsupport::ScratchDir scratch;
    MenuScreen screen{200, 120};
};

TEST_F(BaseMenuTest, HeldConfirmActsOnceAndAgainAfterRelease)
{
    // No entries are needed: the key tests look at nothing but the confirm counter.
    ProbeMenu menu(0, 0);
    menu.load(screen.get());

    menutest::press(SDLK_RETURN);
    // The key is never released here, so ten updates may count one press.
    for (int frame = 0; frame < 10; ++frame) {
        menu.update(menutest::FRAME_MS);
    }
    EXPECT_EQ(menu.confirms, 1);

    menutest::release(SDLK_RETURN);
    // This update lets the menu see that no key is down. Without it the comma, a second confirm
    // key, would follow the held Return directly.
    menu.update(menutest::FRAME_MS);
    menutest::press(SDLK_COMMA);
    menu.update(menutest::FRAME_MS);
    EXPECT_EQ(menu.confirms, 2);
}

TEST_F(BaseMenuTest, PauseKeyDoesNotLockTheScreensKeys)
{
    // P toggles a flag that stays set after its release; the screen must still act.
    ProbeMenu menu(0, 0);
    menu.load(screen.get());
    menutest::tap(menu, SDLK_p);
    menu.update(menutest::FRAME_MS);
    menutest::tap(menu, SDLK_RETURN);
    EXPECT_EQ(menu.confirms, 1);
}

// With both tables at size 0 there is no Probe.dat in the scratch directory either, so load, draw
// and clear must work without touching an entry.
TEST_F(BaseMenuTest, EmptyTablesLoadAndDraw)
{
    ProbeMenu menu(0, 0);
    menu.load(screen.get());
    menu.draw();
    menu.clear();
    EXPECT_EQ(menu.getSpriteCount(), 0);
    EXPECT_EQ(menu.getTextCount(), 0);
}

TEST_F(BaseMenuTest, WholeFrameIsDrawnCentredAndNegativeSourceShiftsItRight)
{
    menutest::writeAnimation("Probe.dat", 1, {{1, 20, 10, RED}});
    ProbeMenu menu(1, 0);
    menu.load(screen.get());
    // The fraction is cut off, not rounded: 50.9 becomes 50, so the 20 by 10 frame covers x 40 to
    // 59 and y 35 to 44. Rounded to 51 it would leave column 40 black.
    menu.spriteEntry(0).x = 50.9f;
    menu.spriteEntry(0).y = 40.0f;

    menu.draw();
    EXPECT_EQ(screen.pixel(39, 40), BLACK);
    EXPECT_EQ(screen.pixel(40, 35), RED);
    EXPECT_EQ(screen.pixel(59, 44), RED);
    EXPECT_EQ(screen.pixel(60, 40), BLACK);
    EXPECT_EQ(screen.pixel(50, 45), BLACK);

    menu.clear();
    // The 20 px window still starts at column 40, but its first 5 columns lie left of the picture
    // and stay empty. Red therefore runs from 45 to 59, and the window's width cuts off the rest.
    menu.spriteEntry(0).srcX = -5.0f;
    menu.spriteEntry(0).width = 20.0f;
    menu.draw();
    EXPECT_EQ(screen.pixel(44, 40), BLACK);
    EXPECT_EQ(screen.pixel(45, 40), RED);
    EXPECT_EQ(screen.pixel(59, 40), RED);
    EXPECT_EQ(screen.pixel(60, 40), BLACK);
}

TEST_F(BaseMenuTest, LabelsOfUnknownFontValuesAreDrawnSolidWithTheSmallFont)
{
    if (!menutest::installFonts()) {
        GTEST_SKIP() << "no TrueType face to draw with";
    }
    ProbeMenu menu(0, 1);
    menu.load(screen.get());

    // Solid rendering has no anti-aliasing: every pixel is either black or white.
    // Blended rendering of the same text leaves grey edges.
    auto drawnShades = [&](int font) {
        // Wipes the text of the previous font, whose grey edges or white pixels would otherwise be
        // counted again.
        menu.clear();
        menu.setLabel(0, "Wg", 10.0f, 10.0f, font);
        menu.draw();
        bool grey = false;
        bool white = false;
        for (int y = 0; y < 60; ++y) {
            for (int x = 0; x < 120; ++x) {
                const Rgb pixel = screen.pixel(x, y);
                white = white || pixel == WHITE;
                grey = grey || (pixel != WHITE && pixel != BLACK);
            }
        }
        return std::make_pair(white, grey);
    };
    for (int font : {0, 1, 7, -3}) {
        SCOPED_TRACE(font);
        EXPECT_EQ(drawnShades(font), std::make_pair(true, false));
    }
    // The counterpart: the medium font is blended, so grey must turn up. This also shows that the
    // scan can find grey at all.
    EXPECT_TRUE(drawnShades(BaseMenu::MEDIUM_FONT).second);
}

TEST_F(BaseMenuTest, HiddenLabelsAreNotDrawn)
{
    if (!menutest::installFonts()) {
        GTEST_SKIP() << "no TrueType face to draw with";
    }
    ProbeMenu menu(0, 2);
    menu.load(screen.get());
    menu.setLabel(0, "Shown", 10.0f, 10.0f);
    menu.setLabel(1, "Hidden", 10.0f, 60.0f);
    menu.draw();
    // Both labels are seen once first, so the empty lower area further down can be put down to the
    // visible flag and not to a label that never drew.
    EXPECT_FALSE(menutest::litExtent(screen, 0, 0, 199, 40).isEmpty());
    EXPECT_FALSE(menutest::litExtent(screen, 0, 55, 199, 119).isEmpty());

    menu.clear();
    menu.textEntry(1).visible = false;
    menu.draw();
    EXPECT_FALSE(menutest::litExtent(screen, 0, 0, 199, 40).isEmpty());
    EXPECT_TRUE(menutest::litExtent(screen, 0, 55, 199, 119).isEmpty());
}

namespace {

// Collects the screen row by row, so two pictures can be compared whole.
std::vector<Rgb>
everyPixel(const MenuScreen& screen)
{
    std::vector<Rgb> pixels;
    for (int y = 0; y < screen.get()->h; ++y) {
        for (int x = 0; x < screen.get()->w; ++x) {
            pixels.push_back(screen.pixel(x, y));
        }
    }
    return pixels;
}

// One change to a screen's tables between two turns.
struct TableChange {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything and work
    // through the menu they are given.
    void (*apply)(ProbeMenu& menu);
};

// The changes are applied to one menu in turn and add up, so their order matters: the label can
// only be shown again after the row that hides it.
const TableChange TABLE_CHANGES[] = {
    {"sprite moved", [](ProbeMenu& menu) { menu.spriteEntry(0).x += 23.0f; }},
    {"sprite's frame changed", [](ProbeMenu& menu) { menu.setFixedFrame(0, 2); }},
    {"sprite's part scrolled", [](ProbeMenu& menu) { menu.spriteEntry(0).srcX += 3.0f; }},
    {"label's text changed", [](ProbeMenu& menu) { menu.textEntry(0).text = "Longer words"; }},
    {"label moved over the sprite", [](ProbeMenu& menu) { menu.textEntry(1).y = 38.0f; }},
    {"label hidden", [](ProbeMenu& menu) { menu.textEntry(0).visible = false; }},
    {"label shown again", [](ProbeMenu& menu) { menu.textEntry(0).visible = true; }},
    {"sprite moved partly off the screen", [](ProbeMenu& menu) { menu.spriteEntry(0).x = 195.0f; }},
};

} // namespace

TEST_F(BaseMenuTest, DrawingOnlyWhatChangedLeavesWhatAFullRedrawDraws)
{
    if (!menutest::installFonts()) {
        GTEST_SKIP() << "no TrueType face to draw with";
    }
    menutest::writeAnimation("Probe.dat", 2, {{1, 20, 10, RED}, {2, 12, 14, BLUE}});
    ProbeMenu menu(1, 2);
    menu.load(screen.get());
    menu.spriteEntry(0).x = 50.0f;
    menu.spriteEntry(0).y = 40.0f;
    menu.setLabel(0, "Words", 10.0f, 80.0f);
    menu.setLabel(1, "Medium", 100.0f, 10.0f, BaseMenu::MEDIUM_FONT);
    ScreenUpdates updates;
    // Paints the starting picture, so each later call has something on screen to update.
    menu.drawChanges(updates);

    for (const TableChange& change : TABLE_CHANGES) {
        SCOPED_TRACE(change.name);
        change.apply(menu);
        menu.drawChanges(updates);
        const std::vector<Rgb> changed = everyPixel(screen);
        // Redraws the same tables from nothing as the reference. Since both pictures must be
        // equal, the next change again starts from a correct screen.
        menu.clear();
        menu.draw();
        // Compared inside EXPECT_TRUE, so a failure does not print lists of 24000 pixels; the
        // trace names the change instead.
        EXPECT_TRUE(changed == everyPixel(screen));
    }
}

TEST_F(BaseMenuTest, RedrawsOnlyTheAreasOfChangedEntriesUntilAskedForTheWholeScreen)
{
    menutest::writeAnimation("Probe.dat", 1, {{1, 20, 10, RED}});
    ProbeMenu menu(1, 0);
    menu.load(screen.get());
    menu.spriteEntry(0).x = 50.0f;
    menu.spriteEntry(0).y = 40.0f;
    ScreenUpdates updates;
    menu.drawChanges(updates);
    ASSERT_EQ(screen.pixel(50, 40), RED);

    // A mark that no entry covers stays until the whole screen is drawn again.
    SDL_Rect mark{150, 100, 1, 1};
    // Painted straight onto the surface, so the menu's tables know nothing of it. The sprite
    // covers x 40 to 59 and later 80 to 99, so neither place reaches the mark at x 150.
    SDL_FillRect(screen.get(), &mark, SDL_MapRGB(screen.get()->format, 255, 255, 255));
    menu.drawChanges(updates);
    EXPECT_EQ(screen.pixel(150, 100), WHITE) << "nothing changed, yet the screen was drawn";

    // A moved entry dirties two areas: the old place must go back to black and the new one must be
    // painted, while the mark survives.
    menu.spriteEntry(0).x = 90.0f;
    menu.drawChanges(updates);
    EXPECT_EQ(screen.pixel(50, 40), BLACK);
    EXPECT_EQ(screen.pixel(90, 40), RED);
    EXPECT_EQ(screen.pixel(150, 100), WHITE) << "more than the sprite's two places was drawn";

    // Asks for a full redraw although no entry has changed. The next drawChanges() wipes the mark
    // and paints the sprite again where it stands.
    menu.showWhole();
    menu.drawChanges(updates);
    EXPECT_EQ(screen.pixel(150, 100), BLACK);
    EXPECT_EQ(screen.pixel(90, 40), RED);
}
