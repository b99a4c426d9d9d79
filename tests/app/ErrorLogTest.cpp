/*
 * Exercises the error log through its real file: each test sets up its own scratch folder, logs
 * through logError, then reads Error.log back from that folder. Where whole lines matter the text
 * is split into lines; where only the message matters the folder's logMessages gives it without
 * the stamp. The folder has to exist before the first logError call, because the tests look for
 * the log inside it.
 */
#include "app/ErrorLog.h"

#include <gtest/gtest.h>

#include <regex>

#include "support/ScratchDir.h"

namespace {

// A final line feed adds no empty entry, so the size of the result is the number of lines logged.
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
    // regex_match has to cover the whole line, so stray text before the stamp or after the message
    // fails too.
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
    EXPECT_EQ(lines[0], "earlier line");
    // Index 0 is the line written beforehand, so the new messages sit at 1 and 2.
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
    // The sample gives only the width: 17 characters of date and time plus 3 of separator make 20.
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
