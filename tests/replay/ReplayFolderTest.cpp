// The replays folder: records under names saying when, who and where, written whole,
// the 50 newest kept, and a folder that cannot be written only logged.
#include "replay/ReplayFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "replay/ReplayCodec.h"
#include "support/ScratchDir.h"

namespace {

namespace fs = std::filesystem;

// 2023-11-14 22:13:20 UTC.
constexpr std::int64_t SOME_DATE = 1700000000;

// Sets only the header and leaves the record without frames, which the codec still has to accept
// when the file is read back.
replay::ReplayRecord
recordOn(std::int64_t date)
{
    replay::ReplayRecord record;
    record.header.gameVersion = "test";
    // Tel'Kek against Hunter Killer in Junkyard 001G34.
    record.header.ships = {7, 2};
    record.header.level = 2;
    record.header.areaWidth = 640;
    record.header.areaHeight = 480;
    record.header.date = date;
    return record;
}

std::set<std::string>
namesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

class ReplayFolderTest : public testing::Test {
protected:
    // Names are made from local time, so the zone is fixed for the expected hours to hold
    // anywhere. tzset() makes the C library take up the changed variable.
    void SetUp() override { setenv("TZ", "UTC", 1), tzset(); }
    void TearDown() override { unsetenv("TZ"), tzset(); }

    testsupport::ScratchDir dir;
};

TEST_F(ReplayFolderTest, NamesRecordsByDateShipsAndSectorInSafeCharacters)
{
    // The apostrophe in Tel'Kek and the spaces in the names each become a dash.
    const std::string name = ReplayFolder::baseName(recordOn(SOME_DATE).header);
    EXPECT_EQ(name, "2023-11-14_22-13-20_Tel-Kek-vs-Hunter-Killer_Junkyard-001G34");
    EXPECT_TRUE(ReplayFolder::isRecordName(name + ".replay"));
    // Refused in turn for having no date, the wrong ending, a letter within the seconds, the form
    // of a temporary file, and a space.
    for (const char* other : {"notes.txt", "2023-11-14_22-13-20_x.txt", "2023-11-14_22-13-2X_a.replay",
                              ".writing-12.replay", "2023-11-14_22-13-20_a b.replay"}) {
        EXPECT_FALSE(ReplayFolder::isRecordName(other)) << other;
    }
}

TEST_F(ReplayFolderTest, WritesAWholeRecordUnderAFreeName)
{
    const ReplayFolder folder("Replays");
    const fs::path first = folder.write(recordOn(SOME_DATE));
    // The same date, ships and sector give the same base name, so the second record gets _2 and
    // does not replace the first.
    const fs::path second = folder.write(recordOn(SOME_DATE));
    EXPECT_EQ(first.filename(), "2023-11-14_22-13-20_Tel-Kek-vs-Hunter-Killer_Junkyard-001G34.replay");
    EXPECT_EQ(second.filename(), "2023-11-14_22-13-20_Tel-Kek-vs-Hunter-Killer_Junkyard-001G34_2.replay");
    EXPECT_EQ(namesIn("Replays").size(), 2u) << "no temporary file is left behind";
    replay::ReplayRecord read;
    std::string problem;
    ASSERT_TRUE(ReplayCodec::readFile(first.string(), read, problem)) << problem;
    EXPECT_EQ(read.header.date, SOME_DATE);
}

TEST_F(ReplayFolderTest, KeepsTheFiftyNewestOfItsOwnRecords)
{
    fs::create_directory("Replays");
    dir.write("Replays/notes.txt", "mine");
    // Begins like a very old record but does not end in .replay, so it must be neither counted nor
    // deleted.
    dir.write("Replays/1999-01-01_00-00-00_old.txt", "mine too");
    const ReplayFolder folder("Replays");
    std::vector<std::string> written;
    for (int record = 0; record < 55; ++record) {
        // Written out of order: the name's date decides, not when the file was made.
        const std::int64_t date = SOME_DATE + (record * 37 % 55) * 60;
        written.push_back(folder.write(recordOn(date)).filename().string());
    }
    std::sort(written.begin(), written.end());
    // The names start with year, month, day and time in fixed widths, so sorting them as text
    // sorts them by date. The first five of the 55 are the oldest and must be gone.
    std::set<std::string> expected(written.begin() + 5, written.end());
    expected.insert("notes.txt");
    expected.insert("1999-01-01_00-00-00_old.txt");
    EXPECT_EQ(namesIn("Replays"), expected);
}

TEST_F(ReplayFolderTest, AFolderThatCannotBeWrittenIsOneLoggedLine)
{
    if (geteuid() == 0) {
        // Permissions do not stop root: a plain file stands where the folder should be.
        dir.write("Replays", "not a folder");
    } else {
        fs::create_directory("Replays");
        // The owner may list and enter the folder but not create files in it.
        chmod("Replays", 0500);
    }
    const ReplayFolder folder("Replays");
    EXPECT_TRUE(folder.write(recordOn(SOME_DATE)).empty());
    // A second failure on the same folder object must return an empty path again without adding to
    // the log.
    EXPECT_TRUE(folder.write(recordOn(SOME_DATE + 60)).empty());
    const std::string log = dir.read("Error.log");
    EXPECT_NE(log.find("Could not write replays into the folder Replays."), std::string::npos) << log;
    // The first and the last line break are the same one, so the log holds a single line.
    EXPECT_EQ(log.find('\n'), log.rfind('\n')) << "one line: " << log;
    // Gives the owner write permission again before the scratch folder is torn down.
    chmod("Replays", 0700);
}

} // namespace
