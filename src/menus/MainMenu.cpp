// Main menu: intro, the scrolling band, the six entries and the notice line.
#include "menus/MainMenu.h"

#include <vector>

#include "content/FrameRange.h"
#include "content/frames/MainMenuFrames.h"
#include "menus/ScreenState.h"

namespace {

// Plays a short intro in which the title and band rise and fade in, then lets the player choose
// among five entries, while a band scrolls behind the title without a break. Two copies of the
// same band picture take turns, so one enters before the other leaves. Each update reads the keys
// first, then sets the entry frames, moves the band and plays or finishes the intro. Loading must
// come before any update, as it binds the sprites and sets the starting places and alphas.
constexpr const char* ANIMATION_FILE = "Data/Menu/Main/MainMenu.dat";
constexpr const char* VERSION = "1.2.3";
constexpr const char* MAKER_NOTICE = "Made with care by the Voidarc contributors";

constexpr int BAND_A_ENTRY = 0;
constexpr int BAND_B_ENTRY = 1;
constexpr int TITLE_BACK_ENTRY = 2;
constexpr int TITLE_ENTRY = 3;
constexpr int FIRST_ENTRY_ENTRY = 4;
constexpr int SPRITE_ENTRIES = FIRST_ENTRY_ENTRY + MainMenu::ENTRY_COUNT;
constexpr int VERSION_LABEL = 0;
constexpr int MAKER_LABEL = 1;
constexpr int NOTICE_LABEL = 2;
constexpr int TEXT_ENTRIES = 3;

namespace main_menu = frames::main_menu;

constexpr float BAND_Y_PX = 116.0f;
constexpr float TITLE_Y_PX = 120.0f;
// How far below their resting places the title pictures start the intro.
constexpr float INTRO_DROP_PX = 200.0f;
constexpr float INTRO_MS = 4000.0f;
constexpr float BAND_WINDOW_WIDTH_PX = 966.0f;

// A copy of the band enters at this source x, hands over to the other copy at the
// second value and leaves at the third.
constexpr float BAND_ENTER_SRC_X_PX = -750.0f;
constexpr float BAND_HANDOVER_SRC_X_PX = 2200.0f;
constexpr float BAND_LEAVE_SRC_X_PX = 3000.0f;
// At 100 pixels per second, a copy needs 22 seconds from source x 0 to the handover at 2200.
constexpr float BAND_SPEED_PX_PER_MS = 0.1f;

// Phases of the band scroll: which copy runs alone or whether both run.
constexpr int PHASE_A_ALONE = 0;
constexpr int PHASE_B_ALONE = 1;
constexpr int PHASE_A_LEAVING = 2;
constexpr int PHASE_B_LEAVING = 3;

struct EntryRow {
    FrameRange frames; // first as it normally shows, last when highlighted
    int target;        // the screen it leads to
};

// Top to bottom.
constexpr std::array<EntryRow, MainMenu::ENTRY_COUNT> ENTRY_ROWS{{
    {main_menu::PLAY_ENTRY, SCREEN_SHIP_SELECT},
    {main_menu::INSTRUCTIONS_ENTRY, SCREEN_INSTRUCTIONS},
    {main_menu::OPTIONS_ENTRY, SCREEN_OPTIONS},
    {main_menu::CREDITS_ENTRY, SCREEN_CREDITS},
    {main_menu::QUIT_ENTRY, SCREEN_QUIT},
    {main_menu::ONLINE_ENTRY, SCREEN_ONLINE},
}};

// The entries share the room from just below the title's backdrop down to the
// footer, one slot of equal height each, and are centred in their slots. The footer
// holds the notice line over the two bottom labels; the lowest entry stays clear of
// the bottom corners where the labels show, even on an 800 x 600 screen.
constexpr int ENTRY_AREA_TOP_PX = 212;
constexpr int FOOTER_HEIGHT_PX = 65;
constexpr int LABEL_MARGIN_PX = 5;

constexpr int OPAQUE_ALPHA = 255;
constexpr float INTRO_ALPHA_START = 255.0f;
constexpr float INTRO_ALPHA_SPAN = 254.0f;

const EntryRow&
rowOf(int entry)
{
    return ENTRY_ROWS[static_cast<std::size_t>(entry - 1)];
}

int
entryPitch(int screenHeight)
{
    return (screenHeight - ENTRY_AREA_TOP_PX - FOOTER_HEIGHT_PX) / MainMenu::ENTRY_COUNT;
}

// Centre y of entry k (1-6).
int
entryY(int entry, int screenHeight)
{
    const int pitch = entryPitch(screenHeight);
    return ENTRY_AREA_TOP_PX + (entry - 1) * pitch + pitch / 2;
}

// Turns an entry number (1-5) into its place in the sprite table (4-8).
int
tableEntry(int entry)
{
    return FIRST_ENTRY_ENTRY + entry - 1;
}

} // namespace

