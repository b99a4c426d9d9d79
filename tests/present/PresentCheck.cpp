// Plays a scripted fight and a walk through the menus on a real X display, where
// each frame shows only the rectangles it changed, and at set frames compares what
// the X server holds with a full redraw of the same frame: any difference is a trail
// or a stale pixel. Run from the runnable folder with DISPLAY naming the X server;
// exit code 0 when every compared frame is identical.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/Game.h"
#include "audio/AudioManager.h"
#include "computer/SeatPilots.h"
#include "content/SectorTable.h"
#include "content/ShipTable.h"
#include "graphics/LoadingScreen.h"
#include "input/KeyEvents.h"
#include "match/FrameClock.h"
#include "match/Match.h"
#include "menus/BaseMenu.h"
#include "menus/LevelSelectMenu.h"
#include "menus/MainMenu.h"
#include "menus/MenuSet.h"
#include "menus/OptionsMenu.h"
#include "menus/ShipSelectMenu.h"
#include "menus/SplashMenu.h"
#include "platform/Settings.h"
#include "present/RootCapture.h"
#include "ships/Ship.h"

namespace {

constexpr const char* SETTINGS_FILE = "PresentCheck.ini";
constexpr float FRAME_MS = 16.0f;
// Frames compared: one in the countdown, whose translucent pieces lie over the
// ships, then frames of play with every weapon in flight.
constexpr int CHECKED_FRAMES[] = {100, 300, 600, 900};
constexpr int LAST_FRAME = 900;
constexpr float INVULNERABLE_MS = 1.0e9f;
constexpr int SETTLE_ATTEMPTS = 40;
constexpr Uint32 SETTLE_PAUSE_MS = 50;
// Menu turns: for a screen just entered to settle, for the main menu's title and band
// to be partway in, and for a cursor's move to play out.
constexpr int MENU_SETTLE_TURNS = 30;
constexpr int INTRO_TURNS = 20;
constexpr int CURSOR_TURNS = 12;
// Four fight frames, then the menus: splash, four of the main menu, five of the ship
// selection, two of the level selection, two of the options.
constexpr int EXPECTED_COMPARISONS = 4 + 1 + 4 + 5 + 2 + 2;
// Both pilots hold thrust, a turn and all three weapons.
constexpr SDLKey HELD_KEYS[] = {SDLK_UP, SDLK_LEFT, SDLK_PERIOD, SDLK_COMMA, SDLK_m,
                                SDLK_y,  SDLK_j,    SDLK_c,      SDLK_x,     SDLK_z};

// Compares the window as shown with a full redraw of the same frame.
class RedrawComparison final {
public:
    RedrawComparison(const RootCapture& rootCapture, SDL_Surface* shownScreen)
        : capture(rootCapture)
        , screen(shownScreen)
    {
    }

    // Captures the window, has redraw() draw the whole frame again and show it whole,
    // captures once more and reports the pixels that differ.
    void compare(const std::string& what, const std::function<void()>& redraw)
    {
        const std::vector<unsigned long> shown = takeSettled();
        redraw();
        const std::vector<unsigned long> redrawn = takeSettled();
        std::size_t differing = 0;
        std::size_t first = shown.size();
        std::size_t last = 0;
        for (std::size_t i = 0; i < shown.size() && i < redrawn.size(); ++i) {
            if (shown[i] != redrawn[i]) {
                ++differing;
                first = std::min(first, i);
                last = i;
            }
        }
        const bool same = !shown.empty() && shown.size() == redrawn.size() && differing == 0;
        std::printf("%s: %zu of %zu pixels differ from a full redraw", what.c_str(), differing, shown.size());
        if (differing > 0) {
            const std::size_t width = static_cast<std::size_t>(capture.getWidth());
            std::printf(" (rows %zu to %zu of the root window)", first / width, last / width);
        }
        std::printf("\n");
        failures += same ? 0 : 1;
        ++compared;
    }

