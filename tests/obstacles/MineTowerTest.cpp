// Tests for the junkyard's towers and mines: launching, drifting, striking, recalling.
#include "obstacles/MineTower.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/Random.h"
#include "content/SectorTable.h"
#include "match/SectorFactory.h"
#include "obstacles/HazardField.h"
#include "support/ScriptedRandom.h"

using hazardtest::FULL_HEALTH;
using hazardtest::HazardField;
using testsupport::Rgb;
using testsupport::TestFrame;

namespace {

constexpr Rgb MINE{200, 60, 60};
constexpr Rgb BLAST{250, 200, 40};
constexpr Rgb TOWER{90, 90, 110};
constexpr float RECALL_MS = 60000.0f;

// Frame numbers in the sprite calls start at 1 while the vector starts at 0, so the entries left
// as TOWER, indexes 6 to 10, are the frames 7 to 11 that the tower test expects. Indexes 0 and 1
// hold the mine and 2 to 5 its blast.
std::vector<TestFrame>
mineFrames()
{
    std::vector<TestFrame> frames(11, TestFrame{40, 40, 100, TOWER});
    frames[0] = TestFrame{10, 10, 100, MINE};
    frames[1] = TestFrame{10, 10, 100, MINE};
    for (int i = 2; i < 6; ++i) {
        frames[static_cast<std::size_t>(i)] = TestFrame{6, 6, 100, BLAST};
    }
    return frames;
}

class MineTowerTest : public ::testing::Test {
protected:
    // Replaces whatever draws a test scripted with an empty script, so that leftovers don't reach
    // the next test.
    void TearDown() override { scriptRandom({}); }

    // A mine at (atX, atY) launched within [minDeg, maxDeg) in its first update,
    // taking launchDraw for its heading.
    MineTower& addLaunchedMine(float atX, float atY, int minDeg, int maxDeg, int launchDraw)
    {
        // Home and arc are set before the mine is handed to the field, because the field takes
        // ownership there and loads it with them. The reference from add() is what the caller
        // keeps.
        auto mine = std::make_unique<MineTower>();
        mine->setHome(atX, atY);
        mine->setAngleRange(minDeg, maxDeg);
        MineTower& added = field.add(std::move(mine));
        // Puts the mine 1 ms short of its recall: 59,999 ms plus the 1 ms update below makes
        // 60,000, so that update launches it. The draw is scripted after add() and just before the
        // update, which leaves it for the heading.
        added.setWaitTime(RECALL_MS - 1.0f);
        scriptRandom({launchDraw});
        added.update(1.0f);
        return added;
    }

