// The countdown, the fight and the closing time, a frame at a time.
#include "match/MatchTimeline.h"

#include "match/Fight.h"

// Runs a match one frame at a time: the fight waits while the countdown is above zero, then is
// stepped, and after its result the closing time drains in unpaused frames only.
MatchTimeline::Frame
MatchTimeline::advance(Fight& fight, float frameMs, const FightInput& input)
{
    Frame frame;
    left = left || input.leave;
    if (countdownTime <= 0.0f) {
        // Read before the step, so the frame that brings the result reports decided and the
        // closing time starts draining one frame later.
        const bool wasDecided = fight.isDecided();
        fight.step(frameMs, input);
        frame.stepped = true;
        if (!input.pause) {
            frame.played = true;
            if (!wasDecided && fight.isDecided()) {
                frame.decided = true;
            } else if (wasDecided) {
                frame.closing = true;
                closingTime -= frameMs;
            }
        }
    } else {
        fight.wait();
    }

    if (countdownTime > 0.0f && frameMs < LONGEST_COUNTDOWN_FRAME_MS) {
        countdownTime -= frameMs;
        frame.countedDown = true;
    } else if (countdownTime < 0.0f) {
        countdownTime = 0.0f;
    }
    return frame;
}

bool
MatchTimeline::asksPilots(const Fight& fight) const
{
    return countdownTime <= 0.0f && fight.takesControls();
}
