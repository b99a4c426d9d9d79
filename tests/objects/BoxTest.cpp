// Tests for the collision rectangle's inclusive overlap rule.
#include "objects/Box.h"

#include <gtest/gtest.h>

namespace {

// Builds boxes from a position and a size and checks their initial values and the overlap rule,
// including neighbours that share an edge or miss it by one pixel.
Box
makeBox(int x, int y, int w, int h)
{
    Box box;
    box.setPosition(x, y);
    box.setSize(w, h);
    return box;
}

TEST(Box, StartsAtZero)
{
    const Box box;
    EXPECT_EQ(box.getX(), 0);
    EXPECT_EQ(box.getY(), 0);
    EXPECT_EQ(box.getW(), 0);
    EXPECT_EQ(box.getH(), 0);
}

struct OverlapCase {
    const char* name;
    Box other;
    bool expected;
};

TEST(Box, OverlapCountsTouchingEdgesAndCorners)
{
    // The box under test spans x 10..30 and y 20..30 (edges included).
    const Box box = makeBox(10, 20, 20, 10);
    // The far edge is position plus size: a left neighbour at x 0 with width 10 ends at 10 and
    // touches, while width 9 ends at 9 and misses.
    const OverlapCase cases[] = {
        {"overlapping", makeBox(25, 25, 10, 10), true},
        {"inside", makeBox(12, 22, 2, 2), true},
        {"containing", makeBox(0, 0, 100, 100), true},
        {"right edge shared", makeBox(30, 20, 5, 5), true},
        {"left edge shared", makeBox(0, 20, 10, 5), true},
        {"bottom edge shared", makeBox(10, 30, 5, 5), true},
        {"top edge shared", makeBox(10, 10, 5, 10), true},
        {"corner touching", makeBox(30, 30, 5, 5), true},
        {"one pixel right", makeBox(31, 20, 5, 5), false},
        {"one pixel left", makeBox(0, 20, 9, 5), false},
        {"one pixel below", makeBox(10, 31, 5, 5), false},
        {"one pixel above", makeBox(10, 10, 5, 9), false},
    };
    for (const OverlapCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(box.intersects(c.other), c.expected);
        // Asked the other way round as well, because the answer must not depend on which box makes
        // the call.
        EXPECT_EQ(c.other.intersects(box), c.expected);
    }
}

} // namespace