    void countFailure()
    {
        ++failures;
        ++compared;
    }
    SDL_Surface* getScreen() const { return screen; }
    int getFailures() const { return failures; }
    int getCompared() const { return compared; }

private:
    // The game draws through its own connection to the X server, which may not have
    // carried out the last update yet: captures are repeated until two agree.
    std::vector<unsigned long> takeSettled() const
    {
        std::vector<unsigned long> previous = capture.take();
        for (int attempt = 0; attempt < SETTLE_ATTEMPTS; ++attempt) {
            SDL_Delay(SETTLE_PAUSE_MS);
            std::vector<unsigned long> next = capture.take();
            if (next == previous) {
                break;
            }
            previous = std::move(next);
        }
        return previous;
    }

    const RootCapture& capture;
    SDL_Surface* screen;
    int failures = 0;
    int compared = 0;
};

// Fixed frame times; at each checked frame (the loop reads the clock right after
// showing a frame) it compares the window with the whole frame shown again.
class CheckClock final : public FrameClock {
public:
    explicit CheckClock(RedrawComparison& redrawComparison)
        : comparison(redrawComparison)
    {
    }

    float ticks() override
    {
        ++frame;
        for (int checked : CHECKED_FRAMES) {
            if (frame == checked) {
                comparison.compare("fight frame " + std::to_string(frame),
                                   [this] { SDL_Flip(comparison.getScreen()); });
            }
        }
        if (frame == LAST_FRAME) {
            pushKey(SDLK_ESCAPE, true);
        }
        gameMs += FRAME_MS;
        return gameMs;
    }

private:
    RedrawComparison& comparison;
    int frame = 0;
    float gameMs = 0.0f;
};

bool
checkFight(Settings& settings, RedrawComparison& comparison)
{
    AudioManager audio;
    CheckClock clock(comparison);
    Match match(clock);
    if (!match.setup(&settings, &audio, content::GAEA_ASTEROID_BELT, content::ONSLAUGHT, content::HUNTER_KILLER)) {
        std::fprintf(stderr, "The fight could not be set up; see Error.log.\n");
        return false;
    }
    seats::seatPilots(match);
    for (int slot = 0; slot < Match::PLAYER_COUNT; ++slot) {
        match.getShip(slot)->makeInvulnerable(INVULNERABLE_MS);
    }
    for (SDLKey key : HELD_KEYS) {
        pushKey(key, true);
    }
    match.run();
    // The menus start with every key up.
    for (SDLKey key : HELD_KEYS) {
        pushKey(key, false);
    }
    pushKey(SDLK_ESCAPE, false);
    return true;
}

// Turns of the menu loop at a fixed frame time, with keys pressed for one turn and
// released the next, and the window compared with a full redraw of the current screen.
class MenuWalk final {
public:
    MenuWalk(Game& walkedGame, MenuSet& walkedMenus, RedrawComparison& redrawComparison)
        : game(walkedGame)
        , menus(walkedMenus)
        , comparison(redrawComparison)
    {
    }

    void turns(int count)
    {
        for (int turn = 0; turn < count; ++turn) {
            game.menuTurn(menus, FRAME_MS);
        }
    }

    void press(SDLKey key)
    {
        pushKey(key, true);
        turns(1);
        pushKey(key, false);
        turns(1);
    }

