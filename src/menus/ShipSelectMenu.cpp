// Ship selection: grid, cursors, ready marks, and each pilot's ship shown on his half.
#include "menus/ShipSelectMenu.h"

#include <algorithm>
#include <vector>

#include "content/frames/ShipSelectMenuFrames.h"
#include "menus/OnlineScreens.h"
#include "menus/ScreenState.h"
#include "net/Lobby.h"
#include "ships/ShipRatings.h"

namespace {

// Lets two pilots pick ships from one grid, either at one keyboard or through a lobby. load builds
// the sprite and label tables that the entry numbers in LAYOUTS point into, and update reads keys,
// settles the pilots' state and then redraws from it. Offline the keys change the pilots directly,
// and two ready seats lead to the level selection. With a lobby set, the keys send requests to it
// and followLobby copies its seats back over the pilots, so the lobby decides choices, ready marks
// and the next screen.
constexpr const char* ANIMATION_FILE = "Data/Menu/ShipSelect/ShipSelectMenu.dat";
// Background, two portraits, twelve icons, two marks, two cursors and twelve bar sprites: 1 + 2 +
// 12 + 2 + 2 + 12 = 31. load must fill its table in the order these entry numbers assume.
constexpr int SPRITE_ENTRIES = 31;
// Labels 0 to 37 belong to the two halves in LAYOUTS, 38 to 41 say who flies each seat, and 42 is
// the waiting notice.
constexpr int TEXT_ENTRIES = 43;

constexpr int BACKGROUND_ENTRY = 0;
constexpr int FIRST_ICON_ENTRY = 3;
constexpr int BACKGROUND_FRAME = 1;
// Portrait and grid icon frames by ship index; an icon is its portrait's frame + 12.
constexpr int FIRST_PORTRAIT_FRAME = frames::ship_select_menu::PORTRAITS.first;

// A ship's portrait frame by ship index.
int
portraitFrame(int ship)
{
    return FIRST_PORTRAIT_FRAME + content::ship(ship).portraitSlot;
}
constexpr int ICON_FRAME_OFFSET = frames::ship_select_menu::ICONS.first - frames::ship_select_menu::PORTRAITS.first;

constexpr int GRID_COLUMNS = 3;
constexpr int GRID_PITCH_PX = 90;
constexpr int GRID_LEFT_OFFSET_PX = -90;
constexpr int GRID_TOP_OFFSET_PX = -277;

constexpr int MARK_READY_ALPHA = 64;
constexpr int PORTRAIT_OFFSET_Y_PX = -192;
constexpr int NAME_OFFSET_Y_PX = 15;
constexpr std::array<int, 6> CAPTION_OFFSETS_Y_PX{70, 85, 100, 135, 150, 165};
constexpr std::array<const char*, 6> CAPTIONS{"Power:", "Defense:", "Speed:",
                                              "Primary weapon:", "Secondary weapon:", "Special weapon:"};
constexpr int DESCRIPTION_CAPTION_OFFSET_Y_PX = 200;
constexpr std::array<int, 3> WEAPON_OFFSETS_Y_PX{135, 150, 165};
constexpr std::array<const char*, 3> WEAPON_PLACEHOLDERS{"Primary", "Secondary", "Special"};
constexpr int FIRST_LINE_OFFSET_Y_PX = 215;
constexpr int LINE_PITCH_PX = 15;
constexpr int DESCRIPTION_LINES = 8;
// The line placeholder is exactly this many characters long.
constexpr int DESCRIPTION_WIDTH_CHARS = 40;
constexpr const char* LINE_PLACEHOLDER = "0123456789012345678901234567890123456789";

// Bars, top to bottom: power, defense, speed; each drawn whole with its fill over it.
constexpr std::array<int, 3> BAR_FRAMES{frames::ship_select_menu::POWER_BAR.first,
                                        frames::ship_select_menu::DEFENSE_BAR.first,
                                        frames::ship_select_menu::SPEED_BAR.first};
// Each bar sits 8 pixels below the offset of its caption: 70, 85 and 100 become 78, 93 and 108.
constexpr std::array<int, 3> BAR_OFFSETS_Y_PX{78, 93, 108};
// Width of one rating point, so a rating of 5 fills 5 * 11.6 = 58 pixels.
constexpr float RATING_STEP_PX = 11.6f;

// Where one player's half of the screen puts things. Offsets are from the screen's
// horizontal centre; entries index the sprite and label tables.
struct PilotLayout {
    int portraitEntry;
    int markEntry;
    int cursorEntry;
    // First of six consecutive entries: for each bar the whole bar, then its fill.
    int firstBarEntry;
    int nameLabel;
    int firstCaptionLabel;
    int descriptionCaptionLabel;
    int firstWeaponLabel;
    int firstLineLabel;
    int portraitOffsetX;
    int nameOffsetX;
    int captionRightOffsetX;
    int textOffsetX;
    int weaponOffsetX;
    int barOffsetX;
    int firstCursorFrame;
    int lastCursorFrame;
    int markFrame;
    // This frame and the mark cell below matter only between load and the first update, which
    // replaces both from the pilot's choice.
    int loadPortraitFrame;
    int loadMarkCell;
    const char* namePlaceholder;
};

// Player 1 (right half), then player 2 (left half).
constexpr std::array<PilotLayout, 2> LAYOUTS{{
    {2, 15, 17, 19, 0, 1, 7, 16, 22, 344, 340, 310, 202, 315, 345, 26, 31, 38, 2, 0, "P1 Ship Name"},
    {1, 16, 18, 25, 8, 9, 15, 19, 30, -344, -345, -375, -482, -370, -340, 32, 37, 39, 5, 2, "P2 Ship Name"},
}};

// "Computer" under the ship's name while the seat is handed over: player 1's label,
// then player 2's.
constexpr std::array<int, 2> COMPUTER_LABELS{38, 39};
constexpr const char* COMPUTER_TEXT = "Computer";
constexpr int COMPUTER_OFFSET_Y_PX = NAME_OFFSET_Y_PX + LINE_PITCH_PX;
// Online, who flies each seat: "You" on this machine's, under the computer's label.
constexpr std::array<int, 2> WHO_LABELS{40, 41};
constexpr const char* YOU_TEXT = "You";
constexpr const char* OTHER_TEXT = "The other player";
constexpr int WHO_OFFSET_Y_PX = COMPUTER_OFFSET_Y_PX + LINE_PITCH_PX;
// Online, while nothing comes from the other machine: under the grid's caption.
constexpr int WAITING_LABEL = 42;
constexpr const char* WAITING_TEXT = "Waiting for the other player";
constexpr int WAITING_OFFSET_Y_PX = 160;

} // namespace

