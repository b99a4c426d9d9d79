// Tests for Rogue: the swaying heavy bolter, the orbital turrets and their bolts,
// the war system and the death bursts.
#include "ships/Rogue.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/Random.h"
#include "ships/ShipField.h"
#include "support/ScriptedRandom.h"

using namespace shiptest;

namespace {

// Each test steps a headless ship's clock with update(), pulls a trigger and reads back the pools,
// sprites and war state. The order matters: a gate opens only once more than its cooldown has
// passed, so an update comes before a shot, and positions are read before the next update can move
// what was launched. enterWarForm() carries a ship through the whole transformation for the tests
// that need the war form. Tests that run several cases load a fresh ship for each, so that timers,
// sway and pools start untouched.
constexpr float SHIP_X = 320.0f;
constexpr float SHIP_Y = 240.0f;
constexpr int FRAME_COUNT = 53;
constexpr float FRAME_DELAY_MS = 100.0f;
// The transformations' first two frames last longer than the war system's cooldown,
// so a transformation can be caught under way.
constexpr float SLOW_FRAME_DELAY_MS = 600.0f;
// Only the first two frames of a transformation are slow. The third, such as 34 after 32 and 33,
// keeps the short delay, because the change completes when that frame appears, not when it has run
// out.
constexpr int SLOW_FRAMES[] = {32, 33, 35, 36, 48, 49, 51, 52};

std::vector<TestFrame>
rogueFrames()
{
    std::vector<TestFrame> frames(FRAME_COUNT, TestFrame{20, 20, static_cast<int>(FRAME_DELAY_MS)});
    // Frame numbers count from 1, the vector from 0.
    for (int frame : SLOW_FRAMES) {
        frames[frame - 1].delayMs = static_cast<int>(SLOW_FRAME_DELAY_MS);
    }
    return frames;
}

// The start point asks neither for a target nor for open gates, so a test must run an update
// before its first shot.
class RogueTest : public ShipField<Rogue> {
protected:
    RogueTest()
        : ShipField(rogueFrames(), Start{SHIP_X, SHIP_Y})
    {
    }

