// Records a match as it is played: every frame into run-length streams reserved when
// the match is set up, so that play allocates nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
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
    // A frame told rather than seen (an online fight records its frames as both
    // machines' controls settle them, after the fight has moved on): the fight's frames
    // of play after it and its digest.
    void recordSettledFrame(float frameMs, const FightInput& input, std::int32_t played, std::uint64_t digest);
    // Ends the record after the match's last frame: the final digest.
    void finish(const Fight& fight);
    // The same, told the digest after the last frame recorded.
    void finishWith(std::uint64_t finalDigest);

    // The record, whole once finish was called.
    const replay::ReplayRecord& getRecord() const { return record; }
    // Recording stopped early: the reserve was used up (logged once).
    bool hasStopped() const { return stopped; }

    // The most bytes a stream's runs can take for replay::MAX_FRAMES frames.
    static std::size_t reservedBytes(replay::Stream stream);

private:
    // One frame: the fight's digest is read from fight when given, else it is digest.
    void add(float frameMs, const FightInput& input, std::int32_t played, const Fight* fight, std::uint64_t digest);
    // Stops recording at the frame before this one, keeping what was recorded.
    void stop(std::uint64_t finalDigest);

    replay::ReplayRecord record;
    std::array<replay::RunWriter, replay::STREAM_COUNT> writers;
    replay::CheckpointClock checkpoints;
    bool started = false;
    bool stopped = false;
    bool finished = false;
    // Logged when the reserve runs out; built beforehand, so logging it allocates nothing.
    std::string fullMessage;
};