ShipSelectMenu::ShipSelectMenu()
    : BaseMenu(SPRITE_ENTRIES, TEXT_ENTRIES)
    , pilots{{{START_CELLS[PLAYER_1], false}, {START_CELLS[PLAYER_2], false}}}
{
}

void
ShipSelectMenu::load(SDL_Surface* mainScreen)
{
    BaseMenu::load(mainScreen);
    // Player 2's portrait comes before player 1's, which is why LAYOUTS gives player 1 entry 2 and
    // player 2 entry 1. Changing this order means changing those numbers.
    std::vector<Sprite*> table{&background, &p2Portrait, &p1Portrait};
    for (Sprite& icon : icons) {
        table.push_back(&icon);
    }
    table.insert(table.end(), {&p1Mark, &p2Mark, &p1Cursor, &p2Cursor});
    for (auto& playerBars : bars) {
        for (Sprite& bar : playerBars) {
            table.push_back(&bar);
        }
    }
    bindSprites(frames, ANIMATION_FILE, table);

    const int halfW = getScreenWidth() / 2;
    const int halfH = getScreenHeight() / 2;
    setFixedFrame(BACKGROUND_ENTRY, BACKGROUND_FRAME);
    placeSprite(BACKGROUND_ENTRY, static_cast<float>(halfW), static_cast<float>(halfH));
    for (int cell = 0; cell < shipCount; ++cell) {
        // The icon uses the same slot as the ship's portrait, shifted by the distance between the
        // two frame ranges, so both stay in step when a ship's portraitSlot changes.
        setFixedFrame(FIRST_ICON_ENTRY + cell, portraitFrame(cell) + ICON_FRAME_OFFSET);
        placeSprite(FIRST_ICON_ENTRY + cell, cellX(cell), cellY(cell));
    }

    for (std::size_t player = 0; player < PLAYER_COUNT; ++player) {
        const PilotLayout& at = LAYOUTS[player];
        setFixedFrame(at.portraitEntry, at.loadPortraitFrame);
        placeSprite(at.portraitEntry, static_cast<float>(halfW + at.portraitOffsetX),
                    static_cast<float>(halfH + PORTRAIT_OFFSET_Y_PX));
        setFixedFrame(at.markEntry, at.markFrame);
        placeSprite(at.markEntry, cellX(at.loadMarkCell), cellY(at.loadMarkCell));
        // Zero alpha hides the mark until setReady shows it.
        setSpriteAlpha(at.markEntry, 0);
        const int cursorCell = pilots[player].choice;
        setFrames(at.cursorEntry, at.firstCursorFrame, at.firstCursorFrame, at.lastCursorFrame);
        placeSprite(at.cursorEntry, cellX(cursorCell), cellY(cursorCell));
        for (std::size_t bar = 0; bar < BAR_FRAMES.size(); ++bar) {
            // Bars take two entries each: for player 1, speed is bar 2, so the whole bar is 19 + 4
            // = 23 and its fill is 24.
            const int barEntry = at.firstBarEntry + static_cast<int>(2 * bar);
            const float x = static_cast<float>(halfW + at.barOffsetX);
            const float y = static_cast<float>(halfH + BAR_OFFSETS_Y_PX[bar]);
            setFixedFrame(barEntry, BAR_FRAMES[bar]);
            placeSprite(barEntry, x, y);
            // The fill's frame directly follows the whole bar's frame, and it starts at the same
            // place; setRatingBars later gives it its width and shifts it.
            setFixedFrame(barEntry + 1, BAR_FRAMES[bar] + 1);
            placeSprite(barEntry + 1, x, y);
        }

        setLabel(at.nameLabel, at.namePlaceholder, static_cast<float>(halfW + at.nameOffsetX),
                 static_cast<float>(halfH + NAME_OFFSET_Y_PX));
        centreLabelOn(at.nameLabel, halfW + at.nameOffsetX);
        for (std::size_t caption = 0; caption < CAPTIONS.size(); ++caption) {
            const int label = at.firstCaptionLabel + static_cast<int>(caption);
            setLabel(label, CAPTIONS[caption], 0.0f, static_cast<float>(halfH + CAPTION_OFFSETS_Y_PX[caption]));
            rightAlignLabel(label, halfW + at.captionRightOffsetX);
        }
        setLabel(at.descriptionCaptionLabel, "Description:", static_cast<float>(halfW + at.textOffsetX),
                 static_cast<float>(halfH + DESCRIPTION_CAPTION_OFFSET_Y_PX));
        for (std::size_t weapon = 0; weapon < WEAPON_PLACEHOLDERS.size(); ++weapon) {
            setLabel(at.firstWeaponLabel + static_cast<int>(weapon), WEAPON_PLACEHOLDERS[weapon],
                     static_cast<float>(halfW + at.weaponOffsetX),
                     static_cast<float>(halfH + WEAPON_OFFSETS_Y_PX[weapon]));
        }
        for (int line = 0; line < DESCRIPTION_LINES; ++line) {
            setLabel(at.firstLineLabel + line, LINE_PLACEHOLDER, static_cast<float>(halfW + at.textOffsetX),
                     static_cast<float>(halfH + FIRST_LINE_OFFSET_Y_PX + LINE_PITCH_PX * line));
        }
    }
}