    // The war system from the normal form to the end of the transformation.
    static void enterWarForm(Rogue& rogue)
    {
        // One step past the 1000 ms cooldown, so the special fires whenever it was last used.
        rogue.update(1001.0f);
        rogue.fireSpecial();
        // Two slow frames of 600 ms: the first step brings up frame 33, the second frame 34, which
        // completes the change.
        rogue.update(SLOW_FRAME_DELAY_MS);
        rogue.update(SLOW_FRAME_DELAY_MS);
        // ASSERT_EQ needs a function that returns void, and a failure leaves this helper only; the
        // calling test runs on.
        ASSERT_EQ(rogue.getWarState(), Rogue::WAR_FORM);
    }
};

TEST_F(RogueTest, CarriesItsRoundsBoltsAndTurrets)
{
    // The pools do not match the triggers by name: fireSecondary drops a turret from the special
    // pool, and the turrets draw their bolts from the secondary pool. So 3 is the number of
    // turrets and 50 the bolts they share. A turret itself does no damage and cannot be hit.
    EXPECT_EQ(ship.primaryCount(), 250);
    EXPECT_EQ(ship.secondaryCount(), 50);
    EXPECT_EQ(ship.specialCount(), 3);
    EXPECT_EQ(ship.explosionCount(), 20);
    EXPECT_EQ(ship.primaryWeapon(0)->getDamage(), 1);
    EXPECT_EQ(ship.secondaryWeapon(0)->getDamage(), 5);
    EXPECT_EQ(ship.specialWeapon(0)->getDamage(), 0);
    EXPECT_FALSE(ship.specialWeapon(0)->isCollidable());
    EXPECT_EQ(ship.getMaxHitPoints(), 1000);
    EXPECT_EQ(ship.getMaxSpeed(), 400.0f);
    // Defense 25: a hit of 100 costs 75.
    ship.takeDamage(100);
    EXPECT_EQ(ship.getHitPoints(), 925);
    // 4 degrees per 20 ms.
    ship.update(20.0f);
    ship.turnLeft();
    // The ship starts facing up at 90 degrees and a left turn raises the angle, so one 20 ms frame
    // gives 90 + 4.
    EXPECT_NEAR(ship.getAngle(), 94.0f, 1e-4);
}

TEST_F(RogueTest, TheBolterAndTheTurretDropWaitForTheirCooldowns)
{
    const PoolGate cases[] = {
        {"heavy bolter", &Ship::firePrimary, &Ship::primaryWeapon, 250, 50.0f},
        {"orbital turret", &Ship::fireSecondary, &Ship::specialWeapon, 3, 800.0f},
    };
    for (const PoolGate& c : cases) {
        SCOPED_TRACE(c.name);
        Rogue fresh;
        load(fresh);
        // The timers start equal to their cooldowns, so a single millisecond opens both gates.
        fresh.update(1.0f);
        (fresh.*c.fire)();
        EXPECT_EQ(activeIn(fresh, c.entry, c.poolSize), 1);
        // Exactly the cooldown is not enough: after 50 ms the bolter is still shut and the count
        // stays at 1; the extra millisecond below lets the second round go.
        fresh.update(c.cooldownMs);
        (fresh.*c.fire)();
        EXPECT_EQ(activeIn(fresh, c.entry, c.poolSize), 1);
        fresh.update(1.0f);
        (fresh.*c.fire)();
        EXPECT_EQ(activeIn(fresh, c.entry, c.poolSize), 2);
    }
}

// One expected shot. Facing up, a single stream has x = 320 + sway and heading = 90 - 3 x sway, so
// sway -4 gives 316 and 102 degrees. The war form's table leaves sway at 0 and does not check it.
struct Round {
    float sway;
    float x;
    float heading;
};

TEST_F(RogueTest, TheStreamSwaysFourPixelsEitherWayAndTurnsAgainstTheSway)
{
    // Facing up, the ship's right is screen right.
    const Round rounds[] = {
        {-1, 319, 93}, {-2, 318, 96}, {-3, 317, 99}, {-4, 316, 102}, {-3, 317, 99}, {-2, 318, 96}, {-1, 319, 93},
        {0, 320, 90},  {1, 321, 87},  {2, 322, 84},  {3, 323, 81},  {4, 324, 78},   {3, 323, 81},
    };
    int i = 0;
    for (const Round& round : rounds) {
        SCOPED_TRACE(i);
        // 51 ms is just past the bolter's 50 ms cooldown, so each pass fires one round.
        ship.update(51.0f);
        ship.firePrimary();
        // The sway steps before the round leaves: the first shot already has -1, not 0. At either
        // end it turns straight back, so 4 is followed by 3 and is not repeated.
        EXPECT_EQ(ship.getSway(), round.sway);
        // Earlier rounds are still flying, so the pool slot equals the number of shots fired
        // before this one.
        const Weapon* shot = ship.primaryWeapon(i);
        ASSERT_TRUE(shot->isActive());
        EXPECT_NEAR(shot->getX(), round.x, 1e-3);
        EXPECT_NEAR(shot->getY(), SHIP_Y, 1e-3);
        EXPECT_NEAR(shot->getAngle(), round.heading, 1e-3);
        EXPECT_FALSE(ship.primaryWeapon(i + 1)->isActive());
        ++i;
    }
}

TEST_F(RogueTest, FacingRightTheSwayRunsAcrossTheScreen)
{
    // Facing right, the ship's right is screen down, so the sway moves y and leaves x alone. The
    // heading still turns by 3 degrees per step, from 0 to 3.
    ship.setAngle(0.0f);
    ship.update(51.0f);
    ship.firePrimary();
    // Sway -1 is one pixel to the ship's left: screen up.
    const Weapon* shot = ship.primaryWeapon(0);
    EXPECT_NEAR(shot->getX(), SHIP_X, 1e-3);
    EXPECT_NEAR(shot->getY(), SHIP_Y - 1.0f, 1e-3);
    EXPECT_NEAR(shot->getAngle(), 3.0f, 1e-3);
}

TEST_F(RogueTest, TheWarFormFiresFiveWeavingStreams)
{
    enterWarForm(ship);
    ship.update(51.0f);
    ship.firePrimary();

    // Sway -1, in firing order.
    const Round streams[] = {{0, 319, 93}, {0, 300, 87}, {0, 277, 93}, {0, 342, 87}, {0, 361, 93}};
    // Neighbouring streams weave in opposition. The positions fit streams 21 px apart: with sway
    // -1 the middle one is at 320 - 1, the next at 320 - 21 + 1 = 300 and the outer one at 320 -
    // 42 - 1 = 277. The headings alternate between 93 and 87 to match.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const Weapon* shot = ship.primaryWeapon(i);
        ASSERT_TRUE(shot->isActive());
        EXPECT_NEAR(shot->getX(), streams[i].x, 1e-3);
        EXPECT_NEAR(shot->getY(), SHIP_Y, 1e-3);
        EXPECT_NEAR(shot->getAngle(), streams[i].heading, 1e-3);
    }
    // One pull costs exactly five rounds of the pool.
    EXPECT_FALSE(ship.primaryWeapon(5)->isActive());
}

