// Voidarc's entry point.
#include <SDL.h>

#include <cstdlib>
#include <ctime>

#include "app/Settings.h"
#include "audio/AudioManager.h"
#include "match/Match.h"

namespace {
constexpr const char* SETTINGS_FILE = "Voidarc.ini";
// Until the menus choose them: Helix against Helix in the Loren Galaxy.
constexpr int LOREN_GALAXY_LEVEL = 3;
constexpr int HELIX_SHIP = 1;
}

int
main(int, char**)
{
    Settings settings;
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    if (!settings.load(SETTINGS_FILE)) {
        return EXIT_FAILURE;
    }

    {
        AudioManager audio;
        {
            Match match;
            if (match.setup(&settings, &audio, LOREN_GALAXY_LEVEL, HELIX_SHIP, HELIX_SHIP)) {
                match.run();
            }
        }
        settings.shutdown();
    }
    return EXIT_SUCCESS;
}