void
ShipSelectMenu::update(float elapsedMs)
{
    // Keys go to the lobby before its seats are copied back, so the rest of this update draws the
    // lobby's view rather than the local guess.
    if (lobby != nullptr) {
        readOnlineKeys();
        followLobby();
    } else {
        readKeys();
    }
    p1Cursor.update(elapsedMs);
    p2Cursor.update(elapsedMs);
    // Online the ready flags come from the lobby's seats, so computer seats are not confirmed
    // here.
    if (lobby == nullptr) {
        confirmComputerSeats();
    }
    // Drawn after keys, lobby and computer seats are settled, so the portrait, texts and bars
    // belong to this update's choice.
    showShip(PLAYER_1);
    showShip(PLAYER_2);
    for (std::size_t player = 0; player < PLAYER_COUNT; ++player) {
        const PilotLayout& at = LAYOUTS[player];
        const int cell = pilots[player].choice;
        // The mark follows the cursor even while its alpha hides it, so it is already on the right
        // cell when the pilot confirms.
        placeSprite(at.markEntry, cellX(cell), cellY(cell));
        placeSprite(at.cursorEntry, cellX(cell), cellY(cell));
        const int computerLabel = COMPUTER_LABELS[player];
        // load leaves this label, the one for who flies the seat and the waiting notice alone;
        // they are set in full here on each update and then shown or hidden.
        setLabel(computerLabel, COMPUTER_TEXT, 0.0f, static_cast<float>(getScreenHeight() / 2 + COMPUTER_OFFSET_Y_PX));
        centreLabelOn(computerLabel, getScreenWidth() / 2 + at.nameOffsetX);
        textEntry(computerLabel).visible = pilots[player].computer;
        const int whoLabel = WHO_LABELS[player];
        const bool mine = lobby != nullptr && lobby->getLocalSeat() == static_cast<int>(player);
        setLabel(whoLabel, mine ? YOU_TEXT : OTHER_TEXT, 0.0f, static_cast<float>(getScreenHeight() / 2 + WHO_OFFSET_Y_PX));
        centreLabelOn(whoLabel, getScreenWidth() / 2 + at.nameOffsetX);
        textEntry(whoLabel).visible = lobby != nullptr;
    }
    setLabel(WAITING_LABEL, WAITING_TEXT, 0.0f, static_cast<float>(getScreenHeight() / 2 + WAITING_OFFSET_Y_PX),
             MEDIUM_FONT);
    centreLabelOnScreen(WAITING_LABEL);
    textEntry(WAITING_LABEL).visible = lobby != nullptr && lobby->isWaiting();
    // Offline only: with a lobby, followLobby picks the next screen from the phase. Since computer
    // seats were confirmed above, one person's confirm against a computer gets here in the same
    // update.
    if (lobby == nullptr && pilots[PLAYER_1].ready && pilots[PLAYER_2].ready) {
        setState(SCREEN_LEVEL_SELECT);
    }
}

