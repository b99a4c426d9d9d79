// Plays a scripted fight on a real X display, where each frame shows only the
// rectangles it changed, and at set frames compares what the X server holds with a
// full redraw of the same frame: any difference is a trail or a stale pixel.
// Run from the runnable folder with DISPLAY naming the X server; exit code 0 when
// every compared frame is identical.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <utility>
#include <vector>

#include "app/Settings.h"
#include "audio/AudioManager.h"
#include "content/SectorTable.h"
#include "content/ShipTable.h"
#include "input/KeyEvents.h"
#include "match/FrameClock.h"
#include "match/Match.h"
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
// Both pilots hold thrust, a turn and all three weapons.
constexpr SDLKey HELD_KEYS[] = {SDLK_UP, SDLK_LEFT, SDLK_PERIOD, SDLK_COMMA, SDLK_m,
                                SDLK_y,  SDLK_j,    SDLK_c,      SDLK_x,     SDLK_z};

// Fixed frame times; at each checked frame (the loop reads the clock right after
// showing a frame) it captures the window, shows the whole frame again and
// captures once more.
class CheckClock final : public FrameClock {
public:
    CheckClock(const RootCapture& rootCapture, SDL_Surface* shownScreen)
        : capture(rootCapture)
        , screen(shownScreen)
    {
    }

    float ticks() override
    {
        ++frame;
        for (int checked : CHECKED_FRAMES) {
            if (frame == checked) {
                compare();
            }
        }
        if (frame == LAST_FRAME) {
            pushKey(SDLK_ESCAPE, true);
        }
        gameMs += FRAME_MS;
        return gameMs;
    }

    int getFailures() const { return failures; }
    int getCompared() const { return compared; }

private:
    void compare()
    {
        const std::vector<unsigned long> shown = takeSettled();
        SDL_Flip(screen);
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
        std::printf("frame %4d: %zu of %zu pixels differ from a full redraw", frame, differing, shown.size());
        if (differing > 0) {
            const std::size_t width = static_cast<std::size_t>(capture.getWidth());
            std::printf(" (rows %zu to %zu of the root window)", first / width, last / width);
        }
        std::printf("\n");
        failures += same ? 0 : 1;
        ++compared;
    }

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
    int frame = 0;
    float gameMs = 0.0f;
    int failures = 0;
    int compared = 0;
};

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
    int failures = 0;
    int compared = 0;
    {
        AudioManager audio;
        CheckClock clock(capture, settings.getScreen());
        Match match(clock);
        if (!match.setup(&settings, &audio, content::GAEA_ASTEROID_BELT, content::ONSLAUGHT,
                         content::HUNTER_KILLER)) {
            std::fprintf(stderr, "The fight could not be set up; see Error.log.\n");
            settings.shutdown();
            return EXIT_FAILURE;
        }
        for (int slot = 0; slot < Match::PLAYER_COUNT; ++slot) {
            match.getShip(slot)->makeInvulnerable(INVULNERABLE_MS);
        }
        for (SDLKey key : HELD_KEYS) {
            pushKey(key, true);
        }
        match.run();
        failures = clock.getFailures();
        compared = clock.getCompared();
    }
    settings.shutdown();
    const int expected = static_cast<int>(sizeof(CHECKED_FRAMES) / sizeof(CHECKED_FRAMES[0]));
    if (compared != expected) {
        std::printf("only %d of %d frames were compared\n", compared, expected);
        return EXIT_FAILURE;
    }
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
