/*
 * Checks what logError leaves behind: the stamp, the line ending, the order, the dropping of
 * repeats, and where a message goes when the log file cannot be opened. Each test first makes a
 * ScratchDir, and relative names such as Error.log then resolve inside it. Results are read back
 * either as raw lines through logLines, stamp included, or through logMessages, which yields the
 * text without the stamp. The log's target is shared by the whole process, so tests that move it
 * do so through ScopedLogFile, which puts it back.
 */
#include "base/ErrorLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "support/ScratchDir.h"

namespace {

// Returns the lines with their stamps. The line feed that ends the last message adds no empty
// entry, so the size equals the number of lines written.
std::vector<std::string>
logLines(const testsupport::ScratchDir& dir)
{
    std::vector<std::string> lines;
    std::istringstream in(dir.read("Error.log"));
    std::string line;
    while (std::getline(in, line)) {
        lines.push_back(line);
    }
    return lines;
}

} // namespace

TEST(ErrorLog, CreatesTheLogAndStampsEachLine)
{
    testsupport::ScratchDir dir;
    logError("ERROR: TTF_Init failed to work.");

    const auto lines = logLines(dir);
    ASSERT_EQ(lines.size(), 1u);
    // regex_match has to cover the whole line, so anything extra before the stamp or after the
    // final full stop fails the test.
    const std::regex stamped(R"(\d\d/\d\d/\d\d \d\d:\d\d:\d\d - ERROR: TTF_Init failed to work\.)");
    EXPECT_TRUE(std::regex_match(lines[0], stamped)) << lines[0];
}

TEST(ErrorLog, AppendsInCallOrderWithoutTruncating)
{
    testsupport::ScratchDir dir;
    dir.write("Error.log", "earlier line\n");
    logError("first");
    logError("second");

    const auto lines = logLines(dir);
    ASSERT_EQ(lines.size(), 3u);
    // The seeded line has no stamp, so it is compared raw, while the two logged ones are compared
    // with their stamps removed.
    EXPECT_EQ(lines[0], "earlier line");
    EXPECT_EQ(dir.logMessages()[1], "first");
    EXPECT_EQ(dir.logMessages()[2], "second");
}

TEST(ErrorLog, EndsLinesWithLineFeedOnly)
{
    testsupport::ScratchDir dir;
    logError("one");
    const std::string contents = dir.read("Error.log");
    ASSERT_FALSE(contents.empty());
    EXPECT_EQ(contents.back(), '\n');
    EXPECT_EQ(contents.find('\r'), std::string::npos);
}

TEST(ErrorLog, EmptyMessageStillGetsItsStamp)
{
    testsupport::ScratchDir dir;
    logError("");
    const auto lines = logLines(dir);
    ASSERT_EQ(lines.size(), 1u);
    // Only the length of this sample counts: 8 for the date, 1 space, 8 for the time and 3 for the
    // separator make 20 characters.
    EXPECT_EQ(lines[0].size(), std::string("07/14/09 21:05:33 - ").size());
    EXPECT_EQ(lines[0].substr(lines[0].size() - 3), " - ");
}

TEST(ErrorLog, LosesTheMessageQuietlyWhenTheLogCannotBeOpened)
{
    testsupport::ScratchDir dir;
    std::filesystem::create_directory(dir.getPath() / "Error.log"); // a folder cannot be appended to
    logError("nowhere to go");
    EXPECT_TRUE(std::filesystem::is_directory(dir.getPath() / "Error.log"));
}

TEST(ErrorLog, WritesEachDistinctMessageOncePerRun)
{
    testsupport::ScratchDir dir;
    // The two messages alternate, so remembering only the latest one would not be enough: 200
    // calls must leave two lines. The later message differs from the first by a single digit and
    // still counts as new.
    for (int frame = 0; frame < 100; ++frame) {
        logError("ERROR: Index out of range. Index = 7 Frame range: 1-5");
        logError("ERROR: Attempting to load Data/Menu/Main/MainMenu.dat was unsuccessful.");
    }
    logError("ERROR: Index out of range. Index = 8 Frame range: 1-5");

    const auto messages = dir.logMessages();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0], "ERROR: Index out of range. Index = 7 Frame range: 1-5");
    EXPECT_EQ(messages[1], "ERROR: Attempting to load Data/Menu/Main/MainMenu.dat was unsuccessful.");
    EXPECT_EQ(messages[2], "ERROR: Index out of range. Index = 8 Frame range: 1-5");
}