void
ShipSelectMenu::setLobby(Lobby* online)
{
    lobby = online;
    // The seats are copied at once, so the pilots match the lobby before the next update. Passing
    // null returns the screen to local keys and leaves the pilots as they were.
    if (lobby != nullptr) {
        followLobby();
    }
}

void
ShipSelectMenu::followLobby()
{
    for (std::size_t player = 0; player < PLAYER_COUNT; ++player) {
        const LobbySeat& seat = lobby->getSeat(static_cast<int>(player));
        pilots[player].choice = seat.ship;
        pilots[player].computer = seat.computer;
        // Going through setReady keeps the mark's alpha in step with the flag; an unchanged flag
        // needs no new alpha.
        if (pilots[player].ready != seat.ready) {
            setReady(player, seat.ready);
        }
    }
    const int code = online_screens::screenOf(lobby->getPhase());
    // A screen is asked for only while none has been yet. After back, readOnlineKeys has already
    // set the main menu, and this check keeps the phase from replacing that request in the same
    // update.
    if (code != SCREEN_SHIP_SELECT && getState() == SCREEN_SHIP_SELECT) {
        setState(code);
    }
}

void
ShipSelectMenu::readOnlineKeys()
{
    if (!pollKeys()) {
        return;
    }
    const Input& keys = getInput();
    if (isBackPressed()) {
        // Leaving the ships leaves the duel: the other player is told.
        lobby->leave();
        setState(SCREEN_MAIN_MENU);
        return;
    }
    // The person at this machine uses player 1's keys whichever seat the lobby gave, so the seat
    // number decides which half they steer.
    const std::size_t mine = static_cast<std::size_t>(lobby->getLocalSeat());
    if (isConfirmPressed()) {
        // Only the lobby is told; the pilot's own flag and mark change when followLobby copies the
        // seat back.
        lobby->setReady(!lobby->getLocal().ready);
    }
    if (keys.isP1Primary()) {
        lobby->setComputer(!lobby->getLocal().computer);
    }
    // move works on the local copy to apply the grid's limits, and the resulting cell is then
    // handed to the lobby. Without that hand-over followLobby would put the seat's old ship back.
    move(mine, keys.isP1Up(), keys.isP1Down(), keys.isP1Left(), keys.isP1Right());
    lobby->pointShip(pilots[mine].choice);
}

