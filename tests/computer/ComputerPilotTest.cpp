// The computer pilot in set situations, on two ships of the generated data: what it
// holds with the opponent ahead or behind, at the margin, with a shot closing in and
// when worn down; and the leading of its aim.
#include "computer/ComputerPilot.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>

#include "audio/SoundPlayer.h"
#include "base/Angles.h"
#include "base/Random.h"
#include "computer/PilotMath.h"
#include "content/ShipTable.h"
#include "graphics/SpriteBase.h"
#include "match/DuelKit.h"
#include "match/ObjectManager.h"
#include "match/ShipFactory.h"
#include "objects/PlayField.h"
#include "ships/Ship.h"
#include "weapons/Weapon.h"

namespace {

constexpr int FIELD_W = 800;
constexpr int FIELD_H = 600;
// Where a ship stands and fights, as a share of the distance its pilot likes.
constexpr float STANDING_SHARE = 0.6f;
constexpr float FRAME_MS = 16.0f;
constexpr std::uint32_t SEED = 5;
constexpr float EAST_DEG = 0.0f;
constexpr float NORTH_DEG = 90.0f;
constexpr float WEST_DEG = 180.0f;

// The pilot's ship in slot 0 and the opponent in slot 1, both built from the
// generated data and placed by the test.
class PilotScene : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(duelkit::linkGameData(field.getScratch().getPath()));
        seedRandom(SEED);
    }

    void place(content::ShipId own, angles::Point at, float facingDeg, content::ShipId other, angles::Point otherAt)
    {
        const content::ShipId ids[] = {own, other};
        for (int slot = 0; slot < 2; ++slot) {
            ASSERT_TRUE(frames[slot].load(content::SHIPS[ids[slot]].animationFile, field.getScreen()));
            std::unique_ptr<Ship> ship = ShipFactory::build(ids[slot]);
            ASSERT_TRUE(ship->load(&frames[slot], field.getBackground(), &effects, slot + 1));
            ships[slot] = ship.get();
            ASSERT_TRUE(registry.addShip(std::move(ship)));
        }
        self().setX(at.x);
        self().setY(at.y);
        self().setAngle(facingDeg);
        opponent().setX(otherAt.x);
        opponent().setY(otherAt.y);
        // Facing away from the pilot's ship: it is not under aim.
        opponent().setAngle(NORTH_DEG);
        self().setTarget(opponent().xRef(), opponent().yRef());
        opponent().setTarget(self().xRef(), self().yRef());
        // A weapon is ready once its cooldown has passed: one frame after the start.
        registry.update(FRAME_MS);
    }

    PilotControls ask()
    {
        ComputerPilot pilot(registry, 0);
        return pilot.controls(FRAME_MS);
    }

    Ship& self() { return *ships[0]; }
    Ship& opponent() { return *ships[1]; }

    testsupport::PlayField field{FIELD_W, FIELD_H};
    std::array<SpriteBase, 2> frames;
    SoundPlayer effects;
    ObjectManager registry;
    std::array<Ship*, 2> ships{};
};

// ---------------------------------------------------------------------------
// Where the opponent is.

struct BearingCase {
    const char* name;
    content::ShipId own;
    angles::Point opponentAt;
    bool fires;
    bool turns;
    // Whether the special goes (a mine for the one behind, the war form for either).
    bool special;
};

class PilotBearing : public PilotScene, public testing::WithParamInterface<BearingCase> {};

TEST_P(PilotBearing, FiresOnlyWhenTheNoseIsOnTheOpponent)
{
    const BearingCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(place(c.own, {400, 300}, EAST_DEG, content::VALKYRIE, c.opponentAt));
    const PilotControls held = ask();
    EXPECT_EQ(held.primary, c.fires);
    EXPECT_EQ(held.left || held.right, c.turns);
    EXPECT_FALSE(held.left && held.right);
    EXPECT_EQ(held.special, c.special);
}

INSTANTIATE_TEST_SUITE_P(
    Situations, PilotBearing,
    testing::Values(BearingCase{"RogueOpponentDeadAhead", content::ROGUE, {700, 300}, true, false, true},
                    BearingCase{"RogueOpponentBehind", content::ROGUE, {100, 300}, false, true, true},
                    BearingCase{"ValkyrieOpponentDeadAhead", content::VALKYRIE, {700, 300}, true, false, false},
                    BearingCase{"ValkyrieOpponentBehindGetsAMine", content::VALKYRIE, {150, 300}, false, true, true},
                    BearingCase{"OnslaughtOpponentOffToTheLeft", content::ONSLAUGHT, {600, 100}, false, true, false}),
    [](const testing::TestParamInfo<BearingCase>& tested) { return std::string(tested.param.name); });