TEST(ErrorLog, AMessageLostToAnUnwritableLogIsWrittenOnceTheLogOpens)
{
    testsupport::ScratchDir dir;
    // A folder of that name makes the first attempt fail. That attempt must not mark the message
    // as written, or the identical call after the folder is removed would be dropped as a repeat.
    std::filesystem::create_directory("Error.log");
    logError("ERROR: Could not open Voidarc.ini.");
    std::filesystem::remove("Error.log");
    logError("ERROR: Could not open Voidarc.ini.");
    EXPECT_EQ(dir.logMessages(), std::vector<std::string>{"ERROR: Could not open Voidarc.ini."});
}

namespace {

// Points the log elsewhere for one test and back at Error.log after.
class ScopedLogFile {
public:
    // The target set here outlives this object unless the destructor resets it, and later tests
    // expect Error.log with standard error off.
    ScopedLogFile(const std::string& file, bool toStandardError) { setErrorLogFile(file, toStandardError); }
    ~ScopedLogFile() { setErrorLogFile("Error.log", false); }
    ScopedLogFile(const ScopedLogFile&) = delete;
    ScopedLogFile& operator=(const ScopedLogFile&) = delete;
};

} // namespace

TEST(ErrorLog, WritesToTheFileItIsGiven)
{
    testsupport::ScratchDir dir;
    std::filesystem::create_directory("state");
    {
        ScopedLogFile file((dir.getPath() / "state" / "Error.log").string(), true);
        logError("ERROR: Could not open Data/Sound/Bonk.wav.");
    }
    // The message went to the given file alone; the default name in the working folder was not
    // created as well.
    EXPECT_FALSE(std::filesystem::exists("Error.log"));
    const std::string written = dir.read("state/Error.log");
    EXPECT_NE(written.find(" - ERROR: Could not open Data/Sound/Bonk.wav.\n"), std::string::npos) << written;
}

TEST(ErrorLog, SendsWhatTheFileCannotTakeToStandardErrorWhenAsked)
{
    // A log file in a folder that is not there, and no file at all.
    for (const char* file : {"missing/Error.log", ""}) {
        testsupport::ScratchDir dir;
        ScopedLogFile target(file, true);
        testing::internal::CaptureStderr();
        logError("ERROR: Could not create the folder /x for the log and replays.");
        const std::string said = testing::internal::GetCapturedStderr();
        const std::regex stamped(
            R"(\d\d/\d\d/\d\d \d\d:\d\d:\d\d - ERROR: Could not create the folder /x for the log and replays\.\n)");
        EXPECT_TRUE(std::regex_match(said, stamped)) << "file '" << file << "': " << said;
        // The missing folder is not created on the way, and no log turns up under another name.
        EXPECT_TRUE(std::filesystem::is_empty(dir.getPath())) << file;
    }
}

TEST(ErrorLog, KeepsQuietOnStandardErrorUnlessAsked)
{
    testsupport::ScratchDir dir;
    ScopedLogFile target("missing/Error.log", false);
    testing::internal::CaptureStderr();
    logError("nowhere to go");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(ErrorLog, APreparedMessageIsWrittenOnlyWhenLoggedAndThenOnce)
{
    testsupport::ScratchDir dir;
    const std::string shortage = "Failed to play sound: Data/Sound/Bonk.wav";
    // Preparing a line neither writes it nor counts it as logged, so the first logError after it
    // still goes through.
    prepareErrorLine(shortage);
    EXPECT_FALSE(isErrorLogged(shortage));
    EXPECT_FALSE(std::filesystem::exists(dir.getPath() / "Error.log"));

    logError(shortage);
    logError(shortage);
    // Preparing the same text again after it was written does not make it new: the logError that
    // follows adds nothing, and one line remains from three calls.
    prepareErrorLine(shortage);
    logError(shortage);
    EXPECT_TRUE(isErrorLogged(shortage));
    EXPECT_EQ(dir.logMessages(), std::vector<std::string>{shortage});
}
