// The recorder's reserve: an hour of the most varied frames fits in what it reserved
// when the match was set up; past it recording stops with one logged line.
#include "replay/ReplayRecorder.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "match/Fight.h"
#include "replay/ReplayCodec.h"
#include "support/ScratchDir.h"

namespace {

std::size_t
countLines(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

TEST(ReplayRecorder, RecordsAnHourWithinItsReserveThenStops)
{
    testsupport::ScratchDir dir;
    // No fight is built: every frame is the reserve's worst case all the same.
    const Fight fight;
    auto recorder = std::make_unique<ReplayRecorder>();
    recorder->begin(replay::ReplayHeader{"test", 0, 1, 0, {0, 0}, {}, 640, 480, 0});
    const replay::ReplayRecord& record = recorder->getRecord();
    std::array<const std::uint8_t*, replay::STREAM_COUNT> buffers{};
    for (int stream = 0; stream < replay::STREAM_COUNT; ++stream) {
        buffers[static_cast<std::size_t>(stream)] = record.streams[static_cast<std::size_t>(stream)].data();
    }
    // Every frame changes every stream, and no frame time is whole milliseconds.
    for (std::uint32_t frame = 0; frame < replay::MAX_FRAMES + 100; ++frame) {
        FightInput input;
        input.seats[0].thrust = frame % 2 == 0;
        input.seats[1].special = frame % 2 == 1;
        input.pause = frame % 2 == 0;
        recorder->recordFrame(frame % 2 == 0 ? 16.5f : 17.25f, input, fight);
    }
    recorder->finish(fight);
    EXPECT_TRUE(recorder->hasStopped());
    EXPECT_EQ(record.frameCount, replay::MAX_FRAMES);
    for (int stream = 0; stream < replay::STREAM_COUNT; ++stream) {
        EXPECT_EQ(record.streams[static_cast<std::size_t>(stream)].data(), buffers[static_cast<std::size_t>(stream)])
            << "stream " << stream << " was moved to a larger buffer while recording";
    }
    EXPECT_EQ(countLines(dir.read("Error.log"), "the rest of the match is not recorded"), 1u);

    replay::ReplayRecord read;
    std::string problem;
    const std::vector<std::uint8_t> bytes = ReplayCodec::encode(record);
    EXPECT_TRUE(ReplayCodec::decode(bytes.data(), bytes.size(), read, problem)) << problem;
    EXPECT_EQ(read.frameCount, replay::MAX_FRAMES);
}

} // namespace
