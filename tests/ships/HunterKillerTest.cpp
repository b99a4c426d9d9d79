// Tests for HunterKiller: the grasp and its pose, the target swap, leeches and
// regeneration, the barbed chain and the death bursts.
#include "ships/HunterKiller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ships/ShipField.h"
#include "weapons/DrainLeech.h"
#include "weapons/SpikedBarb.h"

using namespace shiptest;

namespace {

// Plays a HunterKiller through simulated match frames and checks its weapons, health, sprite
// frames and hold on the opponent. Most tests take the same path: a long first frame makes the
// weapons ready, a fire call launches them, and further calls to frame() move, erase and draw
// everything. Calling detonate() on a weapon stands in for the hit rule; for a leech or the
// chain's head it starts the way home instead of ending the flight. The opponent is the pair
// opponentX and opponentY, which a hooked chain overwrites with its head's position.
constexpr int FRAME_COUNT = 37;
constexpr float FRAME_MS = 10.0f;
constexpr float SHIP_X = 320.0f;
constexpr float SHIP_Y = 240.0f;

// A 30 px ship and 10 px weapons; the health bars at their own sizes.
std::vector<TestFrame>
hunterKillerFrames()
{
    std::vector<TestFrame> frames(FRAME_COUNT, TestFrame{10, 10, 100});
    // Frame numbers count from 1, hence the index frame - 1. The list takes in the idle and thrust
    // frames 1 to 10, the death frames 13 to 20 and the grasping frames 30 to 33. Frames 11 and
    // 12, the bars, are set below.
    for (int frame : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14, 15, 16, 17, 18, 19, 20, 30, 31, 32, 33}) {
        frames[static_cast<std::size_t>(frame - 1)] = TestFrame{30, 30, 100};
    }
    frames[10] = TestFrame{100, 10, 100};
    frames[11] = TestFrame{110, 20, 100};
    return frames;
}

class HunterKillerTest : public ShipField<HunterKiller> {
protected:
    HunterKillerTest()
        : ShipField(hunterKillerFrames(), aimedStart(SHIP_X, SHIP_Y, 320.0f, 60.0f))
    {
    }

    // One frame of the match: the ship's update, then its erase and draw passes.
    void frame(float ms = FRAME_MS)
    {
        ship.update(ms);
        ship.conceal();
        ship.erase();
        ship.revealWeapons();
        ship.drawWeapons();
        // A ship out of play is not drawn, but its weapons still go through their passes above.
        if (ship.isActive()) {
            ship.reveal();
            ship.draw();
        }
    }

    SpikedBarb& head() { return ship.getBarbs()[0]; }
    int activeBarbs() const { return ship.getBarbs().activeCount(); }
};

TEST_F(HunterKillerTest, CarriesFiveGraspsTwentyLeechesAndAChainOfTwenty)
{
    EXPECT_EQ(ship.primaryCount(), 5);
    EXPECT_EQ(ship.secondaryCount(), 20);
    EXPECT_EQ(ship.specialCount(), 20);
    EXPECT_EQ(ship.getMaxSpeed(), 400.0f);
    EXPECT_EQ(ship.primaryWeapon(0)->getDamage(), 40);
    EXPECT_TRUE(head().isHead());
    // Starts at 1 because entry 0 is the head; the other 19 are followers, each knowing its own
    // place in the chain.
    for (int j = 1; j < 20; ++j) {
        EXPECT_FALSE(ship.getBarbs()[j].isHead());
        EXPECT_EQ(ship.getBarbs()[j].getChainLength(), 20);
        EXPECT_EQ(ship.getBarbs()[j].getChainIndex(), j);
    }
    // Defense 5: a hit of 100 costs 95.
    ship.takeDamage(100);
    EXPECT_EQ(ship.getHitPoints(), 905);
}

