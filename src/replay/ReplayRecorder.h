// Records a match as it is played: every frame into run-length streams reserved when
// the match is set up, so that play allocates nothing.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "match/MatchRecorder.h"
#include "replay/CheckpointClock.h"
#include "replay/ReplayRecord.h"
#include "replay/RunWriter.h"

class ReplayRecorder final : public MatchRecorder {
public:
    // Reserves room for replay::MAX_FRAMES frames in every stream.
    ReplayRecorder();

    // Starts the record of a match (after its setup, before its first frame).
    void begin(const replay::ReplayHeader& header);
    void recordFrame(float frameMs, const FightInput& input, const Fight& fight) override;
    // Ends the record after the match's last frame: the final digest.
    void finish(const Fight& fight);

    // The record, whole once finish was called.
    const replay::ReplayRecord& getRecord() const { return record; }
    // Recording stopped early: the reserve was used up (logged once).
    bool hasStopped() const { return stopped; }

    // The most bytes a stream's runs can take for replay::MAX_FRAMES frames.
    static std::size_t reservedBytes(replay::Stream stream);

private:
    // Stops recording at the frame before this one, keeping what was recorded.
    void stop(const Fight& fight);

    replay::ReplayRecord record;
    std::array<replay::RunWriter, replay::STREAM_COUNT> writers;
    replay::CheckpointClock checkpoints;
    bool started = false;
    bool stopped = false;
    bool finished = false;
    // Logged when the reserve runs out; built beforehand, so logging it allocates nothing.
    std::string fullMessage;
};