TEST_F(RogueTest, TheWarSystemChangesFormWhenEachTransformationEnds)
{
    ship.update(1001.0f);
    ship.fireSpecial();
    // The state and the sprite change at once on firing; speed, thrust and pose follow only at the
    // end.
    EXPECT_EQ(ship.getWarState(), Rogue::TO_WAR_FORM);
    EXPECT_EQ(ship.getSprite().getFrame(), 32);
    EXPECT_EQ(ship.getSprite().getLastFrame(), 34);

    // Still the normal form's speed until the last frame shows.
    ship.update(SLOW_FRAME_DELAY_MS);
    EXPECT_EQ(ship.getWarState(), Rogue::TO_WAR_FORM);
    EXPECT_EQ(ship.getMaxSpeed(), 400.0f);
    ship.update(SLOW_FRAME_DELAY_MS);
    EXPECT_EQ(ship.getWarState(), Rogue::WAR_FORM);
    EXPECT_EQ(ship.getMaxSpeed(), 200.0f);
    EXPECT_EQ(ship.getPose().idle.first, 34);
    EXPECT_EQ(ship.getPose().thrust.first, 46);
    EXPECT_EQ(ship.getPose().thrust.last, 47);
    // Half the thrust: 100 px/s gained per second, 10 after a 100 ms frame.
    ship.update(FRAME_DELAY_MS);
    ship.thrust();
    EXPECT_NEAR(ship.getSpeed(), 10.0f, 1e-3);

    // The update also ends the earlier boost, so the later thrust is measured from nothing.
    ship.update(1001.0f);
    ship.fireSpecial();
    EXPECT_EQ(ship.getWarState(), Rogue::TO_NORMAL_FORM);
    EXPECT_EQ(ship.getSprite().getFrame(), 35);
    // The way back keeps the war form's numbers until its last frame, just as the way out kept the
    // normal form's.
    EXPECT_EQ(ship.getMaxSpeed(), 200.0f);
    ship.update(SLOW_FRAME_DELAY_MS);
    ship.update(SLOW_FRAME_DELAY_MS);
    EXPECT_EQ(ship.getWarState(), Rogue::NORMAL_FORM);
    EXPECT_EQ(ship.getMaxSpeed(), 400.0f);
    EXPECT_EQ(ship.getPose().idle.first, 1);
    EXPECT_EQ(ship.getPose().thrust.last, 3);
    ship.update(FRAME_DELAY_MS);
    ship.thrust();
    // Full thrust again: 200 px/s gained per second over 0.1 s.
    EXPECT_NEAR(ship.getSpeed(), 20.0f, 1e-3);
}

