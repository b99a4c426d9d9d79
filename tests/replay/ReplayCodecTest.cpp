// The record's file layout: what is written is read back the same, and whatever is
// cut short, damaged or from another format is refused with a reason, never read.
#include "replay/ReplayCodec.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "replay/ReplayCursor.h"
#include "replay/RunReader.h"
#include "replay/RunWriter.h"

namespace {

using replay::ReplayRecord;

// The check value of bytes made right again after a change, as a damaged record
// that still passes its check would be.
void
resealed(std::vector<std::uint8_t>& bytes)
{
    // The check value fills the last eight bytes and covers everything before them, so those eight
    // are left out of the sum.
    const std::uint64_t check = ReplayCodec::checkValue(bytes.data(), bytes.size() - 8);
    for (int i = 0; i < 8; ++i) {
        // Lowest byte first: a check value of 0x0102 would be stored as 02 01 and then six zeros.
        bytes[bytes.size() - 8 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(check >> (8 * i));
    }
}

// A record of frames frames: every frame time and control pattern the streams meet.
ReplayRecord
sampleRecord()
{
    ReplayRecord record;
    record.header.gameVersion = "1.2.3";
    record.header.dataDigest = 0x0123456789ABCDEFull;
    record.header.seed = 0xDEADBEEFu;
    record.header.level = 5;
    record.header.ships = {11, 0};
    record.header.pilots = {PilotKind::COMPUTER, PilotKind::PERSON};
    record.header.areaWidth = 1440;
    record.header.areaHeight = 900;
    record.header.date = -5;
    // A mix of zero, large, whole, fractional and negative times, with 17 twice in a row so that a
    // run longer than one frame occurs. HandsBackEveryFrameAsRecorded repeats this list, and the
    // two must stay the same.
    const float times[] = {0.0f, 640.0f, 17.0f, 17.0f, 16.0f, 16.5f, -3.0f, 33.0f};
    for (auto& stream : record.streams) {
        // Must come before any add, as a writer does not grow its stream.
        stream.reserve(1024);
    }
    std::vector<replay::RunWriter> writers;
    for (auto& stream : record.streams) {
        writers.emplace_back(stream);
    }
    for (std::uint64_t frame = 0; frame < 300; ++frame) {
        writers[replay::FRAME_TIMES].add(replay::frameTimeValue(times[frame % 8]));
        // Seat one changes every 7 frames and goes from 0 to 42 over the 300 frames. Seat two has
        // just two runs of 150, and the commands take the values 0, 1 and 2 for 100 frames each.
        writers[replay::SEAT_ONE].add(frame / 7 % 64);
        writers[replay::SEAT_TWO].add(frame < 150 ? 0 : 63);
        writers[replay::COMMANDS].add(frame / 100 % 4);
        ++record.frameCount;
    }
    for (auto& writer : writers) {
        writer.flush();
    }
    // The last checkpoint has all 64 bits set, so a digest cut to fewer bits on its way through
    // the file would be noticed.
    record.checkpoints = {1, 2, 0xFFFFFFFFFFFFFFFFull};
    record.finalDigest = 42;
    return record;
}

bool
decodes(const std::vector<std::uint8_t>& bytes, ReplayRecord& record, std::string& problem)
{
    return ReplayCodec::decode(bytes.data(), bytes.size(), record, problem);
}

TEST(ReplayCodec, ReadsBackWhatItWrote)
{
    const ReplayRecord written = sampleRecord();
    ReplayRecord read;
    std::string problem;
    ASSERT_TRUE(decodes(ReplayCodec::encode(written), read, problem)) << problem;
    EXPECT_EQ(read.header.gameVersion, written.header.gameVersion);
    EXPECT_EQ(read.header.dataDigest, written.header.dataDigest);
    EXPECT_EQ(read.header.seed, written.header.seed);
    EXPECT_EQ(read.header.level, written.header.level);
    EXPECT_EQ(read.header.ships, written.header.ships);
    EXPECT_EQ(read.header.pilots, written.header.pilots);
    EXPECT_EQ(read.header.areaWidth, 1440);
    EXPECT_EQ(read.header.areaHeight, 900);
    EXPECT_EQ(read.header.date, -5);
    EXPECT_EQ(read.frameCount, 300u);
    EXPECT_EQ(read.streams, written.streams);
    EXPECT_EQ(read.checkpoints, written.checkpoints);
    EXPECT_EQ(read.finalDigest, 42u);
}

TEST(ReplayCodec, HandsBackEveryFrameAsRecorded)
{
    const ReplayRecord record = sampleRecord();
    ReplayCursor frames(record);
    const float times[] = {0.0f, 640.0f, 17.0f, 17.0f, 16.0f, 16.5f, -3.0f, 33.0f};
    float frameMs = 0.0f;
    FightInput input;
    for (std::uint32_t frame = 0; frame < 300; ++frame) {
        ASSERT_TRUE(frames.nextFrame(frameMs, input)) << frame;
        // Compared exactly, without a tolerance: a frame time that came back slightly different
        // could make a replayed fight drift from the recorded one.
        EXPECT_EQ(frameMs, times[frame % 8]) << frame;
        EXPECT_EQ(replay::controlsValue(input.seats[0]), frame / 7 % 64) << frame;
        EXPECT_EQ(replay::controlsValue(input.seats[1]), frame < 150 ? 0u : 63u) << frame;
        // Division and remainder bind tighter than &, so this tests a bit of the command value. At
        // frame 250 the value is 2: pause (bit 0) is off and leave (bit 1) is on.
        EXPECT_EQ(input.pause, (frame / 100 % 4 & 1) != 0) << frame;
        EXPECT_EQ(input.leave, (frame / 100 % 4 & 2) != 0) << frame;
    }
    EXPECT_FALSE(frames.nextFrame(frameMs, input));
}

TEST(ReplayCodec, RefusesEveryTruncation)
{
    const std::vector<std::uint8_t> bytes = ReplayCodec::encode(sampleRecord());
    // Runs from an empty input to one byte short of the whole, and each length must also give a
    // reason.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
        ReplayRecord record;
        std::string problem;
        EXPECT_FALSE(decodes(cut, record, problem)) << length;
        EXPECT_FALSE(problem.empty()) << length;
    }
}

TEST(ReplayCodec, RefusesAnyDamagedByte)
{
    const std::vector<std::uint8_t> bytes = ReplayCodec::encode(sampleRecord());
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        std::vector<std::uint8_t> damaged = bytes;
        // Flips a single bit, so the byte is sure to change whatever it held. The loop also
        // reaches the bytes of the check value itself.
        damaged[at] ^= 0x10;
        ReplayRecord record;
        std::string problem;
        EXPECT_FALSE(decodes(damaged, record, problem)) << at;
    }
}

