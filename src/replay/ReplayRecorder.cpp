// Recording a match frame by frame.
#include "replay/ReplayRecorder.h"

#include "base/ErrorLog.h"
#include "base/ToString.h"

namespace {

using replay::Stream;

// The most bytes a value of each stream takes as a number: a frame time kept as its
// float's bits takes five, controls and commands one.
constexpr std::size_t FRAME_TIME_VALUE_BYTES = 5;
constexpr std::size_t SMALL_VALUE_BYTES = 1;
// A run's count takes at most one byte per frame it covers.
constexpr std::size_t COUNT_BYTES_PER_FRAME = 1;

} // namespace

ReplayRecorder::ReplayRecorder()
    : writers{replay::RunWriter(record.streams[replay::FRAME_TIMES]), replay::RunWriter(record.streams[replay::SEAT_ONE]),
              replay::RunWriter(record.streams[replay::SEAT_TWO]), replay::RunWriter(record.streams[replay::COMMANDS])}
    , fullMessage("ERROR: The replay's room for " + toString(static_cast<int>(replay::RECORDED_SECONDS / 60))
                  + " minutes of play is used up; the rest of the match is not recorded.")
{
    for (int stream = 0; stream < replay::STREAM_COUNT; ++stream) {
        // Every frame may start a run of its own; the writer keeps two numbers' room spare.
        record.streams[static_cast<std::size_t>(stream)].reserve(reservedBytes(static_cast<Stream>(stream))
                                                                  + 2 * replay::RunWriter::MAX_NUMBER_BYTES);
    }
    record.checkpoints.reserve(replay::MAX_FRAMES / replay::CHECKPOINT_FRAMES + 1);
}

std::size_t
ReplayRecorder::reservedBytes(Stream stream)
{
    const std::size_t valueBytes = stream == replay::FRAME_TIMES ? FRAME_TIME_VALUE_BYTES : SMALL_VALUE_BYTES;
    return replay::MAX_FRAMES * (COUNT_BYTES_PER_FRAME + valueBytes);
}

void
ReplayRecorder::begin(const replay::ReplayHeader& header)
{
    record.header = header;
    started = true;
    prepareErrorLine(fullMessage);
}

void
ReplayRecorder::recordFrame(float frameMs, const FightInput& input, const Fight& fight)
{
    add(frameMs, input, fight.getFramesPlayed(), &fight, 0);
}

void
ReplayRecorder::recordSettledFrame(float frameMs, const FightInput& input, std::int32_t played, std::uint64_t digest)
{
    add(frameMs, input, played, nullptr, digest);
}

void
ReplayRecorder::add(float frameMs, const FightInput& input, std::int32_t played, const Fight* fight,
                    std::uint64_t digest)
{
    if (!started || stopped || finished) {
        return;
    }
    const auto digestNow = [fight, digest]() { return fight != nullptr ? fight->digest() : digest; };
    // The reserve holds MAX_FRAMES frames whatever their values; this only guards it.
    for (const replay::RunWriter& writer : writers) {
        if (!writer.hasRoom()) {
            stop(digestNow());
            return;
        }
    }
    const std::uint64_t values[replay::STREAM_COUNT] = {
        replay::frameTimeValue(frameMs), replay::controlsValue(input.seats[players::SLOT_ONE]),
        replay::controlsValue(input.seats[players::SLOT_TWO]), replay::commandsValue(input)};
    for (int stream = 0; stream < replay::STREAM_COUNT; ++stream) {
        writers[static_cast<std::size_t>(stream)].add(values[stream]);
    }
    ++record.frameCount;
    if (checkpoints.isDue(played)) {
        record.checkpoints.push_back(digestNow());
    }
    if (record.frameCount == replay::MAX_FRAMES) {
        stop(digestNow());
    }
}

void
ReplayRecorder::stop(std::uint64_t finalDigest)
{
    stopped = true;
    record.finalDigest = finalDigest;
    logError(fullMessage);
}

void
ReplayRecorder::finish(const Fight& fight)
{
    finishWith(fight.digest());
}

void
ReplayRecorder::finishWith(std::uint64_t finalDigest)
{
    if (finished) {
        return;
    }
    finished = true;
    for (replay::RunWriter& writer : writers) {
        writer.flush();
    }
    if (!stopped) {
        record.finalDigest = finalDigest;
    }
}