TEST_F(HunterKillerTest, TheGraspClosesAheadAndThePoseLastsTwoHundredMs)
{
    frame(501.0f);
    ship.firePrimary();
    const Weapon* grasp = ship.primaryWeapon(0);
    ASSERT_TRUE(grasp->isActive());
    EXPECT_NEAR(grasp->getX(), SHIP_X, 1e-3);
    EXPECT_NEAR(grasp->getY(), SHIP_Y - 45.0f, 1e-3);
    EXPECT_EQ(grasp->getAngle(), 90.0f);
    EXPECT_TRUE(ship.isGrasping());
    EXPECT_EQ(ship.getSprite().getFrame(), 32);
    EXPECT_EQ(ship.getSprite().getLastFrame(), 33);
    EXPECT_FALSE(ship.getSprite().isLooping());

    // Twenty frames of 10 ms make exactly 200 ms, which still counts as grasping. The 21st frame,
    // at 210 ms, ends the pose.
    for (int i = 0; i < 20; ++i) {
        frame();
    }
    EXPECT_TRUE(ship.isGrasping()) << "200 ms have not yet passed";
    frame();
    EXPECT_FALSE(ship.isGrasping());
    // Both pose ranges must be back, not just the one in use, or the next thrust would still show
    // the grasp.
    EXPECT_EQ(ship.getPose().idle.first, 1);
    EXPECT_EQ(ship.getPose().thrust.last, 10);
    EXPECT_TRUE(ship.getSprite().isLooping());
    frame();
    EXPECT_LE(ship.getSprite().getFrame(), 4);
}

TEST_F(HunterKillerTest, GraspingWhileThrustingShowsTheThrustingPose)
{
    frame(501.0f);
    // Thrust comes before the grasp because the pose depends on it: frames 30 and 31 when
    // thrusting, 32 and 33 when idle.
    ship.thrust();
    ship.firePrimary();
    EXPECT_EQ(ship.getSprite().getFirstFrame(), 30);
    EXPECT_EQ(ship.getSprite().getFrame(), 30);
    EXPECT_EQ(ship.getSprite().getLastFrame(), 31);
}

TEST_F(HunterKillerTest, AWreckKeepsItsDeathFramesWhenThePrimaryIsPressed)
{
    ship.takeDamage(5000);
    // The wait makes the grasp ready, so the refusal below comes from the ship dying and not from
    // the cooldown.
    frame(501.0f);
    ship.firePrimary();
    EXPECT_FALSE(ship.isGrasping());
    EXPECT_FALSE(ship.primaryWeapon(0)->isActive());
    EXPECT_EQ(ship.getSprite().getFirstFrame(), 13);
    EXPECT_EQ(ship.getSprite().getLastFrame(), 20);
    EXPECT_FALSE(ship.getSprite().isLooping());
}

TEST_F(HunterKillerTest, TheFirstLeechOrChainSwapsTheTargetOntoTheShipOnce)
{
    // Longer than the longest of the three cooldowns, so one step readies the grasp, the leeches
    // and the chain.
    frame(2001.0f);
    EXPECT_FALSE(ship.targetsItself());
    ship.firePrimary();
    EXPECT_FALSE(ship.targetsItself()) << "the grasp leaves the target alone";

    ship.fireSecondary();
    EXPECT_TRUE(ship.targetsItself());
    // Leeches home on the ship once they have bitten.
    Weapon* leech = ship.secondaryWeapon(1);
    frame();
    leech->detonate();
    EXPECT_TRUE(leech->isHoming());

    // The chain's head still knows where the opponent is: a hook drags it.
    ship.fireSpecial();
    frame();
    // By now the ship targets itself. The head must still write to opponentX and opponentY, so it
    // cannot take its victim from the ship's current target.
    head().detonate();
    frame();
    EXPECT_FLOAT_EQ(opponentX, head().getX());
    EXPECT_FLOAT_EQ(opponentY, head().getY());
}

TEST_F(HunterKillerTest, ThreeLeechesLeaveTheCentreFiveDegreesApart)
{
    frame(501.0f);
    ship.fireSecondary();
    const float headings[] = {95.0f, 90.0f, 85.0f};
    for (int i = 0; i < 3; ++i) {
        const Weapon* leech = ship.secondaryWeapon(i);
        ASSERT_TRUE(leech->isActive());
        EXPECT_EQ(leech->getX(), SHIP_X);
        EXPECT_EQ(leech->getY(), SHIP_Y);
        EXPECT_NEAR(leech->getAngle(), headings[i], 1e-3);
        EXPECT_FALSE(leech->isHoming());
    }
    EXPECT_FALSE(ship.secondaryWeapon(3)->isActive());
}

