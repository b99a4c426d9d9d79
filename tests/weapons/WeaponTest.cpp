// Tests for the weapon base: launching, limits, homing turns and leaving the area.
#include "weapons/Weapon.h"

#include <gtest/gtest.h>

#include "objects/PlayField.h"

using testsupport::TestFrame;
using testsupport::PlayField;

namespace {

// A weapon whose speed and limits a test sets, on frames 2..3 of the set.
class TestWeapon final : public Weapon {
public:
    // The default speed of 0 keeps the weapon where it was launched, so the expiry and homing
    // tests see no effect of movement.
    explicit TestWeapon(float speedPxPerS = 0.0f)
        : Weapon(WeaponStats().flight({2, 3}).explosion({4, 4}).speedPxPerS(speedPxPerS))
    {
    }

    // Call this after launch, which sets the range back to 0. It writes the base class's own
    // fields, as a real weapon type with a range could.
    void limitRange(float px)
    {
        rangeLimited = true;
        range = px;
    }
    // As with limitRange, launch wipes this, so set it afterwards. The explodes flag decides
    // whether running out of time detonates the weapon or just makes it inactive.
    void limitLifetime(float ms, bool explodes)
    {
        timeLimited = true;
        lifetime = ms;
        detonateOnExpiry = explodes;
    }
    // These two getters let the launch test see that the limits of the flight before are gone.
    float getRange() const { return range; }
    float getLifetime() const { return lifetime; }
};

class WeaponTest : public ::testing::Test {
protected:
    // Four frames are just enough for flight frames 2..3 and explosion frame 4. Frame 1 belongs to
    // neither, so a sprite that wrongly started at the beginning of the set would show up in the
    // frame checks.
    void SetUp() override { field.loadFrames(4, TestFrame{20, 20, 100}); }

    void load(Weapon& weapon) { weapon.load(field.getFrames(), field.getBackground(), nullptr, 1); }

