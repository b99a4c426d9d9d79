// The game's random numbers: the range every draw promises, and a repeatable sequence.
#include "base/Random.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// A sprinkle of phoenix sparks lives a random integer divided by this many ms.
constexpr int SPARK_LIFETIME_DIVISOR = 500;
constexpr int DRAWS = 200000;

TEST(Random, DrawsSpanZeroTo32767AndNoFurther)
{
    seedRandom(12345);
    // Both extremes start at the opposite end of the range, so the first draw replaces them.
    int lowest = RANDOM_MAX;
    int highest = 0;
    for (int i = 0; i < DRAWS; ++i) {
        const int draw = randomInt();
        lowest = std::min(lowest, draw);
        highest = std::max(highest, draw);
    }
    EXPECT_GE(lowest, 0);
    EXPECT_LE(highest, 32767);
    // The whole range is reached, so a spark lives up to 65 ms and never 71 minutes.
    EXPECT_LT(lowest, 50);
    // 200000 draws over 32768 values average about six per value, so an even spread comes within
    // 50 of both ends. The fixed seed keeps the outcome the same on each run.
    EXPECT_GT(highest, 32767 - 50);
    // Integer division gives 65 for anything from 32500 to 32999, which covers every highest draw
    // that passes the two checks on it above.
    EXPECT_EQ(highest / SPARK_LIFETIME_DIVISOR, 65);
}

TEST(Random, ScriptedDrawsGiveThePartsWorkedSparkLifetimes)
{
    scriptRandom({1234, 32767});
    EXPECT_EQ(randomInt() / SPARK_LIFETIME_DIVISOR, 2);
    EXPECT_EQ(randomInt() / SPARK_LIFETIME_DIVISOR, 65);
}

TEST(Random, TheSameSeedGivesTheSameSequence)
{
    auto sequence = [](std::uint32_t seed) {
        seedRandom(seed);
        std::vector<int> draws;
        for (int i = 0; i < 20; ++i) {
            draws.push_back(randomBelow(1000));
        }
        return draws;
    };
    // The lambda reseeds on each call, so neither call depends on what was drawn before it.
    EXPECT_EQ(sequence(99), sequence(99));
    EXPECT_NE(sequence(99), sequence(100));
}

TEST(Random, BelowStaysUnderItsBoundAndGivesZeroForNoChoice)
{
    seedRandom(3);
    for (int i = 0; i < 1000; ++i) {
        const int draw = randomBelow(7);
        EXPECT_GE(draw, 0);
        EXPECT_LT(draw, 7);
    }
    EXPECT_EQ(randomBelow(0), 0);
    EXPECT_EQ(randomBelow(-4), 0);
}

TEST(Random, AStreamSetToAnotherStreamsStateGoesOnAsItDoes)
{
    Random original(77);
    for (int i = 0; i < 10; ++i) {
        original.next();
    }
    // A different seed, so matching draws can come only from the state copied over.
    Random copy(1);
    copy.setState(original.getState());
    for (int i = 0; i < 50; ++i) {
        ASSERT_EQ(copy.next(), original.next()) << "draw " << i;
    }
}

TEST(Random, ABindingRoutesTheRulesAndTheLooksToItsStreamsUntilItEnds)
{
    Random rules(5);
    Random looks(6);
    // These twins share the seeds of the bound streams and predict their draws without touching
    // them.
    Random rulesAlone(5);
    Random looksAlone(6);
    seedRandom(9);
    // A separate stream with the same seed foretells the unbound stream's first draw. If a draw
    // inside the binding had used the unbound stream, the last check would see a later number.
    const int unboundFirst = Random(9).next();
    {
        const RandomBinding streams(rules, looks);
        EXPECT_EQ(randomInt(), rulesAlone.next());
        EXPECT_EQ(lookBelow(1000), looksAlone.below(1000));
        EXPECT_EQ(randomBelow(1000), rulesAlone.below(1000));
    }
    EXPECT_EQ(unboundRandom().next(), unboundFirst) << "the unbound stream was left alone";
}

} // namespace
