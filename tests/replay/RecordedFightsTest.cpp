// The recorded fights in records/, played again by the rules of today: each must
// come out as it was recorded. A change that alters any rule shows here as a named
// record that differs at a frame.
//
// When a change is meant to alter the rules (or the game's version changes), make the
// records again in the same commit and say why: from the runnable folder, run
//   ./voidarc_replay --record-tests <repository>/tests/replay/records
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "content/SectorTable.h"
#include "content/ShipTable.h"
#include "match/DuelKit.h"
#include "replay/ReplayCodec.h"
#include "replay/ReplayCursor.h"
#include "replay/ReplayVerifier.h"
#include "replay/RunWriter.h"
#include "support/ScratchDir.h"
#include "support/VideoFixture.h"

namespace {

namespace fs = std::filesystem;

// The macro is a string literal joined to the path at compile time, so the records are found
// whatever the working directory is.
constexpr const char* RECORDS = VOIDARC_SOURCE_DIR "/tests/replay/records";

// A directory is listed in no fixed order. Sorting makes front() pick the same record on each
// machine, which the tests using a single record rely on.
std::vector<fs::path>
recordFiles()
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(RECORDS)) {
        if (entry.path().extension() == ".replay") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

replay::ReplayRecord
readRecord(const fs::path& file)
{
    replay::ReplayRecord record;
    std::string problem;
    // An ASSERT cannot be used in a function that returns a value, so a failed read marks the test
    // as failed and the record is still returned.
    EXPECT_TRUE(ReplayCodec::readFile(file.string(), record, problem)) << problem;
    return record;
}

// The record with frame `changed`'s controls of seat one turned to their opposites.
replay::ReplayRecord
withFlippedControls(const replay::ReplayRecord& record, std::uint32_t changed)
{
    // The header, checkpoints and final digest stay as recorded. Only the streams are written
    // anew, so the changed controls are checked against the digests of the unchanged fight.
    replay::ReplayRecord copy = record;
    for (auto& stream : copy.streams) {
        stream.clear();
        // A writer adds nothing beyond the reserved space, so the worst case is reserved up front:
        // each frame a run of its own, made of two numbers, the count and the value, each of the
        // greatest length. The extra 1 leaves room to spare.
        stream.reserve(2 * replay::RunWriter::MAX_NUMBER_BYTES * (record.frameCount + 1));
    }
    std::vector<replay::RunWriter> writers;
    for (auto& stream : copy.streams) {
        writers.emplace_back(stream);
    }
    ReplayCursor frames(record);
    float frameMs = 0.0f;
    FightInput input;
    for (std::uint32_t frame = 0; frames.nextFrame(frameMs, input); ++frame) {
        std::uint64_t seatOne = replay::controlsValue(input.seats[0]);
        if (frame == changed) {
            // Turning all bits into controls and back gives a mask of just the bits that are
            // controls, so the flip cannot produce a value the format refuses. With six controls
            // the mask is 63, and a value of 5 becomes 58.
            seatOne ^= replay::controlsValue(replay::controlsOf(~std::uint64_t{0}));
        }
        writers[replay::FRAME_TIMES].add(replay::frameTimeValue(frameMs));
        writers[replay::SEAT_ONE].add(seatOne);
        writers[replay::SEAT_TWO].add(replay::controlsValue(input.seats[1]));
        writers[replay::COMMANDS].add(replay::commandsValue(input));
    }
    // A writer holds its current run back until the value changes, so without the flush the last
    // run of each stream would be lost.
    for (auto& writer : writers) {
        writer.flush();
    }
    return copy;
}

class RecordedFights : public testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(duelkit::linkGameData(dir.getPath())); }

    testsupport::ScratchDir dir;
    testsupport::VideoFixture video{1024, 768};
};