// Behind, the pilot turns the short way round.
TEST_F(PilotScene, TurnsTheShortWayRound)
{
    ASSERT_NO_FATAL_FAILURE(place(content::NIGHTMARE, {400, 300}, EAST_DEG, content::VALKYRIE, {100, 250}));
    // The opponent is above the tail: a turn to the left (counter-clockwise) is shorter.
    EXPECT_TRUE(ask().left);
    opponent().setY(350.0f);
    EXPECT_TRUE(ask().right);
}

// ---------------------------------------------------------------------------
// The margin.

TEST_F(PilotScene, BackingOffAtTheMarginItHeadsForTheMiddleInstead)
{
    // Too close to the opponent: it backs off, away from it (here to the left, a turn
    // to the left from facing up).
    ASSERT_NO_FATAL_FAILURE(place(content::NIGHTMARE, {300, 310}, NORTH_DEG, content::VALKYRIE, {430, 310}));
    const PilotControls inTheOpen = ask();
    EXPECT_TRUE(inTheOpen.left);
    EXPECT_FALSE(inTheOpen.right);

    // The same with the left edge just behind: away from the opponent is into the
    // margin, so it turns right, toward the middle, and does not thrust meanwhile.
    self().setX(40.0f);
    opponent().setX(170.0f);
    const PilotControls atTheMargin = ask();
    EXPECT_TRUE(atTheMargin.right);
    EXPECT_FALSE(atTheMargin.left);
    EXPECT_FALSE(atTheMargin.thrust);
}

TEST_F(PilotScene, ClosesInOnAnEvenOpponentButNotOnAStrongerOne)
{
    // Further off than the Blade likes to fight, not so far that it is out of caution's reach.
    ASSERT_NO_FATAL_FAILURE(place(content::BLADE, {300, 300}, EAST_DEG, content::VALKYRIE, {580, 300}));
    EXPECT_TRUE(ask().thrust);

    *self().hitPointsRef() = self().getMaxHitPoints() / 2;
    EXPECT_FALSE(ask().thrust) << "the opponent is now far stronger";
}

// ---------------------------------------------------------------------------
// A shot closing in.

struct DefenceCase {
    const char* name;
    content::ShipId own;
    int hitPoints;
    bool secondary;
    bool special;
};

class PilotDefence : public PilotScene, public testing::WithParamInterface<DefenceCase> {
protected:
    // An opponent's missile dist px off the nose, flying along headingDeg.
    void launchMissile(float distancePx, float headingDeg)
    {
        Weapon* missile = opponent().primaryWeapon(0);
        ASSERT_NE(missile, nullptr);
        missile->launch(self().getX() + distancePx, self().getY(), headingDeg);
    }
};

TEST_P(PilotDefence, UsesItsDefenceWhenAMissileIsAboutToHit)
{
    const DefenceCase& c = GetParam();
    // Far enough apart that nothing but the missile is close.
    ASSERT_NO_FATAL_FAILURE(place(c.own, {300, 300}, NORTH_DEG, content::ONSLAUGHT, {750, 550}));
    *self().hitPointsRef() = c.hitPoints;
    ASSERT_NO_FATAL_FAILURE(launchMissile(70.0f, WEST_DEG));
    const PilotControls closing = ask();
    EXPECT_EQ(closing.secondary, c.secondary);
    EXPECT_EQ(closing.special, c.special);
}

TEST_P(PilotDefence, KeepsItsDefenceForAMissileFlyingAway)
{
    const DefenceCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(place(c.own, {300, 300}, NORTH_DEG, content::ONSLAUGHT, {750, 550}));
    *self().hitPointsRef() = c.hitPoints;
    ASSERT_NO_FATAL_FAILURE(launchMissile(70.0f, EAST_DEG));
    const PilotControls passing = ask();
    EXPECT_FALSE(passing.secondary);
    EXPECT_FALSE(passing.special);
}

INSTANTIATE_TEST_SUITE_P(
    Ships, PilotDefence,
    testing::Values(DefenceCase{"BladeContracts", content::BLADE, 1000, false, true},
                    DefenceCase{"NightmarePhases", content::NIGHTMARE, 1000, false, true},
                    DefenceCase{"TelKekRaisesItsShield", content::TEL_KEK, 1000, true, false},
                    DefenceCase{"TelKekWornDownAlsoTeleports", content::TEL_KEK, 100, true, true}),
    [](const testing::TestParamInfo<DefenceCase>& tested) { return std::string(tested.param.name); });

// ---------------------------------------------------------------------------
// A ready weapon pointed at the ship.

struct LineOfFireCase {
    const char* name;
    content::ShipId opponent;
    // The opponent's nose on the ship, or pointing away.
    bool aimedAt;
    bool alreadyInvulnerable;
    bool shield;
};

