// A lost display ends the game with a failure, logged while the game runs and
// silently once it is on its way out.
#include "platform/DisplayLoss.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/ScratchDir.h"

namespace {

std::string
logText()
{
    std::ifstream file("Error.log");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

TEST(DisplayLossDeathTest, ALossDuringPlayIsLoggedAndEndsWithAFailure)
{
    testsupport::ScratchDir scratch;
    EXPECT_EXIT(DisplayLoss::end(), testing::ExitedWithCode(EXIT_FAILURE), "");
    EXPECT_NE(logText().find(DisplayLoss::MESSAGE), std::string::npos) << logText();
}

TEST(DisplayLossDeathTest, ALossOnTheWayOutEndsWithAFailureAndLogsNothing)
{
    testsupport::ScratchDir scratch;
    EXPECT_EXIT(
        {
            DisplayLoss::leaving();
            DisplayLoss::end();
        },
        testing::ExitedWithCode(EXIT_FAILURE), "");
    EXPECT_EQ(logText().find(DisplayLoss::MESSAGE), std::string::npos) << logText();
}