void
ShipSelectMenu::reset()
{
    // Clears the ready flags and hides the marks, but keeps each pilot's ship and computer choice
    // for the next round of selection.
    for (std::size_t player = 0; player < PLAYER_COUNT; ++player) {
        pilots[player].ready = false;
        setSpriteAlpha(LAYOUTS[player].markEntry, 0);
    }
}

void
ShipSelectMenu::readKeys()
{
    if (!pollKeys()) {
        return;
    }
    const Input& keys = getInput();
    if (isBackPressed()) {
        setState(SCREEN_MAIN_MENU);
        return;
    }
    // Both pilots act in the same turn: one pressing never blocks the other.
    if (isConfirmPressed()) {
        toggleReady(PLAYER_1);
    }
    if (keys.isP2Secondary()) {
        toggleReady(PLAYER_2);
    }
    if (keys.isP1Primary()) {
        toggleComputer(PLAYER_1);
    }
    if (keys.isP2Primary()) {
        toggleComputer(PLAYER_2);
    }
    // Moves come after the ready toggles, so a pilot who confirms in this turn stays on the cell,
    // while one who withdraws can move straight away.
    move(PLAYER_1, keys.isP1Up(), keys.isP1Down(), keys.isP1Left(), keys.isP1Right());
    move(PLAYER_2, keys.isP2Up(), keys.isP2Down(), keys.isP2Left(), keys.isP2Right());
}

void
ShipSelectMenu::toggleReady(std::size_t player)
{
    setReady(player, !pilots[player].ready);
}

void
ShipSelectMenu::setReady(std::size_t player, bool ready)
{
    // Flag and mark change together here; code that sets one alone must set the other too, as
    // reset does.
    pilots[player].ready = ready;
    setSpriteAlpha(LAYOUTS[player].markEntry, ready ? MARK_READY_ALPHA : 0);
}

void
ShipSelectMenu::toggleComputer(std::size_t player)
{
    // A seat that has confirmed keeps its pilot.
    Pilot& pilot = pilots[player];
    if (!pilot.ready) {
        pilot.computer = !pilot.computer;
    }
}

void
ShipSelectMenu::confirmComputerSeats()
{
    // Computer seats wait for a first confirm and for every person. With a person and a computer,
    // the person's confirm readies both; with two computers, confirming either seat readies the
    // other. A confirmed computer facing an undecided person changes nothing.
    bool anyReady = false;
    bool peopleReady = true;
    for (const Pilot& pilot : pilots) {
        anyReady = anyReady || pilot.ready;
        peopleReady = peopleReady && (pilot.ready || pilot.computer);
    }
    if (!anyReady || !peopleReady) {
        return;
    }
    for (std::size_t player = 0; player < PLAYER_COUNT; ++player) {
        if (pilots[player].computer && !pilots[player].ready) {
            setReady(player, true);
        }
    }
}

