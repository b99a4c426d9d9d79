// Whatever keeps a match's frames as they are played, to show or check them again.
#pragma once

#include "match/FightInput.h"

class Fight;

class MatchRecorder {
public:
    MatchRecorder() = default;
    virtual ~MatchRecorder() = default;
    MatchRecorder(const MatchRecorder&) = delete;
    MatchRecorder& operator=(const MatchRecorder&) = delete;

    // One frame of the match, countdown or play, as it was stepped: its frame time
    // and input, and the fight as the frame left it. Called in play: allocates nothing.
    virtual void recordFrame(float frameMs, const FightInput& input, const Fight& fight) = 0;
};
