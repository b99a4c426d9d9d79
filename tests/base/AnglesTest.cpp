// Angle maths: headings toward a point, wrapping, and points along a heading.
#include "base/Angles.h"

#include <gtest/gtest.h>

namespace {

// Headings run counterclockwise from the right. Because screen y grows downward, the last case, 10
// right and 10 up, has a y difference of -10 and still gives 45.
TEST(Angles, HeadingToPointsAlongTheScreenDirections)
{
    const struct {
        float toX;
        float toY;
        float heading;
    } cases[] = {
        {110.0f, 100.0f, 0.0f},   // right
        {100.0f, 90.0f, 90.0f},   // up: screen y shrinks
        {90.0f, 100.0f, 180.0f},  // left
        {100.0f, 110.0f, 270.0f}, // down
        {110.0f, 90.0f, 45.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(angles::headingTo(100.0f, 100.0f, c.toX, c.toY), c.heading, 1e-3) << c.toX << "," << c.toY;
    }
}

// Float overload: 725 loses two turns and gives 5, and a full turn gives 0 rather than 360.
TEST(Angles, WrapDegreesKeepsFacingsInOneTurn)
{
    EXPECT_FLOAT_EQ(angles::wrapDegrees(-10.0f), 350.0f);
    EXPECT_FLOAT_EQ(angles::wrapDegrees(360.0f), 0.0f);
    EXPECT_FLOAT_EQ(angles::wrapDegrees(725.0f), 5.0f);
}

// Integer overload. The % operator keeps the sign in C++, so -725 % 360 is -5 and needs another
// 360 to reach 355, while -360 must end at 0 and not 360.
TEST(Angles, WholeDegreesWrapIntoZeroTo359)
{
    const struct {
        int degrees;
        int wrapped;
    } cases[] = {{0, 0}, {359, 359}, {360, 0}, {-1, 359}, {-360, 0}, {-725, 355}, {1085, 5}};
    for (const auto& c : cases) {
        EXPECT_EQ(angles::wrapDegrees(c.degrees), c.wrapped) << c.degrees;
    }
}

TEST(Angles, PointAlongMovesUpForNinetyDegrees)
{
    const angles::Point up = angles::pointAlong(50.0f, 50.0f, 10.0f, 90.0f);
    EXPECT_NEAR(up.x, 50.0f, 1e-4);
    EXPECT_NEAR(up.y, 40.0f, 1e-4);
    // A negative distance moves backward along the heading: -10 at heading 0 goes from x 50 to 40,
    // and the distance measured back is a positive 10.
    const angles::Point back = angles::pointAlong(50.0f, 50.0f, -10.0f, 0.0f);
    EXPECT_NEAR(back.x, 40.0f, 1e-4);
    EXPECT_NEAR(angles::distance(50.0f, 50.0f, back.x, back.y), 10.0f, 1e-4);
}

} // namespace