    // Compares the window with a full redraw of screen, which must be the current one.
    void compare(const std::string& what, const BaseMenu& screen)
    {
        if (game.getCurrent() != &screen) {
            std::printf("%s: another screen is showing\n", what.c_str());
            comparison.countFailure();
            return;
        }
        comparison.compare(what, [this] {
            BaseMenu* current = game.getCurrent();
            current->clear();
            current->draw();
            SDL_Flip(comparison.getScreen());
        });
    }

private:
    Game& game;
    MenuSet& menus;
    RedrawComparison& comparison;
};

// Splash, the main menu's intro (title and band moving in) and its selection, the
// ship selection with both cursors moving over animated previews, the level
// selection and the options screen.
void
walkMenus(Game& game, MenuSet& menus, RedrawComparison& comparison)
{
    MenuWalk walk(game, menus, comparison);
    game.enterMenus(menus);
    walk.turns(MENU_SETTLE_TURNS);
    walk.compare("splash", menus.getSplashMenu());
    walk.press(SDLK_RETURN);
    walk.turns(INTRO_TURNS);
    walk.compare("main menu, intro moving in", menus.getMainMenu());
    walk.press(SDLK_RETURN);
    walk.turns(MENU_SETTLE_TURNS);
    walk.compare("main menu, band scrolling", menus.getMainMenu());
    walk.press(SDLK_DOWN);
    walk.compare("main menu, selection moved down", menus.getMainMenu());
    walk.press(SDLK_UP);
    walk.press(SDLK_RETURN);
    walk.turns(MENU_SETTLE_TURNS);
    walk.compare("ship selection", menus.getShipSelectMenu());
    for (SDLKey key : {SDLK_RIGHT, SDLK_g, SDLK_DOWN, SDLK_h}) {
        walk.press(key);
        walk.turns(CURSOR_TURNS);
        walk.compare(std::string("ship selection, cursor moved by ") + SDL_GetKeyName(key), menus.getShipSelectMenu());
    }
    walk.press(SDLK_RETURN);
    walk.press(SDLK_x);
    walk.turns(MENU_SETTLE_TURNS);
    walk.compare("level selection", menus.getLevelSelectMenu());
    walk.press(SDLK_DOWN);
    walk.turns(CURSOR_TURNS);
    walk.compare("level selection, next sector", menus.getLevelSelectMenu());
    walk.press(SDLK_ESCAPE);
    walk.press(SDLK_ESCAPE);
    walk.turns(MENU_SETTLE_TURNS);
    walk.compare("main menu again", menus.getMainMenu());
    walk.press(SDLK_DOWN);
    walk.press(SDLK_DOWN);
    walk.press(SDLK_RETURN);
    walk.turns(MENU_SETTLE_TURNS);
    walk.compare("options", menus.getOptionsMenu());
    walk.press(SDLK_DOWN);
    walk.press(SDLK_RIGHT);
    walk.compare("options, a choice changed", menus.getOptionsMenu());
}

bool
checkMenus(Settings& settings, RedrawComparison& comparison)
{
    AudioManager audio;
    LoadingScreen loading;
    loading.init(settings.getScreen());
    loading.showProgress(0);
    MenuSet menus;
    menus.load(settings.getScreen(), &settings, &audio, loading);
    Game game(settings, audio);
    walkMenus(game, menus, comparison);
    return true;
}

} // namespace

int
main()
{
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    RootCapture capture;
    if (!capture.isOpen()) {
        std::fprintf(stderr, "No X display to show the fight on (DISPLAY is not usable).\n");
        return EXIT_FAILURE;
    }
    std::ofstream(SETTINGS_FILE) << "Fullscreen: 0\nResX: 1024\nResY: 768\nMusic: 0\nSound: 0\nRendering: S\n";
    Settings settings;
    if (!settings.load(SETTINGS_FILE)) {
        std::fprintf(stderr, "The window did not open; see Error.log.\n");
        return EXIT_FAILURE;
    }
    RedrawComparison comparison(capture, settings.getScreen());
    const bool ran = checkFight(settings, comparison) && checkMenus(settings, comparison);
    settings.shutdown();
    if (!ran) {
        return EXIT_FAILURE;
    }
    if (comparison.getCompared() != EXPECTED_COMPARISONS) {
        std::printf("only %d of %d frames were compared\n", comparison.getCompared(), EXPECTED_COMPARISONS);
        return EXIT_FAILURE;
    }
    return comparison.getFailures() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
