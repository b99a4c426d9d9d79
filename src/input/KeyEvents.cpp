// Key events the program makes itself.
#include "input/KeyEvents.h"

// Builds a zeroed SDL event with only type, state and key symbol set, then queues it.
bool
pushKey(SDLKey key, bool down)
{
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.type = event.type;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    return SDL_PushEvent(&event) == 0;
}
