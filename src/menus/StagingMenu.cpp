// Staging screen: ships, sector and the key that starts the fight.
#include "menus/StagingMenu.h"

#include <algorithm>
#include <array>

#include "content/SectorTable.h"
#include "content/frames/StagingMenuFrames.h"
#include "base/Random.h"
#include "content/ShipTable.h"
#include "menus/OnlineScreens.h"
#include "menus/ScreenState.h"
#include "net/Lobby.h"

namespace {

// Shows both chosen ships, the sector and a prompt, and turns a back or confirm key into the next
// screen. load() fills every sprite and label with stand-by content, so it has to run before
// setShip(), setLevel() and setLobby() put in the real choices. Without a lobby, update() picks
// the next screen itself. With one, it only passes the key on and then follows whatever phase the
// lobby is in.
constexpr const char* ANIMATION_FILE = "Data/Menu/Staging/StagingMenu.dat";
constexpr int SPRITE_ENTRIES = 4;
constexpr int TEXT_ENTRIES = 5;

// Entry numbers follow the order in which load() lists the sprites for bindSprites(); changing one
// without the other would move the wrong picture.
constexpr int BACKGROUND_ENTRY = 0;
constexpr int LEFT_SHIP_ENTRY = 1;
constexpr int RIGHT_SHIP_ENTRY = 2;
constexpr int SECTOR_ENTRY = 3;
constexpr int BACKGROUND_FRAME = 1;
// Shown on both sides until setShip() picks the real picture.
constexpr int SHIP_LOAD_FRAME = 8;
// The first ship picture (the rest follow in staging order) and the first sector
// picture (level 0; the rest follow).
constexpr int FIRST_SHIP_FRAME = frames::staging_menu::SHIP_PICTURES.first;
constexpr int FIRST_SECTOR_FRAME = frames::staging_menu::SECTOR_PICTURES.first;

constexpr int LEFT_NAME_LABEL = 0;
constexpr int RIGHT_NAME_LABEL = 1;
constexpr int APPROACHING_LABEL = 2;
constexpr int LEVEL_NAME_LABEL = 3;
constexpr int PROMPT_LABEL = 4;

// Offsets count from the middle of the screen, negative to the left and up. On a 1024 by 768
// screen the left ship is placed at 512 - 340 = 172 across and 384 - 49 = 335 down.
constexpr int LEFT_OFFSET_X_PX = -340;
constexpr int RIGHT_OFFSET_X_PX = 340;
constexpr int SHIP_OFFSET_Y_PX = -49;
constexpr int SECTOR_OFFSET_X_PX = -3;
constexpr int SECTOR_OFFSET_Y_PX = -77;
constexpr int LEFT_NAME_OFFSET_X_PX = -345;
constexpr int RIGHT_NAME_OFFSET_X_PX = 340;
constexpr int NAME_OFFSET_Y_PX = -300;
constexpr int APPROACHING_OFFSET_Y_PX = 210;
constexpr int LEVEL_NAME_OFFSET_Y_PX = 240;
constexpr int PROMPT_OFFSET_Y_PX = 280;
constexpr int PLAYER_2 = 2;
constexpr const char* PROMPT_TEXT = "Press Enter to continue...";
constexpr const char* WAITING_TEXT = "Waiting for the other player to start the fight";

} // namespace

StagingMenu::StagingMenu()
    : BaseMenu(SPRITE_ENTRIES, TEXT_ENTRIES)
{
}

