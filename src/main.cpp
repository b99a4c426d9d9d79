// Voidarc's entry point: start-up, the menus and matches, shut-down.
#include <cstdint>
#include <cstdlib>
#include <ctime>

#include "app/Game.h"
#include "base/Random.h"
#include "app/Settings.h"
#include "audio/AudioManager.h"

namespace {
// Seeds the random numbers, loads the settings and runs the game; a failed load exits before any
// audio or game exists.
constexpr const char* SETTINGS_FILE = "Voidarc.ini";
}

int
main(int, char**)
{
    Settings settings;
    seedRandom(static_cast<std::uint32_t>(std::time(nullptr)));
    if (!settings.load(SETTINGS_FILE)) {
        return EXIT_FAILURE;
    }

    {
        AudioManager audio;
        // Declared after the audio it is given, so it is destroyed first.
        Game game(settings, audio);
        game.run();
        settings.shutdown();
    }
    return EXIT_SUCCESS;
}