TEST_F(RecordedFights, EachPlaysAgainAsItWasRecorded)
{
    const std::vector<fs::path> files = recordFiles();
    // With no files the loop below would check nothing and the test would pass.
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        const replay::ReplayRecord record = readRecord(file);
        const ReplayVerifier::Result result = ReplayVerifier::verify(record, video.getScreen());
        EXPECT_EQ(result.outcome, ReplayVerifier::Outcome::MATCHES)
            << ReplayVerifier::describe(file.filename().string(), result);
        // A record that matches must also have been played to its last frame.
        EXPECT_EQ(result.frame, record.frameCount) << file;
    }
}

TEST_F(RecordedFights, CoverEveryShipEverySectorAPauseAndBothKindsOfPilot)
{
    std::set<int> ships;
    std::set<int> sectors;
    std::set<PilotKind> pilots;
    bool paused = false;
    bool won = false;
    bool left = false;
    for (const fs::path& file : recordFiles()) {
        const replay::ReplayRecord record = readRecord(file);
        // The sets drop duplicates, so their sizes further down count the different ships, sectors
        // and pilot kinds seen over the whole folder.
        ships.insert(record.header.ships.begin(), record.header.ships.end());
        sectors.insert(record.header.level);
        pilots.insert(record.header.pilots.begin(), record.header.pilots.end());
        ReplayCursor frames(record);
        float frameMs = 0.0f;
        FightInput input;
        // Starts afresh for each record: a fight without a leave command anywhere counts as won,
        // one with such a command as left.
        bool leftThis = false;
        while (frames.nextFrame(frameMs, input)) {
            paused = paused || input.pause;
            leftThis = leftThis || input.leave;
        }
        left = left || leftThis;
        won = won || !leftThis;
    }
    EXPECT_EQ(ships.size(), static_cast<std::size_t>(content::SHIP_COUNT));
    EXPECT_EQ(sectors.size(), static_cast<std::size_t>(content::SECTOR_COUNT));
    EXPECT_EQ(pilots.size(), 2u) << "a person's seat and a computer's";
    EXPECT_TRUE(paused);
    EXPECT_TRUE(won);
    EXPECT_TRUE(left);
}

TEST_F(RecordedFights, AControlChangedInPlayDiffersByTheNextCheckpoint)
{
    const replay::ReplayRecord record = readRecord(recordFiles().front());
    // Well into play: the countdown takes the first 150 frames or so.
    const std::uint32_t changed = record.frameCount / 2;
    const ReplayVerifier::Result result = ReplayVerifier::verify(withFlippedControls(record, changed), video.getScreen());
    ASSERT_EQ(result.outcome, ReplayVerifier::Outcome::DIFFERS);
    // The change can show only once its frame has been played, and no later than the next
    // checkpoint. If frame 500 is changed, the reported frame must lie from 501 up to 501 +
    // CHECKPOINT_FRAMES.
    EXPECT_GT(result.frame, changed);
    EXPECT_LE(result.frame, changed + 1 + replay::CHECKPOINT_FRAMES);
}

TEST_F(RecordedFights, AnotherVersionOrOtherDataIsRefusedNamingWhatDiffers)
{
    replay::ReplayRecord record = readRecord(recordFiles().front());
    // Kept for two uses: the message must name this version as the running one, and it is put back
    // below so that the second refusal is due to the data alone.
    const std::string version = record.header.gameVersion;
    record.header.gameVersion = "0.0.1";
    ReplayVerifier::Result result = ReplayVerifier::verify(record, video.getScreen());
    EXPECT_EQ(result.outcome, ReplayVerifier::Outcome::REFUSED);
    EXPECT_NE(result.problem.find("recorded by Voidarc 0.0.1 and this is Voidarc " + version), std::string::npos)
        << result.problem;

    record.header.gameVersion = version;
    // Flipping one bit is sure to give a digest other than the recorded one.
    record.header.dataDigest ^= 1;
    result = ReplayVerifier::verify(record, video.getScreen());
    EXPECT_EQ(result.outcome, ReplayVerifier::Outcome::REFUSED);
    EXPECT_NE(result.problem.find("other data"), std::string::npos) << result.problem;
}

} // namespace