    // GoogleTest builds a new fixture object for each test, so mines, ships and explosions start
    // afresh.
    HazardField field{mineFrames()};
};

TEST_F(MineTowerTest, ATowerStandsAtItsPointAnimatesAndNeverStrikes)
{
    auto built = std::make_unique<MineTower>();
    built->setTower(true);
    built->setHome(200.0f, 300.0f);
    built->setAngleRange(25, 135);
    MineTower& tower = field.add(std::move(built), false);
    // The ship stands right on the tower, so a strike would show up as lost hit points in the
    // checks at the end.
    field.placeShip(0, 200.0f, 300.0f);

    EXPECT_TRUE(tower.isTowerRole());
    EXPECT_FALSE(tower.isCollidable());
    EXPECT_EQ(tower.getDamage(), 0);
    EXPECT_EQ(tower.getSprite().getFirstFrame(), 7);
    EXPECT_EQ(tower.getSprite().getLastFrame(), 11);
    // 650 frames of 100 ms make 65 s, which is past the 60 s after which a mine is recalled. A
    // tower that ran the mine's launch cycle would have left its point by then.
    for (int i = 0; i < 650; ++i) {
        field.frame(100.0f);
        ASSERT_FALSE(tower.isTriggered());
    }
    EXPECT_EQ(tower.getX(), 200.0f);
    EXPECT_EQ(tower.getY(), 300.0f);
    EXPECT_EQ(tower.getAngle(), 0.0f);
    EXPECT_EQ(field.ship(0).getHitPoints(), FULL_HEALTH);
    EXPECT_EQ(field.activeExplosions(), 0);
}

TEST_F(MineTowerTest, AMineStartsHiddenAtItsTowerAndStrikesNothingThere)
{
    auto built = std::make_unique<MineTower>();
    built->setHome(200.0f, 300.0f);
    built->setAngleRange(25, 135);
    MineTower& mine = field.add(std::move(built));
    field.placeShip(0, 200.0f, 300.0f);

    // Before its launch a mine is in the same hidden state as one that has struck, but with target
    // -1, so no ship counts as hit and no blast follows.
    EXPECT_TRUE(mine.isTriggered());
    EXPECT_EQ(mine.getTarget(), -1);
    // It still reports itself collidable and carries its 20 damage. What protects the ship
    // standing on it is the triggered state, not the role as it is for a tower.
    EXPECT_TRUE(mine.isCollidable());
    EXPECT_EQ(mine.getDamage(), 20);
    field.frame(100.0f);
    EXPECT_TRUE(mine.isTriggered());
    EXPECT_TRUE(mine.getSprite().isErased());
    EXPECT_EQ(field.ship(0).getHitPoints(), FULL_HEALTH);
    EXPECT_EQ(field.activeExplosions(), 0);
}

TEST_F(MineTowerTest, AMineIsLaunchedWithinItsTowersArc)
{
    struct Case {
        int minDeg;
        int maxDeg;
        int draw;
        float heading;
    };
    // The heading is the lower bound plus the draw modulo the width of the arc, so the upper bound
    // itself isn't reached. For 25 to 135 the width is 110: draw 109 gives 25 + 109 = 134, and
    // draw 110 wraps to 0 and gives 25 again.
    const Case cases[] = {
        {25, 135, 0, 25.0f},  {25, 135, 109, 134.0f}, {25, 135, 110, 25.0f},
        {90, 225, 0, 90.0f},  {90, 225, 134, 224.0f}, {90, 225, 135, 90.0f},
        // An empty arc launches along its bound instead of dividing by zero.
        {90, 90, 77, 90.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "arc " << c.minDeg << ".." << c.maxDeg << ", draw " << c.draw);
        MineTower& mine = addLaunchedMine(320.0f, 240.0f, c.minDeg, c.maxDeg, c.draw);
        EXPECT_FALSE(mine.isTriggered());
        EXPECT_EQ(mine.getAngle(), c.heading);
        // Exact equality holds because the launching update sets the mine at its home without also
        // moving it. Even 1 ms of drift at 50 px/s would shift it by 0.05 px.
        EXPECT_EQ(mine.getX(), 320.0f);
        EXPECT_EQ(mine.getY(), 240.0f);
    }
}

TEST_F(MineTowerTest, OnePairIsLaunchedEvery2500MsOverTheFirstMinuteThenEachMineEveryMinute)
{
    // The headings come from the seeded generator here, not from a script, so the test can check
    // their range but not their values.
    seedRandom(11);
    // The mines fly everywhere; with the ships out of play none of them strikes.
    field.ship(0).setActive(false);
    field.ship(1).setActive(false);
    ObjectManager& registry = field.registry;
    SectorFactory::buildHazards(content::JUNKYARD, {registry, *field.getFrames(), field.getBackground(),
                                                    &field.effects, field.ship(0), field.ship(1), 640, 480});
    constexpr int MINES = 48;
    // Whole multiples of 100 ms add up without rounding in a float, which lets the launch times
    // below be compared for equality.
    constexpr float FRAME_MS = 100.0f;
    struct Launches {
        // A negative time means that the event hasn't been seen yet.
        float first = -1.0f;
        float second = -1.0f;
        float heading = 0.0f;
        float atX = 0.0f;
        float atY = 0.0f;
    };
    std::vector<Launches> launches(MINES);
    float elapsed = 0.0f;
    // The last pair leaves at 60 s and is recalled at 120 s, so the run lasts 121 s to take in
    // both events for all 48 mines.
    while (elapsed < 2.0f * RECALL_MS + 1000.0f) {
        // Positions are taken before the frame, since a recall can be told only by the jump it
        // makes. The mine is back in flight by the end of that same frame, so isTriggered()
        // doesn't show it.
        std::vector<float> beforeX(MINES);
        std::vector<float> beforeY(MINES);
        for (int m = 0; m < MINES; ++m) {
            beforeX[static_cast<std::size_t>(m)] = registry.getFrontObstacle(m)->getX();
            beforeY[static_cast<std::size_t>(m)] = registry.getFrontObstacle(m)->getY();
        }
        field.frame(FRAME_MS);
        elapsed += FRAME_MS;
        for (int m = 0; m < MINES; ++m) {
            const Obstacle* mine = registry.getFrontObstacle(m);
            const std::size_t k = static_cast<std::size_t>(m);
            Launches& launch = launches[k];
            // A mine drifts 5 px a frame; a recall takes it back to its tower at once.
            const bool recalled = std::abs(mine->getX() - beforeX[k]) + std::abs(mine->getY() - beforeY[k]) > 20.0f;
            // The first sighting of a mine in flight is its launch. It is still at its tower in
            // that frame, so the stored position serves as the point it has to return to.
            if (launch.first < 0.0f && !mine->isTriggered()) {
                launch = {elapsed, -1.0f, mine->getAngle(), mine->getX(), mine->getY()};
            } else if (launch.first >= 0.0f && launch.second < 0.0f && recalled) {
                launch.second = elapsed;
                EXPECT_EQ(mine->getX(), launch.atX);
                EXPECT_EQ(mine->getY(), launch.atY);
            }
        }
    }

    const Obstacle* towerA = registry.getBackObstacle(0);
    const Obstacle* towerB = registry.getBackObstacle(1);
    ASSERT_NE(towerA, nullptr);
    ASSERT_NE(towerB, nullptr);
    for (int m = 0; m < MINES; ++m) {
        // The two towers take the numbers 0 and 1, so front slot 0 is mine 2. Integer division
        // makes the pairs: 48 and 49 both give 24 and leave at 2500 * (25 - 24) = 2500 ms, while 2
        // and 3 give 1 and leave at 60,000 ms.
        const int number = m + 2;
        SCOPED_TRACE(testing::Message() << "mine " << number);
        const Launches& launch = launches[static_cast<std::size_t>(m)];
        // Mines 48 and 49 go first, 2.5 s into play, mines 2 and 3 last, a minute in.
        EXPECT_EQ(launch.first, 2500.0f * static_cast<float>(25 - number / 2));
        EXPECT_EQ(launch.second, launch.first + RECALL_MS);
        const bool fromA = number % 2 == 0;
        const Obstacle* tower = fromA ? towerA : towerB;
        EXPECT_EQ(launch.atX, tower->getX());
        EXPECT_EQ(launch.atY, tower->getY());
        EXPECT_GE(launch.heading, fromA ? 25.0f : 90.0f);
        EXPECT_LE(launch.heading, fromA ? 134.0f : 224.0f);
    }
    EXPECT_EQ(field.activeExplosions(), 0);
}

TEST_F(MineTowerTest, AMineThatStrikesStaysHiddenUntilItsNextRecall)
{
    // The arc is one degree wide, so the heading is 90, straight up.
    MineTower& mine = addLaunchedMine(300.0f, 200.0f, 90, 91, 0);
    field.placeShip(0, 300.0f, 200.0f);
    field.registry.collide();
    EXPECT_EQ(field.ship(0).getHitPoints(), FULL_HEALTH - 20);
    EXPECT_TRUE(mine.isTriggered());
    ASSERT_EQ(field.activeExplosions(), 1);
    field.registry.settle();
    field.registry.drawAll();
    EXPECT_EQ(field.activeExplosion()->getX(), 300.0f);
    EXPECT_EQ(field.activeExplosion()->getY(), 200.0f);

    // Takes the ship away from the mine's home; left there, it would be struck again as soon as
    // the recalled mine reappears.
    field.placeShip(0, 500.0f, 400.0f);
    float waited = 0.0f;
    // Stops at 59,800 ms since the launch. The frame after the loop makes 59,900 and must leave
    // the mine hidden, and the one after that reaches 60,000 and brings it back.
    while (waited < RECALL_MS - 200.0f) {
        field.frame(100.0f);
        waited += 100.0f;
        ASSERT_TRUE(mine.isTriggered());
    }
    // Drifted on unseen, straight up at 50 px/s.
    EXPECT_NEAR(mine.getY(), 200.0f - 0.05f * waited, 0.5f);
    field.frame(100.0f);
    EXPECT_TRUE(mine.isTriggered());
    field.frame(100.0f);
    EXPECT_FALSE(mine.isTriggered());
    EXPECT_EQ(mine.getX(), 300.0f);
    EXPECT_EQ(mine.getY(), 200.0f);
    EXPECT_EQ(field.ship(0).getHitPoints(), FULL_HEALTH - 20);
}

TEST_F(MineTowerTest, AMineThatDriftsOutOfTheAreaFliesOnUntilRecalled)
{
    MineTower& mine = addLaunchedMine(320.0f, 20.0f, 90, 91, 0);
    // 40 updates of 100 ms at 50 px/s carry it 200 px, from y 20 to -180. The mine is updated
    // directly, so no collision check runs in between.
    for (int i = 0; i < 40; ++i) {
        mine.update(100.0f);
    }
    // 200 px up: far past the 100-px margin that ends other hazards.
    EXPECT_NEAR(mine.getY(), -180.0f, 1e-2);
    EXPECT_FALSE(mine.isTriggered());
}

} // namespace
