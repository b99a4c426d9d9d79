// Level selection: carousel, texts and the hazard preview.
#include "menus/LevelSelectMenu.h"

#include <vector>

#include "content/frames/LevelSelectMenuFrames.h"
#include "menus/OnlineScreens.h"
#include "menus/ScreenState.h"
#include "net/Lobby.h"

namespace {

constexpr const char* ANIMATION_FILE = "Data/Menu/LevelSelect/LevelSelectMenu.dat";
// Five single sprites, six sector pictures in entries 5 to 10 and the highlight in entry 11. Table
// order is drawing order, so the highlight lies on top.
constexpr int SPRITE_ENTRIES = 12;
// Two names, twelve hazard lines (2 to 13), twelve sector lines (14 to 25) and the online notice
// (26).
constexpr int TEXT_ENTRIES = 27;

constexpr int BACKGROUND_ENTRY = 0;
constexpr int PREVIEW_ENTRY = 1;
constexpr int HAZARD_FRAME_ENTRY = 2;
constexpr int SECTOR_FRAME_ENTRY = 3;
constexpr int CENTRE_FRAME_ENTRY = 4;
constexpr int FIRST_PICTURE_ENTRY = 5;
constexpr int HIGHLIGHT_ENTRY = 11;

constexpr int BACKGROUND_FRAME = 1;
// Each sector picture is a single frame, 2 to 7 in level order; the highlight's animation follows
// directly at 8.
constexpr int FIRST_PICTURE_FRAME = 2;
constexpr int FIRST_HIGHLIGHT_FRAME = 8;
constexpr int LAST_HIGHLIGHT_FRAME = 13;
constexpr int CENTRE_FRAME = 14;
constexpr int SECTOR_PANEL_FRAME = 15;
constexpr int HAZARD_PANEL_FRAME = 16;
constexpr int PREVIEW_LOAD_FRAME = 1;
// Hazard preview frames by level index.
constexpr const auto& PREVIEW_FRAMES = frames::level_select_menu::PREVIEW_OF_LEVEL;
// The level whose preview the sprite is thought to show before the first update.
constexpr int PREVIEW_LEVEL_AT_LOAD = 2;

constexpr int HAZARD_PANEL_OFFSET_X_PX = 340;
constexpr int SECTOR_PANEL_OFFSET_X_PX = -340;
constexpr int PANEL_OFFSET_Y_PX = -192;
constexpr int CAROUSEL_PITCH_PX = 210;
constexpr int OPAQUE_ALPHA = 255;

constexpr int LEVEL_NAME_LABEL = 0;
constexpr int HAZARD_NAME_LABEL = 1;
constexpr int FIRST_HAZARD_LINE_LABEL = 2;
constexpr int FIRST_LEVEL_LINE_LABEL = 14;
constexpr int LEVEL_NAME_OFFSET_X_PX = -345;
constexpr int HAZARD_NAME_OFFSET_X_PX = 340;
constexpr int NAME_OFFSET_Y_PX = 15;
constexpr int HAZARD_TEXT_OFFSET_X_PX = 202;
constexpr int LEVEL_TEXT_OFFSET_X_PX = -482;
constexpr int FIRST_LINE_OFFSET_Y_PX = 70;
constexpr int LINE_PITCH_PX = 15;
constexpr int DESCRIPTION_LINES = 12;
// Twelve lines of 40 characters lay out at most 480 characters of a description; wrapText() drops
// the rest.
constexpr int DESCRIPTION_WIDTH_CHARS = 40;
constexpr const char* LINE_PLACEHOLDER = "0123456789012345678901234567890123456789";
// Online, on the joiner's screen, this far above the bottom.
constexpr int WATCHING_LABEL = 26;
constexpr const char* WATCHING_TEXT = "The other player picks the sector";
constexpr int WATCHING_OFFSET_FROM_BOTTOM_PX = 40;

// In C++ the remainder keeps the sign of the dividend, so one % is not enough below zero: with six
// sectors, -1 gives -1, then 5 after the addition, and 5 is the result. A value of 6 gives 0.
int
wrapLevel(int value)
{
    return ((value % content::SECTOR_COUNT) + content::SECTOR_COUNT) % content::SECTOR_COUNT;
}

} // namespace

LevelSelectMenu::LevelSelectMenu()
    : BaseMenu(SPRITE_ENTRIES, TEXT_ENTRIES)
    , carousel{}
    , previewLevel(PREVIEW_LEVEL_AT_LOAD)
{
    // Maps a level index to the table entry of its picture, so level 0 is entry 5 and level 5 is
    // entry 10.
    for (int picture = 0; picture < content::SECTOR_COUNT; ++picture) {
        carousel[static_cast<std::size_t>(picture)] = FIRST_PICTURE_ENTRY + picture;
    }
}