// Fields changed in a record that still passes its check: each is refused for its own reason.
TEST(ReplayCodec, RefusesWhatTheRulesCannotBuild)
{
    const std::vector<std::uint8_t> bytes = ReplayCodec::encode(sampleRecord());
    // Offsets: tag 8, format 2, version length 1 + 5, data digest 8, seed 4.
    constexpr std::size_t LEVEL_AT = 28;
    // From the level on, one byte holds the level, two the ships and two the pilots, which puts
    // the first pilot at 31, the width at 33 and the frame count at 45.
    constexpr std::size_t FIRST_PILOT_AT = LEVEL_AT + 3;
    constexpr std::size_t WIDTH_AT = LEVEL_AT + 5;
    constexpr std::size_t FRAMES_AT = WIDTH_AT + 12;
    struct Damage {
        std::size_t at;
        std::uint8_t value;
        const char* reason;
    };
    // The last two rows change the low byte of the frame count. 300 is 0x012C, so 0x2D claims 301
    // frames and 0x2B claims 299, while the streams still hold 300.
    const Damage cases[] = {
        {8, 2, "replay format 2"},
        {0, 'X', "not a Voidarc replay"},
        {LEVEL_AT, 6, "sector 6"},
        {LEVEL_AT + 1, 200, "ship 200"},
        {FIRST_PILOT_AT, 2, "unknown pilot"},
        {WIDTH_AT, 0, "0 x 900"},
        {FRAMES_AT, 0x2D, "end at frame 300 of 301"},
        {FRAMES_AT, 0x2B, "run past its last frame"},
    };
    for (const Damage& damage : cases) {
        std::vector<std::uint8_t> damaged = bytes;
        damaged[damage.at] = damage.value;
        // The width takes two bytes, and 1440 is 0x05A0. Clearing only the low byte would leave
        // 0x0500, a width of 1280, so the high byte is cleared as well.
        if (damage.at == WIDTH_AT) {
            damaged[damage.at + 1] = 0;
        }
        // Without this the check value would refuse the record first and the field's own rule
        // would not be reached.
        resealed(damaged);
        ReplayRecord record;
        std::string problem;
        EXPECT_FALSE(decodes(damaged, record, problem)) << damage.reason;
        EXPECT_NE(problem.find(damage.reason), std::string::npos) << problem;
    }
}

