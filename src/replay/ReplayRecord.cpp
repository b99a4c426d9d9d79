// The values a recorded frame is kept as.
#include "replay/ReplayRecord.h"

#include <cmath>
#include <cstring>

namespace replay {

namespace {

// A frame time of whole milliseconds (what the game's tick counter gives) is kept as
// its number, shifted up a bit; any other as its float's bits with the low bit set.
constexpr std::uint64_t RAW_TIME_FLAG = 1;
constexpr float LONGEST_WHOLE_MS = 16777216.0f;
// No frame of a real match lasts ten minutes; longer ones are a damaged record.
constexpr float LONGEST_FRAME_MS = 600000.0f;
constexpr std::uint64_t FLOAT_BITS_LIMIT = std::uint64_t{1} << 32;

constexpr std::uint64_t CONTROLS_LIMIT = std::uint64_t{1} << CONTROL_BITS;
constexpr std::uint64_t PAUSE_BIT = 1u << 0;
constexpr std::uint64_t LEAVE_BIT = 1u << 1;
constexpr std::uint64_t COMMANDS_LIMIT = 1u << 2;

float
floatOfBits(std::uint32_t bits)
{
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace

std::uint64_t
frameTimeValue(float frameMs)
{
    if (frameMs >= 0.0f && frameMs < LONGEST_WHOLE_MS && std::floor(frameMs) == frameMs) {
        return static_cast<std::uint64_t>(frameMs) << 1;
    }
    std::uint32_t bits = 0;
    std::memcpy(&bits, &frameMs, sizeof bits);
    return static_cast<std::uint64_t>(bits) << 1 | RAW_TIME_FLAG;
}

float
frameTimeOf(std::uint64_t value)
{
    if ((value & RAW_TIME_FLAG) == 0) {
        return static_cast<float>(value >> 1);
    }
    return floatOfBits(static_cast<std::uint32_t>(value >> 1));
}

std::uint64_t
controlsValue(const PilotControls& controls)
{
    return controlBits(controls);
}

PilotControls
controlsOf(std::uint64_t value)
{
    return controlsFromBits(static_cast<unsigned>(value & (CONTROLS_LIMIT - 1)));
}

std::uint64_t
commandsValue(const FightInput& input)
{
    return (input.pause ? PAUSE_BIT : 0) | (input.leave ? LEAVE_BIT : 0);
}

void
applyCommands(std::uint64_t value, FightInput& input)
{
    input.pause = (value & PAUSE_BIT) != 0;
    input.leave = (value & LEAVE_BIT) != 0;
}

bool
isValidValue(Stream stream, std::uint64_t value)
{
    switch (stream) {
    case FRAME_TIMES: {
        if ((value & RAW_TIME_FLAG) != 0 && (value >> 1) >= FLOAT_BITS_LIMIT) {
            return false;
        }
        const float frameMs = frameTimeOf(value);
        return std::isfinite(frameMs) && std::fabs(frameMs) <= LONGEST_FRAME_MS;
    }
    case SEAT_ONE:
    case SEAT_TWO:
        return value < CONTROLS_LIMIT;
    case COMMANDS:
        return value < COMMANDS_LIMIT;
    default:
        return false;
    }
}

} // namespace replay