class PilotLineOfFire : public PilotScene, public testing::WithParamInterface<LineOfFireCase> {};

TEST_P(PilotLineOfFire, RaisesItsShieldBeforeABeamAimedAtItFires)
{
    const LineOfFireCase& c = GetParam();
    // Nothing in flight: only the opponent's ready weapon and its nose tell what is coming.
    ASSERT_NO_FATAL_FAILURE(place(content::TEL_KEK, {200, 300}, EAST_DEG, c.opponent, {600, 300}));
    opponent().setAngle(c.aimedAt ? WEST_DEG : NORTH_DEG);
    ASSERT_TRUE(opponent().isPrimaryReady());
    if (c.alreadyInvulnerable) {
        self().makeInvulnerable(1000.0f);
    }
    const PilotControls held = ask();
    EXPECT_EQ(held.secondary, c.shield);
    EXPECT_FALSE(held.special) << "no teleport in the frame the shield goes up, nor while it cannot be hurt";
}

INSTANTIATE_TEST_SUITE_P(
    Opponents, PilotLineOfFire,
    testing::Values(LineOfFireCase{"BeamAimedAtIt", content::TEL_KEK, true, false, true},
                    LineOfFireCase{"BeamPointingAway", content::TEL_KEK, false, false, false},
                    LineOfFireCase{"BeamAimedAtItWhileInvulnerable", content::TEL_KEK, true, true, false},
                    // It fires only when let go: a ready one says nothing of when.
                    LineOfFireCase{"ReleasedBeamAimedAtIt", content::DISCHARGE, true, false, false}),
    [](const testing::TestParamInfo<LineOfFireCase>& tested) { return std::string(tested.param.name); });

// Under a gun's aim the ship runs across the line of fire, on round the way it
// already drifts, and the other way round where that way is the margin.
struct RunCase {
    const char* name;
    float y;
    float driftDeg;
    bool turnsLeft;
};

class PilotRun : public PilotScene, public testing::WithParamInterface<RunCase> {};

TEST_P(PilotRun, RunsOnTheWayItDrifts)
{
    const RunCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(place(content::VALKYRIE, {300, c.y}, c.driftDeg, content::VALKYRIE, {700, c.y}));
    // A slow drift across the bearing, too slow to take it out of the line of fire.
    for (int frame = 0; frame < 6; ++frame) {
        self().thrust();
        registry.update(FRAME_MS);
    }
    ASSERT_GT(self().getDriftSpeed(), 10.0f);
    ASSERT_LT(self().getDriftSpeed(), 0.3f * self().getMaxSpeed());
    // Nose on the opponent, the opponent's guns ready and on the ship.
    self().setAngle(EAST_DEG);
    opponent().setAngle(WEST_DEG);
    ASSERT_TRUE(opponent().isPrimaryReady());
    const PilotControls held = ask();
    EXPECT_EQ(held.left, c.turnsLeft);
    EXPECT_EQ(held.right, !c.turnsLeft);
}

INSTANTIATE_TEST_SUITE_P(Drifts, PilotRun,
                         testing::Values(RunCase{"DriftingUp", 300, NORTH_DEG, true},
                                         RunCase{"DriftingDown", 300, 270.0f, false},
                                         RunCase{"DriftingUpUnderTheTopEdge", 60, NORTH_DEG, false}),
                         [](const testing::TestParamInfo<RunCase>& tested) { return std::string(tested.param.name); });

// A charge the ship started is finished with the nose on the opponent.
TEST_F(PilotScene, KeepsItsNoseOnTheOpponentWhileItsChargeIsUnderWay)
{
    // Far too close: it would turn away to back off.
    ASSERT_NO_FATAL_FAILURE(place(content::SIEGE, {400, 300}, EAST_DEG, content::VALKYRIE, {400, 220}));
    const PilotControls backingOff = ask();
    ASSERT_TRUE(backingOff.right);

    ASSERT_TRUE(self().isSpecialReady());
    self().fireSpecial();
    ASSERT_TRUE(self().pilotHints().special.charging);
    const PilotControls charging = ask();
    EXPECT_TRUE(charging.left) << "the opponent is above: the short way to it is left";
    EXPECT_FALSE(charging.right);
}

// ---------------------------------------------------------------------------
// Low hit points.

TEST_F(PilotScene, WornDownItBacksOffFromWhereItWouldStandAndFight)
{
    ASSERT_NO_FATAL_FAILURE(place(content::VALKYRIE, {150, 300}, EAST_DEG, content::VALKYRIE, {550, 300}));
    // Inside the distance it likes, yet further than the nearest it lets a ship come.
    opponent().setX(self().getX() + STANDING_SHARE * self().pilotHints().preferredRangePx);
    const PilotControls healthy = ask();
    EXPECT_FALSE(healthy.left || healthy.right) << "holds its aim";
    EXPECT_TRUE(healthy.primary);

    *self().hitPointsRef() = self().getMaxHitPoints() / 5;
    const PilotControls wornDown = ask();
    EXPECT_TRUE(wornDown.left || wornDown.right) << "turns away to open the distance";
}