TEST_F(HunterKillerTest, ALeechThatBitBringsTenHitPointsHome)
{
    ship.takeDamage(100);
    // Counting from 505 in steps of 10, the clock goes from 995 to 1005, so the regeneration test
    // below does not land exactly on 1000.
    float elapsedMs = 505.0f;
    frame(elapsedMs);
    ship.fireSecondary();
    // 100 ms out, then the bite.
    for (int i = 0; i < 10; ++i) {
        frame();
        elapsedMs += FRAME_MS;
    }
    EXPECT_EQ(ship.getHitPoints(), 905) << "leeches touching the ship empty-handed deliver nothing";
    Weapon* leech = ship.secondaryWeapon(1);
    // The bite does not finish the leech: it turns for home with its load, and isDetonated()
    // becomes true once it has delivered.
    leech->detonate();

    // The time limit stops the loop if the leech misses the ship; the assertion after it then
    // reports the failure.
    while (!leech->isDetonated() && elapsedMs < 2000.0f) {
        frame();
        elapsedMs += FRAME_MS;
    }
    ASSERT_TRUE(leech->isDetonated()) << "the leech never came home";
    // Regeneration adds its point once a second has passed.
    const int regenerated = elapsedMs > 1000.0f ? 1 : 0;
    // 905 + 10 = 915 if the leech is home within the first second, 916 if the regeneration point
    // has also been added.
    EXPECT_EQ(ship.getHitPoints(), 905 + 10 + regenerated);
    EXPECT_FALSE(ship.getLeeches()[1].isDraining());
    frame();
    EXPECT_EQ(ship.getHitPoints(), 905 + 10 + regenerated) << "delivered once";
}

TEST_F(HunterKillerTest, HealsOneHitPointPerSecondUpToFullHealth)
{
    // Defense 5 takes 5 percent off: 2 becomes 1.9, of which 1 whole point is lost, leaving 999.
    ship.takeDamage(2);
    EXPECT_EQ(ship.getHitPoints(), 999);
    for (int i = 0; i < 99; ++i) {
        frame();
    }
    EXPECT_EQ(ship.getHitPoints(), 999);
    // 99 frames made 990 ms; this one brings the total to 1010 and so past the first second.
    frame(20.0f);
    EXPECT_EQ(ship.getHitPoints(), 1000);
    for (int i = 0; i < 300; ++i) {
        frame();
    }
    EXPECT_EQ(ship.getHitPoints(), 1000);
}

TEST_F(HunterKillerTest, AtFullHealthAReturningLeechAddsNothing)
{
    frame(501.0f);
    ship.fireSecondary();
    Weapon* leech = ship.secondaryWeapon(0);
    // The leech has not moved since launch, so it still lies on the ship and is collected in the
    // very next frame.
    leech->detonate();
    frame();
    EXPECT_TRUE(leech->isDetonated());
    EXPECT_EQ(ship.getHitPoints(), 1000);
}

TEST_F(HunterKillerTest, AWreckStillRegeneratesAndCollectsItsLeechesButDiesAllTheSame)
{
    frame(501.0f);
    ship.fireSecondary();
    ship.secondaryWeapon(0)->detonate();
    ship.takeDamage(5000);
    // Read back instead of assumed, so the test does not depend on how far below zero a killing
    // hit may go.
    const int wreck = ship.getHitPoints();
    frame();
    EXPECT_TRUE(ship.secondaryWeapon(0)->isDetonated()) << "the leech is still collected";
    for (int i = 0; i < 200; ++i) {
        frame();
    }
    EXPECT_GT(ship.getHitPoints(), wreck) << "two seconds of regeneration";
    EXPECT_TRUE(ship.isDying());
}

