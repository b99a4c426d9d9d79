// Key events the program makes itself: how scripted runs (the benchmark, the soak,
// the duel table and the tests) press and let go of keys.
#pragma once

#include <SDL.h>

// Queues a press (down) or a release of key, as the keyboard would report it.
// False when the event queue refuses it (full, or the platform not started).
bool pushKey(SDLKey key, bool down);
