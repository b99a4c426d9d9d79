// When a record keeps a digest of the fight: after every CHECKPOINT_FRAMES-th frame of
// play. The recorder and whatever checks a record ask the same clock.
#pragma once

#include <cstdint>

#include "match/Fight.h"
#include "replay/ReplayRecord.h"

namespace replay {

class CheckpointClock final {
public:
    // Asked after each frame of the match: true when the frame just stepped was a
    // checkpoint's frame of play.
    bool isDue(const Fight& fight) { return isDue(fight.getFramesPlayed()); }
    // The same, told the fight's frames of play after the frame.
    bool isDue(std::int32_t played)
    {
        const bool due = played != lastPlayed && played % CHECKPOINT_FRAMES == 0;
        lastPlayed = played;
        return due;
    }

private:
    std::int32_t lastPlayed = 0;
};

} // namespace replay