std::string
MainMenu::getVersion()
{
    return VERSION;
}

MainMenu::MainMenu()
    : BaseMenu(SPRITE_ENTRIES, TEXT_ENTRIES)
    , introTimer(INTRO_MS)
{
}

void
MainMenu::load(SDL_Surface* mainScreen)
{
    BaseMenu::load(mainScreen);
    std::vector<Sprite*> table{&bandA, &bandB, &titleBack, &title};
    for (Sprite& entry : entries) {
        table.push_back(&entry);
    }
    bindSprites(frames, ANIMATION_FILE, table);

    const float centreX = static_cast<float>(getScreenWidth() / 2);
    const int h = getScreenHeight();

    setFixedFrame(BAND_A_ENTRY, main_menu::BAND.first);
    placeSprite(BAND_A_ENTRY, centreX, BAND_Y_PX + INTRO_DROP_PX);
    spriteEntry(BAND_A_ENTRY).width = BAND_WINDOW_WIDTH_PX;
    setFixedFrame(BAND_B_ENTRY, main_menu::BAND.first);
    placeSprite(BAND_B_ENTRY, centreX, BAND_Y_PX);
    spriteEntry(BAND_B_ENTRY).srcX = BAND_ENTER_SRC_X_PX;
    spriteEntry(BAND_B_ENTRY).width = BAND_WINDOW_WIDTH_PX;
    setFixedFrame(TITLE_BACK_ENTRY, main_menu::TITLE_BACKDROP.first);
    placeSprite(TITLE_BACK_ENTRY, centreX, TITLE_Y_PX + INTRO_DROP_PX);
    setFixedFrame(TITLE_ENTRY, main_menu::TITLE.first);
    placeSprite(TITLE_ENTRY, centreX, TITLE_Y_PX + INTRO_DROP_PX);
    for (int entry = 1; entry <= ENTRY_COUNT; ++entry) {
        const FrameRange& pictures = rowOf(entry).frames;
        setFrames(tableEntry(entry), pictures.first, pictures.first, pictures.last);
        placeSprite(tableEntry(entry), centreX, static_cast<float>(entryY(entry, h)));
    }

    // Both bottom labels stay hidden, in the small font, until the intro ends.
    textEntry(VERSION_LABEL).text = "Version: " + getVersion();
    textEntry(VERSION_LABEL).x = static_cast<float>(LABEL_MARGIN_PX);
    textEntry(VERSION_LABEL).y = static_cast<float>(h - labelHeight(VERSION_LABEL));
    textEntry(MAKER_LABEL).text = MAKER_NOTICE;
    textEntry(MAKER_LABEL).x = static_cast<float>(getScreenWidth() - labelWidth(MAKER_LABEL) - LABEL_MARGIN_PX);
    textEntry(MAKER_LABEL).y = static_cast<float>(h - labelHeight(MAKER_LABEL));
    placeNotice();

    selection = 1;
    for (int entry = 0; entry < SPRITE_ENTRIES; ++entry) {
        if (entry != TITLE_BACK_ENTRY) {
            setSpriteAlpha(entry, 0);
        }
    }
}

void
MainMenu::update(float elapsedMs)
{
    readKeys();

    for (int entry = 1; entry <= ENTRY_COUNT; ++entry) {
        entries[static_cast<std::size_t>(entry - 1)].setFrame(rowOf(entry).frames.first);
    }
    entries[static_cast<std::size_t>(selection - 1)].setFrame(rowOf(selection).frames.last);

    scrollBand(BAND_SPEED_PX_PER_MS * elapsedMs);
    if (introRunning) {
        playIntro(elapsedMs);
    }
    countNotice(elapsedMs);
    if (!introRunning && !hasIntroEnded()) {
        endIntro();
    }
}

void
MainMenu::setNotice(const std::string& text)
{
    notice = text;
    noticeLeftMs = text.empty() ? 0.0f : NOTICE_SHOWN_MS;
    // Before load the label does not exist yet; load places it.
    if (getScreen() != nullptr) {
        placeNotice();
    }
}

bool
MainMenu::hasIntroEnded() const
{
    // The bottom labels show from the end of the intro on.
    return getTextEntry(VERSION_LABEL).visible;
}

// Centred across the screen and in the footer's room above the bottom labels.
void
MainMenu::placeNotice()
{
    const int h = getScreenHeight();
    const int footerTop = ENTRY_AREA_TOP_PX + ENTRY_COUNT * entryPitch(h);
    const int labelsTop = h - labelHeight(VERSION_LABEL);
    TextEntry& label = textEntry(NOTICE_LABEL);
    label.text = notice;
    label.font = MEDIUM_FONT;
    label.visible = noticeLeftMs > 0.0f && hasIntroEnded();
    centreLabelOnScreen(NOTICE_LABEL);
    label.y = static_cast<float>((footerTop + labelsTop) / 2 - labelHeight(NOTICE_LABEL) / 2);
}