void
LevelSelectMenu::load(SDL_Surface* mainScreen)
{
    // Has to come first: it stores the screen that the sizes below are read from and blanks both
    // tables.
    BaseMenu::load(mainScreen);
    // Sprites are bound by position, so this order must match the entry constants above; a sprite
    // inserted here shifts all that follow.
    std::vector<Sprite*> table{&background, &preview, &hazardFrame, &sectorFrame, &centreFrame};
    for (Sprite& picture : levelPictures) {
        table.push_back(&picture);
    }
    table.push_back(&highlight);
    bindSprites(frames, ANIMATION_FILE, table);

    const int halfW = getScreenWidth() / 2;
    const int halfH = getScreenHeight() / 2;
    const float panelY = static_cast<float>(halfH + PANEL_OFFSET_Y_PX);
    setFixedFrame(BACKGROUND_ENTRY, BACKGROUND_FRAME);
    placeSprite(BACKGROUND_ENTRY, static_cast<float>(halfW), static_cast<float>(halfH));
    setFixedFrame(PREVIEW_ENTRY, PREVIEW_LOAD_FRAME);
    // Same place as the hazard panel, which has the higher entry and is therefore drawn over the
    // preview.
    placeSprite(PREVIEW_ENTRY, static_cast<float>(halfW + HAZARD_PANEL_OFFSET_X_PX), panelY);
    setFixedFrame(HAZARD_FRAME_ENTRY, HAZARD_PANEL_FRAME);
    placeSprite(HAZARD_FRAME_ENTRY, static_cast<float>(halfW + HAZARD_PANEL_OFFSET_X_PX), panelY);
    setFixedFrame(SECTOR_FRAME_ENTRY, SECTOR_PANEL_FRAME);
    placeSprite(SECTOR_FRAME_ENTRY, static_cast<float>(halfW + SECTOR_PANEL_OFFSET_X_PX), panelY);
    setFixedFrame(CENTRE_FRAME_ENTRY, CENTRE_FRAME);
    placeSprite(CENTRE_FRAME_ENTRY, static_cast<float>(halfW), static_cast<float>(halfH));
    for (int picture = 0; picture < content::SECTOR_COUNT; ++picture) {
        const int entry = carousel[static_cast<std::size_t>(picture)];
        setFixedFrame(entry, FIRST_PICTURE_FRAME + picture);
        // Only x is final here. turnCarousel() sets the height and makes the pictures in view
        // opaque; until then alpha 0 keeps them off the screen.
        placeSprite(entry, static_cast<float>(halfW), 0.0f);
        setSpriteAlpha(entry, 0);
    }
    // Unlike the fixed frames above, this range has several frames, so the highlight can animate.
    setFrames(HIGHLIGHT_ENTRY, FIRST_HIGHLIGHT_FRAME, FIRST_HIGHLIGHT_FRAME, LAST_HIGHLIGHT_FRAME);
    placeSprite(HIGHLIGHT_ENTRY, static_cast<float>(halfW), static_cast<float>(halfH));

    const float nameY = static_cast<float>(halfH + NAME_OFFSET_Y_PX);
    setLabel(LEVEL_NAME_LABEL, "Level Name", 0.0f, nameY);
    centreLabelOn(LEVEL_NAME_LABEL, halfW + LEVEL_NAME_OFFSET_X_PX);
    setLabel(HAZARD_NAME_LABEL, "Hazard Name", 0.0f, nameY);
    centreLabelOn(HAZARD_NAME_LABEL, halfW + HAZARD_NAME_OFFSET_X_PX);
    for (int line = 0; line < DESCRIPTION_LINES; ++line) {
        // At a screen height of 768 the first line is at 384 + 70 = 454 and the twelfth at 454 +
        // 165 = 619.
        const float y = static_cast<float>(halfH + FIRST_LINE_OFFSET_Y_PX + LINE_PITCH_PX * line);
        setLabel(FIRST_HAZARD_LINE_LABEL + line, LINE_PLACEHOLDER, static_cast<float>(halfW + HAZARD_TEXT_OFFSET_X_PX),
                 y);
        setLabel(FIRST_LEVEL_LINE_LABEL + line, LINE_PLACEHOLDER, static_cast<float>(halfW + LEVEL_TEXT_OFFSET_X_PX),
                 y);
    }
}

// Call it after load(), which would blank the notice again and which supplies the screen height
// used here. A null lobby means a local game; the pointer is kept and used in each update, so the
// lobby must live that long.
void
LevelSelectMenu::setLobby(Lobby* online)
{
    lobby = online;
    const bool watching = lobby != nullptr && !lobby->isHosting();
    setLabel(WATCHING_LABEL, WATCHING_TEXT, 0.0f,
             static_cast<float>(getScreenHeight() - WATCHING_OFFSET_FROM_BOTTOM_PX), MEDIUM_FONT);
    centreLabelOnScreen(WATCHING_LABEL);
    // setLabel() has just made the notice visible, so hiding it for the host or a local game must
    // come after.
    textEntry(WATCHING_LABEL).visible = watching;
    if (lobby != nullptr) {
        level = lobby->getSector();
    }
}

