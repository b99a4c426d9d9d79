// Tests for pacing the game loops to a steady frame rate, on a pretend tick counter.
#include "match/FrameClock.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr float START_MS = 5000.0f;
constexpr float FRAME_MS = FrameClock::PACED_FRAME_MS;
constexpr int FRAMES_IN_A_SECOND = 60;
// Float ticks of a few seconds hold about this much rounding.
constexpr float TICK_TOLERANCE_MS = 0.01f;

// A tick counter that moves only when the test or a sleep moves it.
class PretendClock final : public FrameClock {
public:
    // Every sleep lasts this much longer than asked, as the system's often do.
    float oversleepMs = 0.0f;
    float nowMs = START_MS;
    std::vector<float> sleeps;

protected:
    float readTicks() override { return nowMs; }
    void sleep(float ms) override
    {
        sleeps.push_back(ms);
        nowMs += ms + oversleepMs;
    }
};

TEST(FrameClockTest, QuickFramesSleepOutTheRestOfTheirSixtieth)
{
    PretendClock clock;
    EXPECT_FLOAT_EQ(clock.ticks(), START_MS);
    clock.nowMs += 5.0f;

    EXPECT_NEAR(clock.ticks(), START_MS + FRAME_MS, TICK_TOLERANCE_MS);
    ASSERT_EQ(clock.sleeps.size(), 1u);
    EXPECT_NEAR(clock.sleeps[0], FRAME_MS - 5.0f, TICK_TOLERANCE_MS);
}

TEST(FrameClockTest, SlowFrameIsNotSleptAndTheNextIsPacedFromItsEnd)
{
    PretendClock clock;
    clock.ticks();
    clock.nowMs += 40.0f;
    EXPECT_FLOAT_EQ(clock.ticks(), START_MS + 40.0f);
    EXPECT_TRUE(clock.sleeps.empty());

    clock.nowMs += 2.0f;
    EXPECT_NEAR(clock.ticks(), START_MS + 40.0f + FRAME_MS, TICK_TOLERANCE_MS);
}

TEST(FrameClockTest, OversleepingIsMadeUpSoASecondHoldsSixtyFrames)
{
    for (float oversleepMs : {0.0f, 1.0f, 3.0f}) {
        PretendClock clock;
        clock.oversleepMs = oversleepMs;
        const float start = clock.ticks();
        float end = start;
        for (int frame = 0; frame < FRAMES_IN_A_SECOND; ++frame) {
            clock.nowMs += 4.0f;
            end = clock.ticks();
        }
        EXPECT_NEAR(end - start, 1000.0f, oversleepMs + TICK_TOLERANCE_MS) << "oversleeping by " << oversleepMs << " ms";
    }
}

TEST(FrameClockTest, WithoutPacingTheClockOnlyReadsTheTime)
{
    PretendClock clock;
    clock.setPacing(false);
    clock.ticks();
    clock.nowMs += 1.0f;

    EXPECT_FLOAT_EQ(clock.ticks(), START_MS + 1.0f);
    EXPECT_TRUE(clock.sleeps.empty());
    EXPECT_FALSE(clock.isPacing());
}

} // namespace