// The notice's time runs only while it shows.
void
MainMenu::countNotice(float elapsedMs)
{
    TextEntry& label = textEntry(NOTICE_LABEL);
    if (!label.visible) {
        return;
    }
    noticeLeftMs -= elapsedMs;
    if (noticeLeftMs <= 0.0f) {
        label.visible = false;
    }
}

void
MainMenu::readKeys()
{
    if (!pollKeys()) {
        return;
    }
    const Input& keys = getInput();
    // While the intro plays, Escape and confirm only cut it short.
    if (introRunning) {
        if (keys.isEscape() || isConfirmPressed()) {
            introRunning = false;
        }
        return;
    }
    if (keys.isEscape()) {
        setState(SCREEN_QUIT);
        return;
    }
    if (keys.isP1Up()) {
        selection = stepRow(selection, -1, ENTRY_COUNT);
    }
    if (keys.isP1Down()) {
        selection = stepRow(selection, 1, ENTRY_COUNT);
    }
    if (isConfirmPressed()) {
        setState(rowOf(selection).target);
    }
}

// Moves the band through the cycle A alone, A leaving, B alone, B leaving. When one copy reaches
// 2200, the other becomes opaque at -750, and both then move by the same step, 2950 apart. When
// the first reaches 3000 it is hidden and put back to -750, while the other has come to about 50
// and runs on alone.
void
MainMenu::scrollBand(float step)
{
    SpriteEntry& a = spriteEntry(BAND_A_ENTRY);
    SpriteEntry& b = spriteEntry(BAND_B_ENTRY);
    switch (scrollPhase) {
    case PHASE_A_ALONE:
        a.srcX += step;
        if (a.srcX >= BAND_HANDOVER_SRC_X_PX) {
            bandB.setAlpha(OPAQUE_ALPHA);
            b.srcX = BAND_ENTER_SRC_X_PX;
            scrollPhase = PHASE_A_LEAVING;
        }
        break;
    case PHASE_A_LEAVING:
        a.srcX += step;
        b.srcX += step;
        if (a.srcX >= BAND_LEAVE_SRC_X_PX) {
            bandA.setAlpha(0);
            a.srcX = BAND_ENTER_SRC_X_PX;
            scrollPhase = PHASE_B_ALONE;
        }
        break;
    case PHASE_B_ALONE:
        b.srcX += step;
        if (b.srcX >= BAND_HANDOVER_SRC_X_PX) {
            bandA.setAlpha(OPAQUE_ALPHA);
            a.srcX = BAND_ENTER_SRC_X_PX;
            scrollPhase = PHASE_B_LEAVING;
        }
        break;
    case PHASE_B_LEAVING:
        a.srcX += step;
        b.srcX += step;
        if (b.srcX >= BAND_LEAVE_SRC_X_PX) {
            bandB.setAlpha(0);
            b.srcX = BAND_ENTER_SRC_X_PX;
            scrollPhase = PHASE_A_ALONE;
        }
        break;
    default:
        break;
    }
}

// Derives positions and alpha from the share of time left, which falls from 1 towards 0. With 2000
// of 4000 ms left, the band stands at 116 + 100 = 216 and alpha is 255 - 127 = 128; at the very
// start alpha is 1.
void
MainMenu::playIntro(float elapsedMs)
{
    const float left = introTimer / INTRO_MS;
    spriteEntry(BAND_A_ENTRY).y = BAND_Y_PX + INTRO_DROP_PX * left;
    spriteEntry(TITLE_BACK_ENTRY).y = TITLE_Y_PX + INTRO_DROP_PX * left;
    spriteEntry(TITLE_ENTRY).y = TITLE_Y_PX + INTRO_DROP_PX * left;
    const int alpha = static_cast<int>(INTRO_ALPHA_START - INTRO_ALPHA_SPAN * left);
    title.setAlpha(alpha);
    bandA.setAlpha(alpha);
    // Counted down after use, so the first turn shows the starting position. The share 0 is never
    // drawn from here; endIntro sets the exact resting places.
    introTimer -= elapsedMs;
    if (introTimer <= 0.0f) {
        introRunning = false;
    }
}

void
MainMenu::endIntro()
{
    title.setAlpha(OPAQUE_ALPHA);
    bandA.setAlpha(OPAQUE_ALPHA);
    for (Sprite& entry : entries) {
        entry.setAlpha(OPAQUE_ALPHA);
    }
    spriteEntry(BAND_A_ENTRY).y = BAND_Y_PX;
    spriteEntry(TITLE_BACK_ENTRY).y = TITLE_Y_PX;
    spriteEntry(TITLE_ENTRY).y = TITLE_Y_PX;
    textEntry(VERSION_LABEL).visible = true;
    textEntry(MAKER_LABEL).visible = true;
    textEntry(NOTICE_LABEL).visible = noticeLeftMs > 0.0f;
}
