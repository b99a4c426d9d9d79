// A recorded match as the game keeps it: what the fight was built from, and every
// frame it was stepped with, held as run-length streams, with the fight's digests.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/Player.h"
#include "input/Pilot.h"
#include "match/FightInput.h"

namespace replay {

// Each frame's frame time, both seats' controls and the person's commands change
// rarely or repeat, so each is kept apart as runs of equal values.
enum Stream { FRAME_TIMES, SEAT_ONE, SEAT_TWO, COMMANDS, STREAM_COUNT };

// A state digest of the fight is kept after every this many frames of play (a
// second at the game's pace), and once more after the last frame.
constexpr std::int32_t CHECKPOINT_FRAMES = 60;
// A match records an hour of play at most, at a little over the game's 60 frames a second.
constexpr std::uint32_t RECORDED_SECONDS = 3600;
constexpr std::uint32_t RECORDED_FRAMES_PER_S = 64;
constexpr std::uint32_t MAX_FRAMES = RECORDED_SECONDS * RECORDED_FRAMES_PER_S;

// What the fight was built from and where it was played.
struct ReplayHeader {
    // The version of the game that recorded it.
    std::string gameVersion;
    // What the rules read of the animation sets the fight was drawn from.
    std::uint64_t dataDigest = 0;
    std::uint32_t seed = 0;
    std::int32_t level = 0;
    std::array<std::int32_t, players::COUNT> ships{};
    std::array<PilotKind, players::COUNT> pilots{};
    std::int32_t areaWidth = 0;
    std::int32_t areaHeight = 0;
    // When the match was played, in seconds since 1970 (UTC).
    std::int64_t date = 0;
};

struct ReplayRecord {
    ReplayHeader header;
    std::uint32_t frameCount = 0;
    // The encoded runs of each stream (see ReplayRuns.h), covering frameCount frames each.
    std::array<std::vector<std::uint8_t>, STREAM_COUNT> streams;
    // The fight's digest after every CHECKPOINT_FRAMES-th frame of play, in order.
    std::vector<std::uint64_t> checkpoints;
    // The fight's digest after the last frame.
    std::uint64_t finalDigest = 0;
};

// A frame's values in their streams, and back.
std::uint64_t frameTimeValue(float frameMs);
float frameTimeOf(std::uint64_t value);
std::uint64_t controlsValue(const PilotControls& controls);
PilotControls controlsOf(std::uint64_t value);
std::uint64_t commandsValue(const FightInput& input);
void applyCommands(std::uint64_t value, FightInput& input);
// Whether value is one that stream can hold.
bool isValidValue(Stream stream, std::uint64_t value);

} // namespace replay