TEST_F(HunterKillerTest, TheChainFliesOutHooksAndVanishesWhenTheHeadComesHome)
{
    frame(2001.0f);
    ship.fireSpecial();
    EXPECT_EQ(activeBarbs(), 20);
    for (int j = 0; j < 20; ++j) {
        EXPECT_EQ(ship.specialWeapon(j)->getX(), SHIP_X);
        EXPECT_EQ(ship.specialWeapon(j)->getAngle(), 90.0f);
    }

    // Out to the opponent, 180 px above: the hit rule hooks it there.
    int frames = 0;
    // Stops when the head is within 5 px of the opponent's height, at y = 65 or less. The frame
    // limit keeps a chain that stalls from hanging the test.
    while (head().getY() > opponentY + 5.0f && frames < 100) {
        frame();
        ++frames;
    }
    head().detonate();
    EXPECT_EQ(activeBarbs(), 20) << "a follower touching the ship does nothing";

    bool dragged = true;
    frames = 0;
    while (activeBarbs() > 0 && frames < 100) {
        frame();
        // Compared only while the chain is out, since the head has no hold left in the frame that
        // ends it.
        if (activeBarbs() > 0) {
            dragged = dragged && opponentX == head().getX() && opponentY == head().getY();
        }
        ++frames;
    }
    EXPECT_EQ(activeBarbs(), 0);
    EXPECT_TRUE(dragged);
    EXPECT_LT(std::abs(opponentY - SHIP_Y), 30.0f) << "reeled in to the ship";

    // The chain is ready again once the special's cooldown has passed.
    frame(2001.0f);
    ship.fireSpecial();
    EXPECT_EQ(activeBarbs(), 20);
    // The head was latched at the end of the last flight, so a new launch must clear that state.
    EXPECT_FALSE(head().isLatched());
}

TEST_F(HunterKillerTest, TheSpecialLaunchesOnlyIdleBarbsLowestFirst)
{
    frame(2001.0f);
    // One barb is made busy by hand and marked with x = 10. The count of 20 below is then 19
    // launched barbs plus this one.
    ship.specialWeapon(1)->setActive(true);
    ship.specialWeapon(1)->setX(10.0f);
    ship.fireSpecial();
    EXPECT_EQ(activeBarbs(), 20);
    EXPECT_EQ(ship.specialWeapon(1)->getX(), 10.0f) << "the busy entry is left alone";
    EXPECT_EQ(ship.specialWeapon(0)->getX(), SHIP_X);
    EXPECT_EQ(ship.specialWeapon(19)->getX(), SHIP_X);
}

TEST_F(HunterKillerTest, AChainWhoseHeadLeftPlayGoesWithIt)
{
    frame(2001.0f);
    ship.fireSpecial();
    frame();
    // The head leaves without a hook or a return. The followers have to notice in the next frame
    // and leave too.
    head().setActive(false);
    frame();
    EXPECT_EQ(activeBarbs(), 0);
}

TEST_F(HunterKillerTest, AWrecksChainKeepsItsHoldAndReelsIn)
{
    frame(2001.0f);
    ship.fireSpecial();
    for (int i = 0; i < 5; ++i) {
        frame();
    }
    head().detonate();
    frame();
    ASSERT_FLOAT_EQ(opponentY, head().getY());

    ship.takeDamage(5000);
    ASSERT_TRUE(ship.isDying());
    EXPECT_TRUE(head().isLatched());
    // Moved away by hand, so the opponent can match the head again only if the hook still writes
    // its position.
    opponentX = 100.0f;
    opponentY = 100.0f;
    frame();
    EXPECT_FLOAT_EQ(opponentX, head().getX()) << "still dragged by the hook";
    EXPECT_FLOAT_EQ(opponentY, head().getY());
    EXPECT_TRUE(head().isRetracting());
}

TEST_F(HunterKillerTest, DeathBurstsGoOffEveryHundredMsThroughTheWholeDeath)
{
    ship.takeDamage(5000);
    int bursts = 0;
    // 20 ms frames for 280 ms: no burst has finished (three frames of 100 ms).
    for (int i = 0; i < 14; ++i) {
        frame(20.0f);
        int active = 0;
        for (int e = 0; e < ship.explosionCount(); ++e) {
            Explosion* burst = ship.getExplosion(e);
            if (burst->isActive()) {
                ++active;
                EXPECT_LE(std::abs(burst->getX() - SHIP_X), 35.0f);
                EXPECT_LE(std::abs(burst->getY() - SHIP_Y), 35.0f);
                EXPECT_EQ(burst->getSprite().getFirstFrame(), 20);
                EXPECT_EQ(burst->getSprite().getLastFrame(), 22);
            }
        }
        // Overwritten in each pass, so what remains is the number of bursts active in the last
        // frame, not a sum over the frames.
        bursts = active;
    }
    // At 0, 100 and 200 ms, the later two on later death frames.
    EXPECT_EQ(bursts, 3);
    EXPECT_GT(ship.getSprite().getFrame(), 13);
}

} // namespace
