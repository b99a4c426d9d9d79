// Tests for Blade's own weapons: the shuriken and the Contract. The dash it shares
// with Scimitar is tested in DashShipTest.
#include "ships/Blade.h"

#include <gtest/gtest.h>

#include <vector>

#include "ships/ShipField.h"

using namespace shiptest;

namespace {

constexpr float STEP_MS = 10.0f;
constexpr float START_X = 320.0f;
constexpr float START_Y = 240.0f;

// 23 frames of 20 px; the folded shell (16) is 40 px; the first death frame lasts 100 ms.
std::vector<TestFrame>
bladeFrames()
{
    std::vector<TestFrame> frames(23, TestFrame{20, 20, 10});
    frames[5].delayMs = 100;
    frames[15] = TestFrame{40, 40, 10};
    return frames;
}

class BladeTest : public ShipField<Blade> {
protected:
    BladeTest()
        : ShipField(bladeFrames(), aimedStart(START_X, START_Y, 100.0f, 100.0f).withGatesOpen())
    {
    }

    void pass(float ms)
    {
        for (float done = 0.0f; done < ms; done += STEP_MS) {
            ship.update(STEP_MS);
        }
    }

    void expectShows(int first, int frame, int last)
    {
        EXPECT_EQ(ship.getSprite().getFirstFrame(), first);
        EXPECT_EQ(ship.getSprite().getFrame(), frame);
        EXPECT_EQ(ship.getSprite().getLastFrame(), last);
    }

};

TEST_F(BladeTest, TheDashIsReadyAgainAfterASecond)
{
    ship.firePrimary();
    const float landedY = ship.getY();
    pass(1000.0f);
    ship.setY(landedY);
    ship.firePrimary();
    EXPECT_EQ(ship.getY(), landedY);
    ship.update(1.0f);
    ship.firePrimary();
    EXPECT_LT(ship.getY(), landedY - 150.0f);
}

TEST_F(BladeTest, AShurikenLeavesTheCentreAlongTheFacingEvery200Ms)
{
    ship.setAngle(45.0f);
    ship.fireSecondary();
    const Weapon* star = ship.secondaryWeapon(0);
    ASSERT_TRUE(star->isActive());
    EXPECT_EQ(star->getX(), START_X);
    EXPECT_EQ(star->getY(), START_Y);
    EXPECT_EQ(star->getAngle(), 45.0f);
    EXPECT_EQ(star->getDamage(), 5);

    ship.update(200.0f);
    ship.fireSecondary();
    EXPECT_FALSE(ship.secondaryWeapon(1)->isActive());
    ship.update(1.0f);
    ship.fireSecondary();
    EXPECT_TRUE(ship.secondaryWeapon(1)->isActive());
}

TEST_F(BladeTest, ContractFoldsTheShipInvulnerableForFourSecondsThenUnfoldsIt)
{
    ship.fireSpecial();
    EXPECT_TRUE(ship.isContracted());
    EXPECT_TRUE(ship.isInvulnerable());
    expectShows(16, 16, 16);

    // Folded whether thrusting or not, and still flying and firing.
    ship.thrust();
    ship.update(STEP_MS);
    expectShows(16, 16, 16);
    ship.fireSecondary();
    EXPECT_TRUE(ship.secondaryWeapon(0)->isActive());

    // Hits cost nothing, and a stun does not end it.
    ship.takeDamage(300);
    EXPECT_EQ(ship.getHitPoints(), 1000);
    ship.stun(500.0f);
    pass(3980.0f);
    EXPECT_TRUE(ship.isContracted());
    expectShows(16, 16, 16);

    pass(20.0f);
    EXPECT_FALSE(ship.isContracted());
    EXPECT_FALSE(ship.isInvulnerable());
    expectShows(1, 1, 1);
    ship.takeDamage(100);
    EXPECT_EQ(ship.getHitPoints(), 901);

    // Contract is ready again once ten seconds have strictly passed since it was used.
    pass(5990.0f);
    ship.fireSpecial();
    EXPECT_FALSE(ship.isContracted());
    ship.update(1.0f);
    ship.fireSpecial();
    EXPECT_TRUE(ship.isContracted());
}

TEST_F(BladeTest, TheFoldedShellSetsTheCollisionBox)
{
    // Unturned, so each box is 80% of the frame itself.
    ship.setAngle(0.0f);
    ship.reveal();
    ship.draw();
    EXPECT_EQ(ship.collisionBox()->getW(), 16);

    ship.fireSpecial();
    ship.conceal();
    ship.erase();
    ship.reveal();
    ship.draw();
    const Box* folded = ship.collisionBox();
    EXPECT_EQ(folded->getW(), 32);
    EXPECT_EQ(folded->getH(), 32);
    EXPECT_EQ(folded->getX(), static_cast<int>(START_X) - 16);

    pass(4000.0f);
    ship.conceal();
    ship.erase();
    ship.reveal();
    ship.draw();
    EXPECT_EQ(ship.collisionBox()->getW(), 16);
}

TEST_F(BladeTest, AWreckDoesNotFoldAndItsDeathPlaysOn)
{
    ship.takeDamage(5000);
    ASSERT_TRUE(ship.isDying());
    ship.fireSpecial();
    EXPECT_FALSE(ship.isContracted());
    expectShows(6, 6, 9);
}

TEST_F(BladeTest, AShipDestroyedWhileFoldedKeepsItsDeathFramesWhenTheContractEnds)
{
    ship.fireSpecial();
    // Hit points taken from outside the hit rule, as the laser array does.
    *ship.hitPointsRef() = 0;
    EXPECT_TRUE(ship.takeDamage(0));
    expectShows(6, 6, 9);

    pass(4000.0f);
    EXPECT_FALSE(ship.isContracted());
    EXPECT_EQ(ship.getSprite().getFirstFrame(), 6);
    EXPECT_EQ(ship.getSprite().getLastFrame(), 9);
}

} // namespace