    PlayField field;
};

TEST_F(WeaponTest, LoadShowsTheFlightRangeAndLeavesTheWeaponIdle)
{
    TestWeapon weapon;
    load(weapon);
    EXPECT_FALSE(weapon.isActive());
    EXPECT_EQ(weapon.getSprite().getFirstFrame(), 2);
    EXPECT_EQ(weapon.getSprite().getFrame(), 2);
    EXPECT_EQ(weapon.getSprite().getLastFrame(), 3);
}

TEST_F(WeaponTest, TheBaseFliesAt750PixelsPerSecond)
{
    // TestWeapon always passes a speed of its own, so the default needs a class that leaves
    // WeaponStats untouched. 75 px in 100 ms makes 750 px/s.
    class PlainWeapon final : public Weapon {
    public:
        PlainWeapon()
            : Weapon(WeaponStats())
        {
        }
    };
    PlainWeapon weapon;
    load(weapon);
    weapon.launch(100.0f, 100.0f, 0.0f);
    weapon.update(100.0f);
    EXPECT_NEAR(weapon.getX(), 175.0f, 1e-3);
}

TEST_F(WeaponTest, LaunchPlacesActivatesAndClearsTheLastFlight)
{
    TestWeapon weapon(400.0f);
    load(weapon);
    float targetX = 0.0f;
    float targetY = 0.0f;
    // The first flight sets everything a launch has to clear: both limits, a target, a turn and a
    // detonation. The 100 ms update is also longer than the 70 ms lifetime. The limits come after
    // this launch because it would reset them.
    weapon.launch(10.0f, 20.0f, 0.0f);
    weapon.limitRange(50.0f);
    weapon.limitLifetime(70.0f, true);
    weapon.setTarget(&targetX, &targetY);
    weapon.turnTo(180.0f, 1.0f);
    weapon.detonate();
    weapon.update(100.0f);

    // Position and heading differ from the first launch, so leftover values cannot pass the
    // checks. The speed must again be the 400 px/s given to the constructor.
    weapon.launch(30.0f, 40.0f, 135.0f);

    EXPECT_TRUE(weapon.isActive());
    EXPECT_FALSE(weapon.isDetonated());
    EXPECT_FALSE(weapon.isHoming());
    EXPECT_FALSE(weapon.isTurning());
    EXPECT_EQ(weapon.getX(), 30.0f);
    EXPECT_EQ(weapon.getY(), 40.0f);
    EXPECT_EQ(weapon.getAngle(), 135.0f);
    EXPECT_EQ(weapon.getSpeed(), 400.0f);
    EXPECT_EQ(weapon.getRange(), 0.0f);
    EXPECT_EQ(weapon.getLifetime(), 0.0f);
    EXPECT_EQ(weapon.getSprite().getFrame(), 2);
    EXPECT_EQ(weapon.getExplosionFirstFrame(), 4);
}

TEST_F(WeaponTest, SetTargetTurnsHomingOn)
{
    // The weapon is neither loaded nor launched here: setTarget and stopHoming have to switch
    // homing without either.
    TestWeapon weapon;
    float targetX = 0.0f;
    float targetY = 0.0f;
    weapon.setTarget(&targetX, &targetY);
    EXPECT_TRUE(weapon.isHoming());
    weapon.stopHoming();
    EXPECT_FALSE(weapon.isHoming());
}

TEST_F(WeaponTest, ARangeLimitedShotVanishesInTheUpdateThatCompletesItsRange)
{
    TestWeapon weapon(2000.0f);
    load(weapon);
    weapon.launch(100.0f, 240.0f, 0.0f);
    weapon.limitRange(350.0f);

    // 50 px per 25 ms update: 300 px after six updates, 350 after seven.
    for (int i = 0; i < 6; ++i) {
        weapon.update(25.0f);
    }
    EXPECT_TRUE(weapon.isActive());
    // The seventh step brings the distance to exactly 350 px, so reaching the range already ends
    // the shot, without going past it. At x = 450 it is still well inside the area, which rules
    // out leaving as the cause.
    weapon.update(25.0f);
    EXPECT_FALSE(weapon.isActive());
    EXPECT_FALSE(weapon.isDetonated());
}

TEST_F(WeaponTest, ExpiryEitherDetonatesOrSimplyEndsTheWeapon)
{
    for (const bool explodes : {true, false}) {
        SCOPED_TRACE(explodes ? "detonates on expiry" : "vanishes on expiry");
        TestWeapon weapon;
        load(weapon);
        weapon.launch(100.0f, 100.0f, 0.0f);
        weapon.limitLifetime(100.0f, explodes);

        // 60 ms and 40 ms add up to exactly the 100 ms lifetime, so the second update also checks
        // that a weapon ends when no time is left, not only when it is overdrawn.
        weapon.update(60.0f);
        EXPECT_TRUE(weapon.isActive());
        EXPECT_FALSE(weapon.isDetonated());

        weapon.update(40.0f);
        // A detonated weapon stays active until the registry turns it into an explosion.
        EXPECT_EQ(weapon.isActive(), explodes);
        EXPECT_EQ(weapon.isDetonated(), explodes);
    }
}

TEST_F(WeaponTest, AWeaponRunsOutOnlyOnceItsImageIsWhollyMoreThan100PixelsOutside)
{
    struct Case {
        float x;
        float y;
        bool stays;
    };
    // 20 px image (half 10) on a 640 x 480 area.
    const Case cases[] = {
        {-50.0f, 240.0f, true},  {-110.0f, 240.0f, true},  {-111.0f, 240.0f, false},
        {749.0f, 240.0f, true},  {750.0f, 240.0f, false},  {320.0f, -110.0f, true},
        {320.0f, -111.0f, false}, {320.0f, 589.0f, true},  {320.0f, 590.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
        TestWeapon weapon;
        load(weapon);
        weapon.launch(c.x, c.y, 0.0f);
        // No update runs here: concealing and erasing is enough to make the weapon notice that it
        // is outside.
        weapon.conceal();
        weapon.erase();
        EXPECT_EQ(weapon.isActive(), c.stays);
        EXPECT_FALSE(weapon.isDetonated());
    }
}

TEST_F(WeaponTest, AHomingWeaponTurnsAtHalfADegreePerMillisecondOntoItsTarget)
{
    struct Case {
        const char* where;
        float targetX;
        float targetY;
        int updates;
        float heading;
    };
    // From heading 0 at (300, 300), 10 degrees per 20 ms update.
    const Case cases[] = {
        {"above", 300.0f, 200.0f, 9, 90.0f},
        {"below", 300.0f, 400.0f, 9, 270.0f},
        {"left", 200.0f, 300.0f, 18, 180.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        TestWeapon weapon;
        load(weapon);
        float targetX = c.targetX;
        float targetY = c.targetY;
        weapon.launch(300.0f, 300.0f, 0.0f);
        weapon.setTarget(&targetX, &targetY);

        // This stops one update early, for example at 80 degrees for the target above, where the
        // weapon must still be turning.
        for (int i = 0; i < c.updates - 1; ++i) {
            weapon.update(20.0f);
        }
        EXPECT_TRUE(weapon.isTurning());
        EXPECT_NE(weapon.getAngle(), c.heading);

        weapon.update(20.0f);
        // Steps of 10 degrees land on the heading exactly, so the comparison needs no tolerance.
        EXPECT_EQ(weapon.getAngle(), c.heading);
        EXPECT_FALSE(weapon.isTurning());
        // Reaching the heading ends the turn but not the homing, since the target is still 100 px
        // away.
        EXPECT_TRUE(weapon.isHoming());
    }
}

TEST_F(WeaponTest, ATurnStepLargerThanADegreeCanSwingAroundTheHeadingForever)
{
    TestWeapon weapon;
    load(weapon);
    float targetX = 300.0f;
    float targetY = 200.0f;
    weapon.launch(300.0f, 300.0f, 0.0f);
    weapon.setTarget(&targetX, &targetY);

    // 12.5 degree steps from 0 pass 90 between 87.5 and 100 and never land on it.
    for (int i = 0; i < 40; ++i) {
        weapon.update(25.0f);
    }
    // Seven steps give 87.5 and the eighth 100, after which the weapon turns back and forth
    // between the two. Both values are exact as floats, so == is enough.
    EXPECT_TRUE(weapon.isTurning());
    EXPECT_TRUE(weapon.getAngle() == 87.5f || weapon.getAngle() == 100.0f) << weapon.getAngle();
}

TEST_F(WeaponTest, HomingEndsOnceTheTargetIsInsideTheImageGrownByOnePixel)
{
    struct Case {
        float targetX;
        float targetY;
        bool stillHoming;
    };
    // A 20 px image at (300, 300): inside means strictly between 289 and 311.
    const Case cases[] = {
        {310.0f, 300.0f, false}, {300.0f, 290.0f, false}, {311.0f, 300.0f, true}, {300.0f, 289.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "target (" << c.targetX << ", " << c.targetY << ")");
        TestWeapon weapon;
        load(weapon);
        float targetX = c.targetX;
        float targetY = c.targetY;
        weapon.launch(300.0f, 300.0f, 0.0f);
        weapon.setTarget(&targetX, &targetY);
        // With speed 0 the image does not move, so this one update judges the target against the
        // launch position.
        weapon.update(20.0f);
        EXPECT_EQ(weapon.isHoming(), c.stillHoming);
    }
}

} // namespace
