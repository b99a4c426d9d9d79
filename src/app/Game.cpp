// Outer loop over menus and matches, the menu loop and the switch between screens.
#include "app/Game.h"

#include <SDL.h>

#include <cstdio>
#include <ctime>
#include <memory>

#include "audio/AudioManager.h"
#include "base/ErrorLog.h"
#include "computer/SeatPilots.h"
#include "graphics/LoadingScreen.h"
#include "match/FrameClock.h"
#include "match/Match.h"
#include "menus/CreditsMenu.h"
#include "menus/InstructionsMenu.h"
#include "menus/LevelSelectMenu.h"
#include "menus/MainMenu.h"
#include "menus/MenuSet.h"
#include "menus/OnlineMenu.h"
#include "menus/OptionsMenu.h"
#include "menus/ScreenState.h"
#include "menus/ShipSelectMenu.h"
#include "menus/SplashMenu.h"
#include "menus/StagingMenu.h"
#include "net/Lobby.h"
#include "platform/Settings.h"
#include "replay/ReplayCursor.h"
#include "replay/ReplayFolder.h"
#include "replay/ReplayHeaders.h"
#include "replay/ReplayRecorder.h"

namespace {

// Runs the program as passes: each builds the menus, loops over their turns until a screen asks to
// quit or to fight, frees them and then plays what was chosen. A screen asks for a change by
// altering its own code, which menuTurn copies into state and compares with previousState before
// switchScreen picks the next screen. The lobby outlives the passes, so an online duel can go from
// one fight to the next through fresh menus. openLobby has to come before the first pass, since
// the menus are handed the lobby and the end of a pass reads its phase.
constexpr const char* MENU_MUSIC_FILE = "Data/Music/LoveLikeWinter.ogg";
constexpr int STAGING_FADE_MS = 1000;
constexpr int FIRST_PROGRESS = 0;
constexpr int PLAYER_1 = 1;
constexpr int PLAYER_2 = 2;
constexpr int EXIT_REFUSED = 2;


// True when the window was uncovered or brought back since the last turn: it then
// shows whatever was there before until each part is shown again. Leaves the events
// for the screen's own input.
bool
windowUncovered()
{
    // Peeking only looks at events already queued, so they are gathered first.
    SDL_PumpEvents();
    SDL_Event event;
    // An error comes back as -1 and counts as not uncovered. A peeked event stays queued, so the
    // answer remains true until something takes it out.
    return SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_VIDEOEXPOSEMASK | SDL_ACTIVEEVENTMASK) > 0;
}

} // namespace

Game::Game(Settings& gameSettings, AudioManager& gameAudio)
    : settings(gameSettings)
    , audio(gameAudio)
    , state(SCREEN_SPLASH)
    , previousState(SCREEN_SPLASH)
{
}

// Defaulted here because the header only declares Lobby, and the unique_ptr needs the whole type
// to delete it.
Game::~Game() = default;

void
Game::openLobby()
{
    // Any earlier lobby is replaced. setInputDelay and startOnline must have been called by now,
    // as their values are read only here.
    lobby = std::make_unique<Lobby>(online::greeting(), settings.getResX(), settings.getResY(),
                                    ShipSelectMenu::START_CELLS);
    lobby->setInputDelay(inputDelay);
    // Read while onlineStart still holds the choice; enterMenus clears it once the online screen
    // has its orders.
    if (onlineStart && onlineStart->computerSeat) {
        lobby->setComputer(true);
    }
}

Lobby*
Game::onlineLobby() const
{
    // A lobby that exists but is not online counts as none, so callers need only one null test.
    return lobby && lobby->isOnline() ? lobby.get() : nullptr;
}

void
Game::run()
{
    openLobby();
    while (state != SCREEN_QUIT) {
        int level = 0;
        int firstShip = 0;
        int secondShip = 0;
        PilotKind firstPilot = PilotKind::PERSON;
        PilotKind secondPilot = PilotKind::PERSON;
        {
            LoadingScreen loading;
            loading.init(settings.getScreen());
            loading.showProgress(FIRST_PROGRESS);
            auto menus = std::make_unique<MenuSet>();
            menus->load(settings.getScreen(), &settings, &audio, loading, lobby.get());
            audio.music.load(MENU_MUSIC_FILE);
            enterMenus(*menus);
            runMenus(*menus);
            if (state != SCREEN_QUIT) {
                loading.showLoading();
            }
            // The choices live in the screens, so they are copied out before the screens are
            // destroyed.
            level = menus->getLevelSelectMenu().getLevel();
            firstShip = menus->getShipSelectMenu().getPlayer1Ship();
            secondShip = menus->getShipSelectMenu().getPlayer2Ship();
            firstPilot = menus->getShipSelectMenu().getPlayer1Pilot();
            secondPilot = menus->getShipSelectMenu().getPlayer2Pilot();
            // The screens go first, then the loading screen at the end of this block.
            current = nullptr;
            menus.reset();
        }
        // Local and online fights leave the menus with the same code; the lobby's phase tells them
        // apart. An online fight takes its sector and ships from the lobby, and the values copied
        // above go unused.
        if (state == SCREEN_START_MATCH && lobby->getPhase() == LobbyPhase::STARTED) {
            playOnlineFight();
            state = SCREEN_MAIN_MENU;
        } else if (state == SCREEN_START_MATCH) {
            playMatch(level, firstShip, secondShip, firstPilot, secondPilot);
            state = SCREEN_MAIN_MENU;
        }
        firstPass = false;
    }
    // The other machine hears that this one has gone.
    lobby.reset();
}