TEST_F(PilotScene, LetsGoOfEverythingOnceTheOpponentIsDying)
{
    ASSERT_NO_FATAL_FAILURE(place(content::VALKYRIE, {300, 300}, EAST_DEG, content::VALKYRIE, {550, 300}));
    ASSERT_TRUE(ask().primary);
    opponent().die();
    EXPECT_EQ(ask(), PilotControls());
}

// ---------------------------------------------------------------------------
// Leading the aim.

struct LeadCase {
    const char* name;
    pilot_math::Velocity targetVelocity;
    float shotSpeedPxPerS;
    float delayMs;
};

class LeadAim : public testing::TestWithParam<LeadCase> {};

// The shot flying along the heading and the target keeping its velocity meet.
TEST_P(LeadAim, TheShotMeetsTheMovingTarget)
{
    const LeadCase& c = GetParam();
    const angles::Point shooter{100.0f, 300.0f};
    const angles::Point target{500.0f, 250.0f};
    const float heading = pilot_math::leadHeading(shooter, target, c.targetVelocity, c.shotSpeedPxPerS, c.delayMs);
    const pilot_math::Velocity shot = pilot_math::along(c.shotSpeedPxPerS, heading);
    float nearest = 1e9f;
    for (float tMs = 0.0f; tMs < 5000.0f; tMs += 1.0f) {
        const float flyingS = std::max(tMs - c.delayMs, 0.0f) / 1000.0f;
        const float tS = tMs / 1000.0f;
        const float dx = shooter.x + shot.x * flyingS - (target.x + c.targetVelocity.x * tS);
        const float dy = shooter.y + shot.y * flyingS - (target.y + c.targetVelocity.y * tS);
        nearest = std::min(nearest, std::sqrt(dx * dx + dy * dy));
    }
    EXPECT_LT(nearest, 2.0f);
    const float straight = angles::headingTo(shooter.x, shooter.y, target.x, target.y);
    EXPECT_GT(std::abs(pilot_math::turnBetween(straight, heading)), 1.0f) << "a moving target is led";
}

INSTANTIATE_TEST_SUITE_P(
    Targets, LeadAim,
    testing::Values(LeadCase{"CrossingUpFastShot", {0.0f, -300.0f}, 1250.0f, 0.0f},
                    LeadCase{"CrossingDownSlowMissile", {0.0f, 200.0f}, 300.0f, 0.0f},
                    LeadCase{"ComingCloserAtAnAngle", {-200.0f, 150.0f}, 600.0f, 0.0f},
                    LeadCase{"ChargedBeforeItLeaves", {100.0f, -200.0f}, 600.0f, 1500.0f}),
    [](const testing::TestParamInfo<LeadCase>& tested) { return std::string(tested.param.name); });

TEST(LeadAimTest, AStillTargetOrAnInstantShotIsAimedStraightAt)
{
    const angles::Point shooter{100.0f, 300.0f};
    const angles::Point target{400.0f, 0.0f};
    const float straight = angles::headingTo(shooter.x, shooter.y, target.x, target.y);
    EXPECT_NEAR(pilot_math::leadHeading(shooter, target, {}, 800.0f, 0.0f), straight, 0.01f);
    EXPECT_NEAR(pilot_math::leadHeading(shooter, target, {0.0f, 300.0f}, 0.0f, 0.0f), straight, 0.01f);
}

TEST_F(PilotScene, TurnsAheadOfAnOpponentCrossingItsNose)
{
    // The Onslaught's slow volleys need a long lead.
    ASSERT_NO_FATAL_FAILURE(place(content::ONSLAUGHT, {200, 300}, EAST_DEG, content::VALKYRIE, {600, 300}));
    opponent().setAngle(NORTH_DEG);
    for (int frame = 0; frame < 8; ++frame) {
        opponent().thrust();
        registry.update(FRAME_MS);
    }
    // Slower than the volleys, or there would be no lead to take.
    ASSERT_GT(opponent().getDriftSpeed(), 50.0f);
    ASSERT_LT(opponent().getDriftSpeed(), 250.0f);
    // Nose straight at where the opponent is now: the lead lies above it, to the left.
    self().setAngle(angles::headingTo(self().getX(), self().getY(), opponent().getX(), opponent().getY()));
    const PilotControls held = ask();
    EXPECT_TRUE(held.left);
    EXPECT_FALSE(held.primary) << "the volley would pass behind it";
}

} // namespace
