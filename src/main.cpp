// Voidarc's entry point.
#include <SDL.h>

#include <cstdlib>
#include <ctime>

#include "app/Settings.h"
#include "audio/AudioManager.h"
#include "input/Input.h"

namespace {
constexpr const char* SETTINGS_FILE = "Voidarc.ini";
constexpr Uint32 IDLE_DELAY_MS = 10;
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
        Input input;
        SDL_Surface* screen = settings.getScreen();
        while (!input.isQuit() && !input.isEscape()) {
            input.poll();
            SDL_FillRect(screen, nullptr, 0);
            SDL_Flip(screen);
            SDL_Delay(IDLE_DELAY_MS);
        }
        settings.shutdown();
    }
    return EXIT_SUCCESS;
}
