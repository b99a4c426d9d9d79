// Hands a record's frames back one at a time, as a match played again reads them.
#pragma once

#include <array>
#include <cstdint>

#include "match/MatchPlayback.h"
#include "replay/ReplayRecord.h"
#include "replay/RunReader.h"

class ReplayCursor final : public MatchPlayback {
public:
    // Reads record, which must outlive the cursor and have been read by ReplayCodec
    // (its streams cover its frames).
    explicit ReplayCursor(const replay::ReplayRecord& record);

    bool nextFrame(float& frameMs, FightInput& input) override;
    // How many frames were handed out.
    std::uint32_t getFrame() const { return frame; }

private:
    const replay::ReplayRecord& record;
    std::array<replay::RunReader, replay::STREAM_COUNT> readers;
    std::uint32_t frame = 0;
};
