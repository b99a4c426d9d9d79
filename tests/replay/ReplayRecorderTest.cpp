// The recorder's reserve: an hour of the most varied frames fits in what it reserved
// when the match was set up; past it recording stops with one logged line.
#include "replay/ReplayRecorder.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "content/SectorTable.h"
#include "match/DuelKit.h"
#include "match/Fight.h"
#include "match/MatchTimeline.h"
#include "replay/FightStage.h"
#include "replay/ReplayCodec.h"
#include "replay/ReplayHeaders.h"
#include "support/ScratchDir.h"
#include "support/VideoFixture.h"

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

// Three minutes of play at the game's pace, the frame times as its tick counter
// measures them (a slow frame now and then), both seats changing their keys several
// times a second: the record stays within 32 kB.
TEST(ReplayRecorder, ThreeMinutesOfPlayTakeAtMost32KB)
{
    constexpr int PLAY_FRAMES = 3 * 60 * 60;
    constexpr std::size_t MOST_BYTES = 32 * 1024;
    constexpr float PACED_MS[] = {17.0f, 17.0f, 16.0f};
    testsupport::ScratchDir dir;
    ASSERT_NO_FATAL_FAILURE(duelkit::linkGameData(dir.getPath()));
    testsupport::VideoFixture video(1024, 768);
    Fight::Setup choices;
    // The Loren Galaxy has no hazards.
    choices.level = content::LOREN_GALAXY;
    choices.ships = {0, 4};
    choices.areaWidth = 1024;
    choices.areaHeight = 768;
    auto stage = std::make_unique<FightStage>();
    ASSERT_TRUE(stage->build(choices, video.getScreen()));
    auto recorder = std::make_unique<ReplayRecorder>();
    recorder->begin(replay::describe(choices, {PilotKind::PERSON, PilotKind::PERSON}, stage->getSets(), 0));
    MatchTimeline timeline;
    // Both ships only turn on the spot, so neither is destroyed before the three minutes.
    for (int frame = 0; stage->getFight().getFramesPlayed() < PLAY_FRAMES; ++frame) {
        FightInput input;
        input.seats[0].left = frame / 7 % 2 == 0;
        input.seats[1].right = frame / 11 % 3 == 0;
        const float frameMs = frame % 97 == 0 ? 33.0f : PACED_MS[frame % 3];
        timeline.advance(stage->getFight(), frameMs, input);
        recorder->recordFrame(frameMs, input, stage->getFight());
    }
    ASSERT_FALSE(stage->getFight().isDecided());
    recorder->finish(stage->getFight());
    const std::size_t bytes = ReplayCodec::encode(recorder->getRecord()).size();
    testing::Test::RecordProperty("bytes", static_cast<int>(bytes));
    EXPECT_LE(bytes, MOST_BYTES);
    EXPECT_EQ(recorder->getRecord().checkpoints.size(), static_cast<std::size_t>(PLAY_FRAMES / replay::CHECKPOINT_FRAMES));
}

} // namespace