void
StagingMenu::load(SDL_Surface* mainScreen)
{
    BaseMenu::load(mainScreen);
    bindSprites(frames, ANIMATION_FILE, {&background, &leftShip, &rightShip, &sectorPicture});

    const int halfW = getScreenWidth() / 2;
    const int halfH = getScreenHeight() / 2;
    setFixedFrame(BACKGROUND_ENTRY, BACKGROUND_FRAME);
    placeSprite(BACKGROUND_ENTRY, static_cast<float>(halfW), static_cast<float>(halfH));
    setFixedFrame(LEFT_SHIP_ENTRY, SHIP_LOAD_FRAME);
    placeSprite(LEFT_SHIP_ENTRY, static_cast<float>(halfW + LEFT_OFFSET_X_PX), static_cast<float>(halfH + SHIP_OFFSET_Y_PX));
    setFixedFrame(RIGHT_SHIP_ENTRY, SHIP_LOAD_FRAME);
    placeSprite(RIGHT_SHIP_ENTRY, static_cast<float>(halfW + RIGHT_OFFSET_X_PX),
                static_cast<float>(halfH + SHIP_OFFSET_Y_PX));
    setFixedFrame(SECTOR_ENTRY, FIRST_SECTOR_FRAME);
    placeSprite(SECTOR_ENTRY, static_cast<float>(halfW + SECTOR_OFFSET_X_PX),
                static_cast<float>(halfH + SECTOR_OFFSET_Y_PX));

    const struct {
        int entry;
        const char* text;
        int font;
        int centreX;
        int top;
    } labels[] = {
        {LEFT_NAME_LABEL, "Left Pilot", MEDIUM_FONT, halfW + LEFT_NAME_OFFSET_X_PX, halfH + NAME_OFFSET_Y_PX},
        {RIGHT_NAME_LABEL, "Right Pilot", MEDIUM_FONT, halfW + RIGHT_NAME_OFFSET_X_PX, halfH + NAME_OFFSET_Y_PX},
        {APPROACHING_LABEL, "Approaching", MEDIUM_FONT, halfW, halfH + APPROACHING_OFFSET_Y_PX},
        {LEVEL_NAME_LABEL, "Level Name", MEDIUM_FONT, halfW, halfH + LEVEL_NAME_OFFSET_Y_PX},
        {PROMPT_LABEL, PROMPT_TEXT, SMALL_FONT, halfW, halfH + PROMPT_OFFSET_Y_PX},
    };
    // The x of 0 does not last: centreLabelOn() places the label around its centre once the text
    // and font are known.
    for (const auto& label : labels) {
        setLabel(label.entry, label.text, 0.0f, static_cast<float>(label.top), label.font);
        centreLabelOn(label.entry, label.centreX);
    }
}

void
StagingMenu::setLobby(Lobby* online)
{
    lobby = online;
    // Only a joiner gets the waiting text. The prompt is set on both paths, so a game at one
    // keyboard does not keep the text of an earlier online duel.
    textEntry(PROMPT_LABEL).text = lobby != nullptr && !lobby->isHosting() ? WAITING_TEXT : PROMPT_TEXT;
    centreLabelOnScreen(PROMPT_LABEL);
}

void
StagingMenu::update(float)
{
    if (lobby != nullptr) {
        if (pollKeys()) {
            // Either player going back takes both back: the host to the sector, the
            // joiner (who has no sector to go back to) to the ships.
            if (isBackPressed()) {
                lobby->isHosting() ? lobby->backToSector() : lobby->backToShips();
            } else if (isConfirmPressed()) {
                // One seed is drawn here and travels in the lobby's start message, so both
                // machines get the same number. On a joiner startFight() returns without effect,
                // so confirming does nothing there.
                lobby->startFight(static_cast<std::uint32_t>(randomInt()));
            }
        }
        // Followed on every update, key or not, because the other player's messages can change the
        // phase too. The screen is changed only while this one is still current.
        const int code = online_screens::screenOf(lobby->getPhase());
        if (code != SCREEN_STAGING && getState() == SCREEN_STAGING) {
            setState(code);
        }
        return;
    }
    if (!pollKeys()) {
        return;
    }
    // Back is tested first and wins if both keys are down.
    if (isBackPressed()) {
        setState(SCREEN_LEVEL_SELECT);
    } else if (isConfirmPressed()) {
        setState(SCREEN_START_MATCH);
    }
}

void
StagingMenu::setShip(int ship, int player)
{
    const bool left = player == PLAYER_2;
    const int label = left ? LEFT_NAME_LABEL : RIGHT_NAME_LABEL;
    const content::ShipRow& shown = content::ship(ship);
    textEntry(label).text = shown.displayName;
    // The picture is found by the ship's staging slot and not by its index: slot 3 shows
    // FIRST_SHIP_FRAME + 3.
    setFixedFrame(left ? LEFT_SHIP_ENTRY : RIGHT_SHIP_ENTRY, FIRST_SHIP_FRAME + shown.stagingSlot);
    // Names differ in width, so the label is centred again after each change of text.
    centreLabelOn(label, getScreenWidth() / 2 + (left ? LEFT_NAME_OFFSET_X_PX : RIGHT_NAME_OFFSET_X_PX));
}

void
StagingMenu::setLevel(int level)
{
    const content::SectorRow& shown = content::sector(level);
    textEntry(LEVEL_NAME_LABEL).text = shown.name;
    // The sector pictures are counted by the row's id, so id 0 shows the first one.
    setFixedFrame(SECTOR_ENTRY, FIRST_SECTOR_FRAME + shown.id);
    centreLabelOn(LEVEL_NAME_LABEL, getScreenWidth() / 2);
}