TEST_F(RogueTest, TheWarSystemWaitsForItsCooldownAndRestartsATransformationUnderWay)
{
    ship.update(1.0f);
    ship.fireSpecial();
    ship.update(SLOW_FRAME_DELAY_MS);
    EXPECT_EQ(ship.getSprite().getFrame(), 33);

    // At exactly the cooldown nothing happens; a moment later the transformation starts over.
    ship.update(1000.0f - SLOW_FRAME_DELAY_MS);
    ship.fireSpecial();
    EXPECT_EQ(ship.getSprite().getFrame(), 33);
    ship.update(1.0f);
    ship.fireSpecial();
    // A second pull during the change does not reverse it; it goes back to frame 32, still bound
    // for the war form.
    EXPECT_EQ(ship.getWarState(), Rogue::TO_WAR_FORM);
    EXPECT_EQ(ship.getSprite().getFrame(), 32);
}

TEST_F(RogueTest, ATransformationStartedUnderThrustShowsItsThrustFrames)
{
    ship.update(1001.0f);
    // No update may come between thrust and fireSpecial, since an update clears the thrust and the
    // idle frames from 32 would be chosen.
    ship.thrust();
    ship.fireSpecial();
    EXPECT_EQ(ship.getSprite().getFirstFrame(), 48);
    EXPECT_EQ(ship.getSprite().getFrame(), 48);
    EXPECT_EQ(ship.getSprite().getLastFrame(), 50);
}

TEST_F(RogueTest, ATurretDroppedBehindFiresABoltOnEachEvenFrameFromAlternateBarrels)
{
    ship.update(801.0f);
    ship.fireSecondary();
    const Weapon* turret = ship.specialWeapon(0);
    ASSERT_TRUE(turret->isActive());
    EXPECT_NEAR(turret->getX(), SHIP_X, 1e-3);
    // Facing up, 35 px behind the ship is 35 px further down the screen.
    EXPECT_NEAR(turret->getY(), SHIP_Y + 35.0f, 1e-3);
    EXPECT_EQ(turret->getAngle(), 90.0f);
    EXPECT_EQ(activeIn(ship, &Ship::secondaryWeapon, 50), 0);

    // Frame 12: the right barrel; 13: nothing; 14: the left barrel.
    ship.update(FRAME_DELAY_MS);
    EXPECT_EQ(turret->getSprite().getFrame(), 12);
    const Weapon* right = ship.secondaryWeapon(0);
    // The bolt is launched in the same update that brings up frame 12 and has not moved yet, so
    // its position is still that of the barrel, 9 px to the side.
    ASSERT_TRUE(right->isActive());
    EXPECT_NEAR(right->getX(), SHIP_X + 9.0f, 1e-3);
    EXPECT_NEAR(right->getY(), SHIP_Y + 35.0f, 1e-3);
    EXPECT_EQ(right->getAngle(), 90.0f);

    ship.update(FRAME_DELAY_MS);
    EXPECT_EQ(activeIn(ship, &Ship::secondaryWeapon, 50), 1);
    ship.update(FRAME_DELAY_MS);
    // The first bolt still holds slot 0, so the second takes slot 1.
    const Weapon* left = ship.secondaryWeapon(1);
    ASSERT_TRUE(left->isActive());
    EXPECT_NEAR(left->getX(), SHIP_X - 9.0f, 1e-3);
    EXPECT_NEAR(left->getY(), SHIP_Y + 35.0f, 1e-3);
}

TEST_F(RogueTest, TurretsFireNothingWhileEveryBoltFlies)
{
    ship.update(801.0f);
    ship.fireSecondary();
    for (int i = 0; i < ship.secondaryCount(); ++i) {
        // Filling the pool by hand leaves the turret no idle bolt when its firing frame comes.
        ship.secondaryWeapon(i)->setActive(true);
    }
    ship.update(FRAME_DELAY_MS);
    EXPECT_EQ(ship.specialWeapon(0)->getSprite().getFrame(), 12);

    // A bolt comes free: frame 12 has had its turn, so the next shot waits for 14.
    Weapon* freed = ship.secondaryWeapon(7);
    freed->setActive(false);
    ship.update(FRAME_DELAY_MS);
    EXPECT_FALSE(freed->isActive());
    ship.update(FRAME_DELAY_MS);
    EXPECT_TRUE(freed->isActive());
    // The barrel follows the frame, not the number of bolts fired: the shot lost on frame 12 does
    // not pass the right barrel on to frame 14.
    EXPECT_NEAR(freed->getX(), SHIP_X - 9.0f, 1e-3);
}

