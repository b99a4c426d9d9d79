// Tests for the wormholes: opening, fading, closing, reopening, and swallowing a ship.
#include "obstacles/Wormhole.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/Random.h"
#include "obstacles/HazardField.h"
#include "support/ScriptedRandom.h"

using hazardtest::FULL_HEALTH;
using hazardtest::HazardField;
using testsupport::Rgb;
using testsupport::TestFrame;

namespace {

constexpr Rgb SWIRL{120, 40, 200};
constexpr Rgb ARRIVAL{250, 250, 250};
// Fully open, it swallows a ship from this alpha up.
constexpr int SWALLOWING_ALPHA = 250;

std::vector<TestFrame>
wormholeFrames()
{
    std::vector<TestFrame> frames(15, TestFrame{40, 40, 50, SWIRL});
    // Frames 9 to 15 counted from 1 are the indexes 8 to 14, hence the i - 1. The first eight
    // entries keep the swirl.
    for (int i = 9; i <= 15; ++i) {
        frames[static_cast<std::size_t>(i - 1)] = TestFrame{10, 10, 50, ARRIVAL};
    }
    return frames;
}

// The draws of one opening: closed time, lifespan, heading, x, y.
struct Opening {
    int closedDraw = 0;
    int lifespanDraw = 0;
    int headingDraw = 0;
    int xDraw = 0;
    int yDraw = 0;
};

void
scriptOpening(const Opening& o)
{
    // The script is used up in the order of the list, so it has to match the order in which an
    // opening takes its draws. With two entries swapped, a heading could end up as a lifespan, for
    // example.
    scriptRandom({o.closedDraw, o.lifespanDraw, o.headingDraw, o.xDraw, o.yDraw});
}

class WormholeTest : public ::testing::Test {
protected:
    void TearDown() override { scriptRandom({}); }

    Wormhole& addWormhole(HazardField& where, const Opening& opening)
    {
        // Loading already makes the first opening, so the script must be in place before add().
        // The ships are connected beforehand through references to their coordinates, which is how
        // a swallowed ship can be moved. The field owns the wormhole from then on.
        scriptOpening(opening);
        auto built = std::make_unique<Wormhole>();
        built->setFirstShip(where.ship(0).xRef(), where.ship(0).yRef());
        built->setSecondShip(where.ship(1).xRef(), where.ship(1).yRef());
        return where.add(std::move(built));
    }

