// How a match runs from its start to its end: the countdown, the fight, and the
// closing time after a result. The game's match loop and whatever replays a match
// without a window go through the same frames with it.
#pragma once

#include "match/FightInput.h"

class Fight;

// One per match. Each frame of the match is handed to advance with the frame time
// it was stepped with and the frame's input; the timeline decides whether the fight
// waits or steps and runs its own clocks down.
class MatchTimeline final {
public:
    static constexpr float COUNTDOWN_MS = 2500.0f;
    static constexpr float CLOSING_MS = 4000.0f;
    // A frame this long (the first one after loading, say) does not run the countdown down.
    static constexpr float LONGEST_COUNTDOWN_FRAME_MS = 500.0f;

    // What one frame did, for the caller's own side (texts, music, markers).
    struct Frame {
        // The fight was stepped (a frame of play, paused or not).
        bool stepped = false;
        // The fight was stepped and not paused.
        bool played = false;
        // A ship's death finished in this frame: the fight has its result.
        bool decided = false;
        // A frame of the closing time after the result.
        bool closing = false;
        // The countdown ran down by the frame's time.
        bool countedDown = false;
    };

    // One frame: the fight waits through the countdown and is stepped after it.
    // Pausing does not stop the countdown.
    Frame advance(Fight& fight, float frameMs, const FightInput& input);

    // The players left, or the closing time after the result has run out.
    bool isOver() const { return left || closingTime <= 0.0f; }
    // Whether the coming frame asks the seats' pilots: after the countdown, from the
    // fight's second frame of play on.
    bool asksPilots(const Fight& fight) const;
    bool isCountingDown() const { return countdownTime > 0.0f; }
    float getCountdownTime() const { return countdownTime; }
    float getClosingTime() const { return closingTime; }
    bool hasLeft() const { return left; }

private:
    float countdownTime = COUNTDOWN_MS;
    float closingTime = CLOSING_MS;
    bool left = false;
};
