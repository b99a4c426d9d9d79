// The tick counter of the multimedia layer.
#include "match/FrameClock.h"

#include <SDL.h>

float
FrameClock::ticks()
{
    return static_cast<float>(SDL_GetTicks());
}