    // Steps frames of frameMs until the wormhole has been open for atLeastMs.
    static void runFor(HazardField& where, float frameMs, float atLeastMs)
    {
        // The frame count is rounded up, so the time run can pass atLeastMs by less than one
        // frame: 500 ms in steps of 20 is exactly 25 frames.
        for (float elapsed = 0.0f; elapsed < atLeastMs; elapsed += frameMs) {
            where.frame(frameMs);
        }
    }
};

TEST_F(WormholeTest, OpensInTheUpperMiddleBandAwayFromTheSidesOfA1024By768Screen)
{
    HazardField field(wormholeFrames(), 1024, 768);
    struct Case {
        Opening draws;
        float closedMs;
        float lifespanMs;
        float heading;
        float x;
        float y;
    };
    // The draws wrap at the width of their range and are added to its lower end. At this size x is
    // 100 + draw % 824, where 824 is 1024 less 100 px on both sides, so 823 gives 923 and 824
    // gives 100 again. Likewise y is 175 + draw % 200, the closed time 1000 + draw % 3000 and the
    // lifespan 2040 + draw % 4000.
    const Case cases[] = {
        {{0, 0, 0, 0, 0}, 1000.0f, 2040.0f, 0.0f, 100.0f, 175.0f},
        {{2999, 3999, 359, 823, 199}, 3999.0f, 6039.0f, 359.0f, 923.0f, 374.0f},
        {{3000, 4000, 360, 824, 200}, 1000.0f, 2040.0f, 0.0f, 100.0f, 175.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x draw " << c.draws.xDraw << ", y draw " << c.draws.yDraw);
        Wormhole wormhole;
        // Comes before load(), which takes these five draws.
        scriptOpening(c.draws);
        field.load(wormhole);
        EXPECT_EQ(wormhole.getResetDelay(), c.closedMs);
        EXPECT_EQ(wormhole.getLifespan(), c.lifespanMs);
        EXPECT_EQ(wormhole.getLife(), c.lifespanMs);
        EXPECT_EQ(wormhole.getAngle(), c.heading);
        EXPECT_EQ(wormhole.getX(), c.x);
        EXPECT_EQ(wormhole.getY(), c.y);
        EXPECT_EQ(wormhole.getDamage(), 0);
        EXPECT_EQ(wormhole.getSpeed(), 100.0f);
        // A new opening starts fully transparent and can't swallow yet, although it is already in
        // play.
        EXPECT_EQ(wormhole.getSprite().getAlpha(), 0);
        EXPECT_FALSE(wormhole.isOpen());
    }
}

TEST_F(WormholeTest, AnAreaTooNarrowForTheSideClearanceOpensItInTheMiddle)
{
    HazardField field(wormholeFrames(), 160, 120);
    // 100 px of clearance on both sides would need more than the 160 px there are, so x is set to
    // half the width. If a draw were spent on x, it would use up the 30 meant for y. With 30 left
    // for y, the result is 27 + 30 = 57.
    Wormhole wormhole;
    // No x is drawn: closed time, lifespan, heading, then y.
    scriptRandom({0, 0, 0, 30});
    field.load(wormhole);
    EXPECT_EQ(wormhole.getX(), 80.0f);
    // The band scales with the height: 27 px down, 31 px deep at 120 px.
    EXPECT_EQ(wormhole.getY(), 57.0f);
}

TEST_F(WormholeTest, FadesInOpensFadesOutClosesAndReopensElsewhere)
{
    HazardField field(wormholeFrames());
    // Open 4040 ms, then closed 1500 ms.
    Wormhole& wormhole = addWormhole(field, {500, 2000, 0, 200, 50});
    const float frameMs = 20.0f;
    float elapsed = 0.0f;
    int previousAlpha = 0;
    // The 10 s limit ends the loop if the wormhole fails to close, so the test fails instead of
    // hanging.
    while (!wormhole.isTriggered() && elapsed < 10000.0f) {
        field.frame(frameMs);
        elapsed += frameMs;
        const int alpha = wormhole.getSprite().getAlpha();
        // Leaves before the alpha checks, since they describe an opening that is still running and
        // this frame has just closed it.
        if (wormhole.isTriggered()) {
            break;
        }
        // The fade in takes the first 1000 ms and the fade out the last 1000 of the 4040 ms, so
        // the wormhole is open from 1000 to 3040 ms. The limits of 1020 and 3020 leave one 20 ms
        // frame at either end outside the stretch where alpha must be 255.
        if (elapsed < 1020.0f) {
            EXPECT_GE(alpha, previousAlpha) << "fading in at " << elapsed;
            EXPECT_EQ(wormhole.isOpen(), elapsed >= 1000.0f) << elapsed;
        } else if (elapsed <= 4040.0f - 1020.0f) {
            EXPECT_EQ(alpha, 255) << "open at " << elapsed;
        } else {
            EXPECT_LE(alpha, previousAlpha) << "fading out at " << elapsed;
            EXPECT_EQ(wormhole.isOpen(), elapsed <= 4040.0f - 1000.0f) << elapsed;
        }
        previousAlpha = alpha;
    }
    // Closed once its life has run out, with nothing to explode.
    EXPECT_GT(elapsed, 4040.0f);
    // At 4040 ms the life is exactly used up but the wormhole is still there; the next frame, at
    // 4060 ms, closes it. The extra 0.01 lets that value pass the strict comparison.
    EXPECT_LT(elapsed, 4040.0f + frameMs + 0.01f);
    EXPECT_EQ(wormhole.getTarget(), -1);
    EXPECT_EQ(field.activeExplosions(), 0);

    // Scripted while it is closed, for the draws the reopening will take. The wait still follows
    // the first opening's draw, 1000 + 500 = 1500 ms, and not the new draw of 0, which would give
    // 1000.
    scriptOpening({0, 0, 90, 300, 100});
    float closed = 0.0f;
    while (wormhole.isTriggered() && closed < 10000.0f) {
        field.frame(frameMs);
        closed += frameMs;
    }
    EXPECT_NEAR(closed, 1500.0f, frameMs);
    // The new opening's first frame has passed.
    EXPECT_EQ(wormhole.getX(), 400.0f);
    EXPECT_EQ(wormhole.getLifespan(), 2040.0f);
    // Heading 90 is straight up, so drifting doesn't change x and it can be compared exactly with
    // 100 + 300 = 400.
    EXPECT_EQ(wormhole.getAngle(), 90.0f);
    // One 20 ms frame of the 1000 ms fade is about 5 of 255.
    EXPECT_LT(wormhole.getSprite().getAlpha(), 10);
}

TEST_F(WormholeTest, AFadingWormholeLetsAShipPass)
{
    HazardField field(wormholeFrames());
    Wormhole& wormhole = addWormhole(field, {0, 2000, 0, 200, 50});
    // Half way through the fade in. The ship is put right on the wormhole, so its distance can't
    // be the reason that it isn't swallowed.
    runFor(field, 20.0f, 500.0f);
    field.placeShip(0, wormhole.getX(), wormhole.getY());
    field.registry.collide();
    EXPECT_FALSE(wormhole.isTriggered());
    EXPECT_EQ(field.ship(0).getX(), wormhole.getX());
    EXPECT_EQ(field.activeExplosions(), 0);
}

TEST_F(WormholeTest, ASwallowedShipIsThrownUnharmedToAPointOfTheAreaWithTheArrivalRidingOnIt)
{
    struct Case {
        int xDraw;
        int yDraw;
        float x;
        float y;
    };
    // The arrival point is the draw modulo the size of the area, so it can't lie outside: 640 %
    // 640 is 0 and 1000 % 640 is 360. The corner at 0, 0 is a valid result.
    const Case cases[] = {{639, 479, 639.0f, 479.0f}, {640, 480, 0.0f, 0.0f}, {1000, 100, 360.0f, 100.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "draws " << c.xDraw << ", " << c.yDraw);
        HazardField field(wormholeFrames());
        // The lifespan of 2040 + 3999 = 6039 ms keeps it open well past the 1500 ms run below.
        Wormhole& wormhole = addWormhole(field, {0, 3999, 0, 200, 50});
        runFor(field, 20.0f, 1500.0f);
        ASSERT_TRUE(wormhole.isOpen());
        field.placeShip(1, wormhole.getX(), wormhole.getY());
        const float heading = field.ship(1).getAngle();

        // Replaces the script of the opening, so that the collision takes these two draws as the
        // new x and y.
        scriptRandom({c.xDraw, c.yDraw});
        field.registry.collide();
        EXPECT_TRUE(wormhole.isTriggered());
        EXPECT_EQ(wormhole.getTarget(), 1);
        EXPECT_EQ(field.ship(1).getX(), c.x);
        EXPECT_EQ(field.ship(1).getY(), c.y);
        EXPECT_EQ(field.ship(1).getHitPoints(), FULL_HEALTH);
        EXPECT_EQ(field.ship(1).getAngle(), heading);
        // An assertion, because the explosion is fetched and read through a pointer below.
        ASSERT_EQ(field.activeExplosions(), 1);

        // The arrival plays round the ship wherever it goes next.
        field.registry.settle();
        field.registry.drawAll();
        Explosion* arrival = field.activeExplosion();
        EXPECT_EQ(arrival->getX(), c.x);
        EXPECT_EQ(arrival->getY(), c.y);
        // Moves the ship away from the arrival point. The arrival is then compared with the ship
        // itself, not with 320 and 240, so a move made by the ship within the frame is allowed
        // for.
        field.placeShip(1, 320.0f, 240.0f);
        field.frame(20.0f);
        EXPECT_EQ(arrival->getX(), field.ship(1).getX());
        EXPECT_EQ(arrival->getY(), field.ship(1).getY());
        EXPECT_EQ(arrival->getSprite().getFirstFrame(), 9);
    }
}

TEST_F(WormholeTest, TheSameWormholeBehavesAlikeAt30And60And144FramesASecond)
{
    struct Run {
        // Stays negative if the ship isn't swallowed within the time limit, which the assertion on
        // the runs then reports.
        float swallowedAtMs = -1.0f;
        float swallowedX = 0.0f;
        float closedAtMs = -1.0f;
    };
    const float rates[] = {30.0f, 60.0f, 144.0f};
    std::vector<Run> runs;
    for (float rate : rates) {
        const float frameMs = 1000.0f / rate;
        Run run;
        {
            // A ship that keeps to the wormhole is swallowed as soon as it is fully open.
            HazardField field(wormholeFrames());
            Wormhole& wormhole = addWormhole(field, {0, 1000, 30, 200, 50});
            float elapsed = 0.0f;
            while (run.swallowedAtMs < 0.0f && elapsed < 5000.0f) {
                // The steps of a frame are run one by one here, so that the ship can be put on the
                // wormhole after it has drifted and before collisions are checked.
                field.registry.update(frameMs);
                elapsed += frameMs;
                // Read before the collision, so the recorded x is where the wormhole was when it
                // took the ship.
                const float atX = wormhole.getX();
                field.placeShip(0, atX, wormhole.getY());
                field.registry.collide();
                field.registry.settle();
                field.registry.drawAll();
                if (wormhole.getTarget() == 0) {
                    run.swallowedAtMs = elapsed;
                    run.swallowedX = atX;
                }
            }
        }
        {
            // Left alone, it closes when its life runs out.
            HazardField field(wormholeFrames());
            // The same opening as above in a field of its own, so the swallowing doesn't affect
            // it. Its life is 2040 + 1000 = 3040 ms.
            Wormhole& wormhole = addWormhole(field, {0, 1000, 30, 200, 50});
            float elapsed = 0.0f;
            while (!wormhole.isTriggered() && elapsed < 10000.0f) {
                field.frame(frameMs);
                elapsed += frameMs;
            }
            run.closedAtMs = elapsed;
        }
        runs.push_back(run);
    }

    const float slowestFrameMs = 1000.0f / 30.0f;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(testing::Message() << rates[i] << " frames a second");
        const float frameMs = 1000.0f / rates[i];
        ASSERT_GE(runs[i].swallowedAtMs, 0.0f);
        // Not before it is fully open, and no later than the first frame after.
        EXPECT_GE(runs[i].swallowedAtMs, 1000.0f - 0.01f);
        // Frame times such as 33.33 ms don't add up to exactly 1000 in a float. If the sum falls
        // just short, one more frame is needed, hence the allowance of one frame and the 0.01.
        EXPECT_LE(runs[i].swallowedAtMs, 1000.0f + frameMs + 0.01f);
        EXPECT_NEAR(runs[i].closedAtMs, 3040.0f, frameMs);
        // The runs are compared with the one at 30 frames a second, whose 33.3 ms step is the
        // coarsest and so sets the tolerance.
        EXPECT_NEAR(runs[i].swallowedAtMs, runs[0].swallowedAtMs, slowestFrameMs);
        // Drifting at 100 px/s, it is where the others were within one slow frame's drift.
        EXPECT_NEAR(runs[i].swallowedX, runs[0].swallowedX, 100.0f * slowestFrameMs / 1000.0f + 0.01f);
    }
}

TEST_F(WormholeTest, ItsClockStandsStillWhileNothingIsUpdated)
{
    HazardField field(wormholeFrames());
    Wormhole& wormhole = addWormhole(field, {0, 2000, 0, 200, 50});
    // The registry draws during the countdown and a pause without updating.
    for (int i = 0; i < 100; ++i) {
        field.registry.settle();
        field.registry.drawAll();
    }
    EXPECT_EQ(wormhole.getLife(), wormhole.getLifespan());
    EXPECT_EQ(wormhole.getSprite().getAlpha(), 0);
    EXPECT_TRUE(testsupport::isNear(field.pixel(static_cast<int>(wormhole.getX()), static_cast<int>(wormhole.getY())),
                                    testsupport::FIELD_BACKGROUND, 3));
    // One frame of 500 ms takes exactly 500 ms off the life, so the time spent standing still
    // isn't made up for afterwards.
    field.frame(2000.0f / 4.0f);
    EXPECT_EQ(wormhole.getLife(), wormhole.getLifespan() - 500.0f);
}

} // namespace