void
Game::enterMenus(MenuSet& menus)
{
    // A new pass's screens may lie where the last pass's did.
    shown = nullptr;
    int first = SCREEN_MAIN_MENU;
    if (firstPass && onlineStart) {
        first = SCREEN_ONLINE;
    } else if (firstPass) {
        first = SCREEN_SPLASH;
    } else if (onlineLobby() != nullptr) {
        // After an online fight both machines choose the next one.
        first = SCREEN_SHIP_SELECT;
    }
    // Switching comes before hostOn or call because it runs the online screen's enter().
    switchScreen(menus, first);
    state = first;
    // With both codes equal, the first turn switches only if the screen's own update changes its
    // code.
    previousState = first;
    if (first == SCREEN_ONLINE) {
        OnlineMenu& screen = menus.getOnlineMenu();
        if (onlineStart->hosting) {
            screen.hostOn(onlineStart->address.port);
        } else {
            screen.call(onlineStart->address);
        }
        // The request is used up, so entering the menus again does not host or call a second time.
        onlineStart.reset();
    }
}

void
Game::menuTurn(MenuSet& menus, float elapsedMs)
{
    if (current == nullptr) {
        enterMenus(menus);
    }
    if (lobby) {
        // Summed from the turns rather than read from a clock: turns of 16 and 17 ms move it on by
        // 33, however long a fight lay between them.
        lobbyClockMs += static_cast<double>(elapsedMs);
        lobby->update(lobbyClockMs);
    }
    // play must not be reached while staging: it would start the track over as soon as the fade
    // had halted it.
    if (state == SCREEN_STAGING) {
        audio.music.fadeOut(STAGING_FADE_MS);
    } else if (settings.isMusicOn()) {
        audio.music.play();
    }

    if (windowUncovered()) {
        current->showWhole();
    }
    current->update(elapsedMs);
    state = current->getState();
    // Quit and start the match pass through here too. switchScreen then keeps the current screen,
    // which is updated a second time and drawn once more before runMenus sees the code and stops.
    if (state != previousState) {
        previousState = state;
        switchScreen(menus, state);
        // The screen now current runs in this same turn, so the one it replaced is
        // never drawn again.
        current->update(elapsedMs);
    }
    if (current != shown) {
        current->showWhole();
        shown = current;
    }
    // The screen is not locked around drawing: blits onto a locked surface
    // fail, as they do in the match.
    current->drawChanges(menuUpdates);
}

void
Game::switchScreen(MenuSet& menus, int code)
{
    switch (code) {
    case SCREEN_MAIN_MENU:
        current = &menus.getMainMenu();
        break;
    case SCREEN_INSTRUCTIONS:
        current = &menus.getInstructionsMenu();
        break;
    case SCREEN_OPTIONS:
        current = &menus.getOptionsMenu();
        break;
    case SCREEN_CREDITS:
        current = &menus.getCreditsMenu();
        break;
    case SCREEN_SHIP_SELECT:
        current = &menus.getShipSelectMenu();
        break;
    case SCREEN_LEVEL_SELECT:
        current = &menus.getLevelSelectMenu();
        break;
    case SCREEN_SPLASH:
        current = &menus.getSplashMenu();
        break;
    case SCREEN_STAGING:
        current = &menus.getStagingMenu();
        break;
    case SCREEN_ONLINE:
        current = &menus.getOnlineMenu();
        break;
    default:
        // Returns before setState, so the screen keeps the code it asked with.
        return;
    }
    // A screen left earlier still holds the code it left with; without this, menuTurn would read
    // that code and move straight on.
    current->setState(code);
    if (code == SCREEN_SHIP_SELECT) {
        menus.getShipSelectMenu().reset();
        // Null outside a duel, which also clears a lobby handed over for an earlier one.
        menus.getShipSelectMenu().setLobby(onlineLobby());
    } else if (code == SCREEN_LEVEL_SELECT) {
        menus.getLevelSelectMenu().setLobby(onlineLobby());
    } else if (code == SCREEN_STAGING) {
        StagingMenu& staging = menus.getStagingMenu();
        const ShipSelectMenu& ships = menus.getShipSelectMenu();
        // Online the lobby's sector counts, not what this machine's level screen holds.
        staging.setLevel(onlineLobby() != nullptr ? onlineLobby()->getSector() : menus.getLevelSelectMenu().getLevel());
        staging.setShip(ships.getPlayer1Ship(), PLAYER_1);
        staging.setShip(ships.getPlayer2Ship(), PLAYER_2);
        staging.setLobby(onlineLobby());
    } else if (code == SCREEN_ONLINE) {
        menus.getOnlineMenu().enter();
    } else if (code == SCREEN_MAIN_MENU && lobby && !lobby->isOnline() && !lobby->getEnding().empty()) {
        // Why the online duel ended, for a moment.
        menus.getMainMenu().setNotice(lobby->takeEnding());
    }
}