TEST(ReplayCodec, RefusesImpossibleFrameValues)
{
    struct Case {
        replay::Stream stream;
        std::uint64_t value;
        bool valid;
    };
    std::uint32_t nanBits = 0x7FC00000u;
    // The odd frame times are float bits shifted up by one with the low bit set: one holds a NaN,
    // another has a bit beyond the 32 of a float. A time of 1.0e9 ms is a proper number but too
    // long. Seats may use six bits, so 63 passes and 64 does not; commands may use two, so 3
    // passes and 4 does not.
    const Case cases[] = {
        {replay::FRAME_TIMES, replay::frameTimeValue(16.0f), true},
        {replay::FRAME_TIMES, replay::frameTimeValue(16.25f), true},
        {replay::FRAME_TIMES, std::uint64_t{nanBits} << 1 | 1, false},
        {replay::FRAME_TIMES, replay::frameTimeValue(1.0e9f), false},
        {replay::FRAME_TIMES, std::uint64_t{1} << 40 | 1, false},
        {replay::SEAT_ONE, 63, true},
        {replay::SEAT_TWO, 64, false},
        {replay::COMMANDS, 3, true},
        {replay::COMMANDS, 4, false},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(replay::isValidValue(test.stream, test.value), test.valid) << test.stream << " " << test.value;
    }
}

TEST(ReplayRuns, ReadsRunsBackAndRefusesBrokenOnes)
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(64);
    replay::RunWriter writer(bytes);
    for (int frame = 0; frame < 20000; ++frame) {
        // Makes one run of 19999 and a last run of one. Numbers are stored seven bits to a byte:
        // 19999 is above 16383, the most two bytes can hold, and 64 bits need ten bytes.
        writer.add(frame < 19999 ? 0xFFFFFFFFFFFFFFFFull : 5);
    }
    writer.flush();
    // Two runs: 20000 frames fit in three bytes of count, the largest value in ten.
    EXPECT_EQ(bytes.size(), 3u + 10u + 1u + 1u);
    replay::RunReader reader(bytes);
    std::uint64_t value = 0;
    for (int frame = 0; frame < 20000; ++frame) {
        ASSERT_TRUE(reader.next(value));
        ASSERT_EQ(value, frame < 19999 ? 0xFFFFFFFFFFFFFFFFull : 5u);
    }
    EXPECT_FALSE(reader.next(value));
    // next() returns false both at a proper end and on bad bytes; isAtEnd() and isBroken() tell
    // the two apart.
    EXPECT_TRUE(reader.isAtEnd());

    // An eleventh byte, a count of no frames, a number cut short.
    const std::vector<std::vector<std::uint8_t>> broken = {
        {0x81, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01, 0x00}, {0x00, 0x01}, {0x01, 0x80}};
    // Each stream starts with a count. The third one has a good count of 1, but its value 0x80
    // announces a further byte that does not come.
    for (const auto& stream : broken) {
        replay::RunReader bad(stream);
        EXPECT_FALSE(bad.next(value));
        EXPECT_TRUE(bad.isBroken());
    }
}

TEST(ReplayRuns, WritesNothingPastItsReserve)
{
    std::vector<std::uint8_t> bytes;
    // Room for two numbers of the greatest length and one byte more. The first add only opens a
    // run; the second closes it and writes two bytes. What is left is then less than a worst-case
    // run needs, so the third add is refused although its two bytes would fit.
    bytes.reserve(2 * replay::RunWriter::MAX_NUMBER_BYTES + 1);
    const std::uint8_t* start = bytes.data();
    replay::RunWriter writer(bytes);
    EXPECT_TRUE(writer.add(1));
    EXPECT_TRUE(writer.add(2));
    EXPECT_FALSE(writer.add(3));
    EXPECT_EQ(bytes.size(), 2u);
    // The same address shows that the vector was not reallocated while the writer was adding to
    // it.
    EXPECT_EQ(bytes.data(), start);
}

} // namespace