void
ShipSelectMenu::move(std::size_t player, bool up, bool down, bool left, bool right)
{
    Pilot& pilot = pilots[player];
    // A confirmed pilot is pinned to the cell until the ready flag is cleared.
    if (pilot.ready) {
        return;
    }
    // Up and down stay inside the grid; left and right run through the cells in
    // index order, from one row's end into the next row.
    if (up && pilot.choice - GRID_COLUMNS >= 0) {
        pilot.choice -= GRID_COLUMNS;
    }
    // With twelve ships, down from cell 10 would give 13 and is ignored, while cell 8 moves to 11.
    // Each key is tested on its own, so down and right in one turn both apply.
    if (down && pilot.choice + GRID_COLUMNS < shipCount) {
        pilot.choice += GRID_COLUMNS;
    }
    if (left) {
        // The first cell holds on left and the last on right; in between, right from cell 2 leads
        // to cell 3, the start of the next row.
        pilot.choice = std::max(pilot.choice - 1, 0);
    }
    if (right) {
        pilot.choice = std::min(pilot.choice + 1, shipCount - 1);
    }
}

void
ShipSelectMenu::showShip(std::size_t player)
{
    const PilotLayout& at = LAYOUTS[player];
    const int choice = pilots[player].choice;
    const content::ShipRow& ship = content::ship(choice);
    const int halfW = getScreenWidth() / 2;

    setFixedFrame(at.portraitEntry, portraitFrame(choice));
    textEntry(at.nameLabel).text = ship.displayName;
    textEntry(at.firstWeaponLabel).text = ship.primaryWeapon;
    textEntry(at.firstWeaponLabel + 1).text = ship.secondaryWeapon;
    textEntry(at.firstWeaponLabel + 2).text = ship.specialWeapon;
    // The description is given the eight line labels from firstLineLabel on, at up to 40
    // characters each.
    wrapIntoLabels(ship.description, at.firstLineLabel, DESCRIPTION_LINES, DESCRIPTION_WIDTH_CHARS);
    setRatingBars(player, ship);
    // Centring comes after the new name is in the label, because the position depends on the width
    // of the text.
    centreLabelOn(at.nameLabel, halfW + at.nameOffsetX);
}

void
ShipSelectMenu::setRatingBars(std::size_t player, const content::ShipRow& ship)
{
    const PilotLayout& at = LAYOUTS[player];
    const float barX = static_cast<float>(getScreenWidth() / 2 + at.barOffsetX);
    // The order must be that of BAR_FRAMES: power, defense, speed. The first two are worked out
    // from the ship's id, while speed is taken from its row.
    const std::array<int, 3> ratings{ship_ratings::power(ship.id), ship_ratings::defense(ship.id), ship.speed};
    for (std::size_t bar = 0; bar < ratings.size(); ++bar) {
        // Each fill grows from the bar's left end: its centre sits half the missing
        // part left of the bar's centre.
        SpriteEntry& fill = spriteEntry(at.firstBarEntry + static_cast<int>(2 * bar) + 1);
        const float rating = static_cast<float>(ratings[bar]);
        fill.width = rating * RATING_STEP_PX;
        // With a MAX_RATING of 5, a rating of 3 is 34.8 wide and centred 2 * 11.6 / 2 = 11.6 left
        // of barX. Its left end is then 11.6 + 17.4 = 29 pixels from barX, the same as for a full
        // bar of 58.
        fill.x = barX - (static_cast<float>(content::MAX_RATING) - rating) * RATING_STEP_PX / 2.0f;
    }
}

float
ShipSelectMenu::cellX(int cell) const
{
    // The remainder gives the column: cell 5 is in column 2, so its centre offset is -90 + 90 * 2
    // = 90.
    return static_cast<float>(getScreenWidth() / 2 + GRID_LEFT_OFFSET_PX + GRID_PITCH_PX * (cell % GRID_COLUMNS));
}

float
ShipSelectMenu::cellY(int cell) const
{
    // Whole division gives the row: cell 5 is in row 1, so its offset is -277 + 90 = -187.
    return static_cast<float>(getScreenHeight() / 2 + GRID_TOP_OFFSET_PX + GRID_PITCH_PX * (cell / GRID_COLUMNS));
}
