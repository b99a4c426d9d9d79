// The tick counter of the multimedia layer, paced to a steady frame rate.
#include "match/FrameClock.h"

#include <SDL.h>

float
FrameClock::ticks()
{
    float now = readTicks();
    if (!pacing) {
        started = false;
        return now;
    }
    if (started && now < frameDueMs) {
        sleep(frameDueMs - now);
        now = readTicks();
    }
    // The pace holds to the schedule, so a frame that overslept is made up by a
    // shorter sleep next time; one late by a whole frame or more starts it afresh.
    const bool keepsSchedule = started && now < frameDueMs + PACED_FRAME_MS;
    frameDueMs = (keepsSchedule ? frameDueMs : now) + PACED_FRAME_MS;
    started = true;
    return now;
}

float
FrameClock::readTicks()
{
    return static_cast<float>(SDL_GetTicks());
}

void
FrameClock::sleep(float ms)
{
    if (ms >= 1.0f) {
        SDL_Delay(static_cast<Uint32>(ms));
    }
}
