// Opening the host's port on a home router: with no router to ask, the answer comes
// at once and says which port to forward.
#include "net/PortOpener.h"

#include <gtest/gtest.h>

namespace {

// A documentation address no machine has: searching from it finds no router,
// whatever network the tests run on.
constexpr const char* NOWHERE = "203.0.113.7";

TEST(PortOpener, WithNoRouterItSaysWhichPortToForward)
{
    PortOpener opener;
    PortOpener::Options options;
    options.searchInterface = NOWHERE;
    const PortOpening opening = opener.open(47123, options);
    EXPECT_FALSE(opening.opened);
    EXPECT_TRUE(opening.publicAddress.empty());
    EXPECT_EQ(opening.advice, "Forward UDP port 47123 on your router to this machine");
}

} // namespace