// The three draws are used in the order range, x, y. An offset is the draw less half the spread:
// 69 - 35 = 34 for the normal form, 149 - 75 = 74 for the war form.
struct BurstCase {
    const char* name;
    bool warForm;
    int rangeDraw;
    int xDraw;
    int yDraw;
    int first;
    int last;
    float offsetX;
    float offsetY;
};

TEST_F(RogueTest, DeathBurstsGoOffEvery25MsWiderAroundTheWarForm)
{
    const BurstCase cases[] = {
        {"normal form", false, 2, 0, 69, 38, 41, -35.0f, 34.0f},
        {"war form", true, 1, 149, 0, 42, 45, 74.0f, -75.0f},
        {"war form, first range", true, 3, 75, 75, 7, 9, 0.0f, 0.0f},
    };
    for (const BurstCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rogue fresh;
        load(fresh);
        if (c.warForm) {
            enterWarForm(fresh);
        }
        // After a defense of 25 this still costs 3750 points, well over the 1000 the ship has.
        fresh.takeDamage(5000);
        ASSERT_TRUE(fresh.isDying());
        // Scripted only after loading and killing, so that the first burst gets these three draws.
        scriptRandom({c.rangeDraw, c.xDraw, c.yDraw});
        fresh.update(25.0f);
        Explosion* burst = fresh.getExplosion(0);
        ASSERT_TRUE(burst->isActive());
        EXPECT_EQ(burst->getSprite().getFirstFrame(), c.first);
        EXPECT_EQ(burst->getSprite().getLastFrame(), c.last);
        EXPECT_NEAR(burst->getX(), SHIP_X + c.offsetX, 1e-3);
        EXPECT_NEAR(burst->getY(), SHIP_Y + c.offsetY, 1e-3);

        EXPECT_FALSE(fresh.getExplosion(1)->isActive());
        // The second burst is checked for going off only; its place is not scripted.
        fresh.update(25.0f);
        EXPECT_TRUE(fresh.getExplosion(1)->isActive());
    }
}

TEST_F(RogueTest, AWreckStartsNoTransformationButCompletesTheOneUnderWay)
{
    // Killed while transforming to the war form: the death shows the normal form's
    // frame, and the first burst keeps the normal form's spread.
    ship.update(1001.0f);
    ship.fireSpecial();
    // No time has passed since the trigger, so the ship dies with the change barely begun.
    ship.takeDamage(5000);
    EXPECT_EQ(ship.getSprite().getFirstFrame(), 1);
    EXPECT_EQ(ship.getSprite().getLastFrame(), 1);

    scriptRandom({0, 0, 0});
    ship.update(25.0f);
    // An offset of -35 instead of -75 shows that the burst is placed before the change completes
    // within the same update.
    EXPECT_NEAR(ship.getExplosion(0)->getX(), SHIP_X - 35.0f, 1e-3);
    // The death frame is its range's last: the change completes, its sprite untouched.
    EXPECT_EQ(ship.getWarState(), Rogue::WAR_FORM);
    EXPECT_EQ(ship.getMaxSpeed(), 200.0f);
    EXPECT_EQ(ship.getSprite().getFirstFrame(), 1);
    EXPECT_EQ(ship.getSprite().getFrame(), 1);

    // Past the special's cooldown, so only the ship's death can be what stops the change back.
    ship.update(1001.0f);
    ship.fireSpecial();
    EXPECT_EQ(ship.getWarState(), Rogue::WAR_FORM) << "a wreck starts no change back";
    EXPECT_EQ(ship.getSprite().getFrame(), 1);
}

} // namespace