void
Game::playOnlineFight()
{
    Link* link = lobby->getLink();
    // Without a link no fight is played and the lobby is left as it was.
    if (link == nullptr) {
        return;
    }
    const SessionEnd end = online::playFight(settings, audio, *link, lobby->getStart(), lobby->getLocalSeat(),
                                             lobby->getLocal().computer, replaysFolder);
    switch (end) {
    case SessionEnd::NONE:
        // Takes the same clock as update, so the lobby sees one continuous time.
        lobby->rematch(lobbyClockMs);
        break;
    case SessionEnd::LEFT:
        lobby->leave();
        break;
    default:
        // The text kept here is what the main menu shows as its notice once the lobby is offline.
        lobby->end(RollbackSession::describe(end));
        break;
    }
}

void
Game::runMenus(MenuSet& menus)
{
    // Paced like the match: each turn's reading sleeps out the rest of the frame.
    FrameClock clock;
    // Read after the menus are loaded, so loading time does not count towards the first turn.
    float previousTick = clock.ticks();
    while (state != SCREEN_QUIT && state != SCREEN_START_MATCH) {
        const float tick = clock.ticks();
        const float elapsedMs = tick - previousTick;
        previousTick = tick;
        menuTurn(menus, elapsedMs);
    }
}

void
Game::playMatch(int level, int firstShip, int secondShip, PilotKind firstPilot, PilotKind secondPilot)
{
    // A match holds every object of the fight; it lives on the heap, not the stack,
    // and so does its record's reserve.
    auto match = std::make_unique<Match>();
    if (!match->setup(&settings, &audio, level, firstShip, secondShip, firstPilot, secondPilot)) {
        return;
    }
    seats::seatPilots(*match);
    auto recorder = std::make_unique<ReplayRecorder>();
    recorder->begin(replay::describe(match->getFight().getSetup(), {firstPilot, secondPilot}, replay::setsOf(*match),
                                     static_cast<std::int64_t>(std::time(nullptr))));
    // The match gets a plain pointer, so the recorder has to live until run returns. It must also
    // have begun by then.
    match->setRecorder(recorder.get());
    match->run();
    recorder->finish(match->getFight());
    // Recording goes on even without a folder; only the writing is left out.
    if (!replaysFolder.empty()) {
        ReplayFolder(replaysFolder).write(recorder->getRecord());
    }
}

int
Game::replay(const replay::ReplayRecord& record)
{
    const replay::ReplayHeader& header = record.header;
    auto match = std::make_unique<Match>();
    // Set up with the recorded seed, ships and pilots, and before the compatibility check, because
    // the digest compared there is made from the match's own data.
    if (!match->setupSeeded(&settings, &audio, header.level, header.ships[0], header.ships[1], header.pilots[0],
                            header.pilots[1], header.seed)) {
        return EXIT_REFUSED;
    }
    const std::string problem = replay::whyIncompatible(header, replay::dataDigest(replay::setsOf(*match)));
    if (!problem.empty()) {
        // A problem of "wrong version" would read "The replay is refused: wrong version." in the
        // log, after "ERROR: ", and on standard error, after "voidarc: ".
        const std::string line = "The replay is refused: " + problem + ".";
        logError("ERROR: " + line);
        std::fprintf(stderr, "voidarc: %s\n", line.c_str());
        return EXIT_REFUSED;
    }
    ReplayCursor frames(record);
    match->replay(frames);
    return 0;
}
