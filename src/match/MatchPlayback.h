// The frames of a match played before, handed back one at a time to play it again.
#pragma once

#include "match/FightInput.h"

class MatchPlayback {
public:
    MatchPlayback() = default;
    virtual ~MatchPlayback() = default;
    MatchPlayback(const MatchPlayback&) = delete;
    MatchPlayback& operator=(const MatchPlayback&) = delete;

    // The next frame's frame time and input; false when every frame has been handed out.
    virtual bool nextFrame(float& frameMs, FightInput& input) = 0;
};