// The order matters: keys may leave level one step outside the table, and turnCarousel() brings it
// back before showTexts() and showPreview() use it as an index. Sprites advance before
// showPreview(), so a newly chosen preview starts on its first frame.
void
LevelSelectMenu::update(float elapsedMs)
{
    if (lobby != nullptr) {
        readOnlineKeys();
        followLobby();
    } else {
        readKeys();
    }
    preview.update(elapsedMs);
    centreFrame.update(elapsedMs);
    highlight.update(elapsedMs);
    turnCarousel();
    showTexts();
    showPreview();
}

void
LevelSelectMenu::readKeys()
{
    if (!pollKeys()) {
        return;
    }
    const Input& keys = getInput();
    // Going back wins over all other keys of the same press.
    if (isBackPressed()) {
        setState(SCREEN_SHIP_SELECT);
        return;
    }
    if (isConfirmPressed()) {
        setState(SCREEN_STAGING);
    }
    // The carousel wraps: the level is brought back into range right after.
    if (keys.isP1Up()) {
        --level;
    }
    if (keys.isP1Down()) {
        ++level;
    }
}

// Requests go to the lobby and level is not touched here; followLobby() then reads the agreed
// sector back, so both players show the same one.
void
LevelSelectMenu::readOnlineKeys()
{
    if (!pollKeys()) {
        return;
    }
    const Input& keys = getInput();
    // Either player going back takes both back to the ships.
    if (isBackPressed()) {
        lobby->backToShips();
        return;
    }
    // The joiner can go back, but the pointing and choosing below are the host's alone.
    if (!lobby->isHosting()) {
        return;
    }
    if (keys.isP1Up()) {
        // Wrapped before it is handed over, because the lobby receives the value at once, ahead of
        // the wrap in turnCarousel().
        lobby->pointSector(wrapLevel(level - 1));
    }
    if (keys.isP1Down()) {
        lobby->pointSector(wrapLevel(level + 1));
    }
    if (isConfirmPressed()) {
        // Takes the sector from the lobby, since level still holds the value read in an earlier
        // turn.
        lobby->chooseSector(lobby->getSector());
    }
}

void
LevelSelectMenu::followLobby()
{
    level = lobby->getSector();
    const int code = online_screens::screenOf(lobby->getPhase());
    // Leaves the screen only if nothing else has asked to this turn; without the second test the
    // lobby's phase could overwrite a quit set by pollKeys().
    if (code != SCREEN_LEVEL_SELECT && getState() == SCREEN_LEVEL_SELECT) {
        setState(code);
    }
}

// Hides every picture, then shows the chosen one with its two neighbours. For level 0 at a height
// of 768, level 5 stands at 174, level 0 at 384 and level 1 at 594.
void
LevelSelectMenu::turnCarousel()
{
    level = wrapLevel(level);
    const int halfH = getScreenHeight() / 2;
    for (int entry : carousel) {
        setSpriteAlpha(entry, 0);
    }
    const struct {
        int level;
        int y;
    } shown[] = {
        {wrapLevel(level - 1), halfH - CAROUSEL_PITCH_PX},
        {level, halfH},
        {wrapLevel(level + 1), halfH + CAROUSEL_PITCH_PX},
    };
    for (const auto& slot : shown) {
        const int entry = carousel[static_cast<std::size_t>(slot.level)];
        setSpriteAlpha(entry, OPAQUE_ALPHA);
        spriteEntry(entry).y = static_cast<float>(slot.y);
    }
}

// Runs every turn, but rewriting the same text costs no redraw because noteChanges() compares
// contents.
void
LevelSelectMenu::showTexts()
{
    const content::SectorRow& shown = content::sector(level);
    const int halfW = getScreenWidth() / 2;
    textEntry(LEVEL_NAME_LABEL).text = shown.name;
    textEntry(HAZARD_NAME_LABEL).text = shown.hazard;
    wrapIntoLabels(shown.description, FIRST_LEVEL_LINE_LABEL, DESCRIPTION_LINES, DESCRIPTION_WIDTH_CHARS);
    wrapIntoLabels(shown.hazardDescription, FIRST_HAZARD_LINE_LABEL, DESCRIPTION_LINES, DESCRIPTION_WIDTH_CHARS);
    // A new name has a new width, so both names are centred again; the description lines keep
    // their fixed left edge.
    centreLabelOn(LEVEL_NAME_LABEL, halfW + LEVEL_NAME_OFFSET_X_PX);
    centreLabelOn(HAZARD_NAME_LABEL, halfW + HAZARD_NAME_OFFSET_X_PX);
}

void
LevelSelectMenu::showPreview()
{
    // setFrames() puts the sprite back on the first frame of its range, so calling it every turn
    // would hold the animation there.
    if (level == previewLevel) {
        return;
    }
    const FrameRange& range = PREVIEW_FRAMES[static_cast<std::size_t>(level)];
    setFrames(PREVIEW_ENTRY, range.first, range.first, range.last);
    previewLevel = level;
}
