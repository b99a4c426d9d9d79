/*
 * Drives a real ObjectManager with small ships, shots and hazards and checks what a match relies
 * on: slot limits, explosion spawning, the order of updating, erasing and drawing, and who strikes
 * whom. The fixture loads the frames, then hands objects to the registry and keeps raw pointers to
 * watch them. Tests take the registry through parts of a frame: update, collide, and settle
 * followed by drawAll. Results are read from hit points and flags, from screen pixels, or from the
 * journals of the test doubles. The strike cases fix the boxes by hand, so sprite sizes play no
 * part there.
 */
#include "match/ObjectManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/SoundPlayer.h"
#include "graphics/SpriteBase.h"
#include "match/MatchTestObjects.h"
#include "support/ScratchDir.h"
#include "support/VideoFixture.h"

namespace {

using matchtest::TestHazard;
using matchtest::TestShip;
using matchtest::TestShot;
using testsupport::Rgb;

constexpr Rgb BLACK{0, 0, 0};
// Hit points of an undamaged test ship. testShipStats() sets none, so this has to match the
// default in ShipStats; the damage checks subtract from it.
constexpr int FULL_HEALTH = 1000;

class ObjectManagerTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The frame files must exist before the two loads read them. A failed ASSERT makes
        // googletest skip the test body, so no test runs without its frames.
        matchtest::writeTestFrames();
        ASSERT_TRUE(shipFrames.load(matchtest::SHIP_FRAMES_FILE, video.getScreen()));
        ASSERT_TRUE(hazardFrames.load(matchtest::HAZARD_FRAMES_FILE, video.getScreen()));
    }

    // Loads a ship for player (1 or 2), places it and registers it.
    TestShip* addShip(int player, float x, float y)
    {
        auto ship = std::make_unique<TestShip>();
        ship->load(&shipFrames, nullptr, &effects, player);
        ship->setX(x);
        ship->setY(y);
        // Taken before the move, which leaves ship null. The registry owns the object from then
        // on, and the pointer is good only while the registry keeps it.
        TestShip* raw = ship.get();
        // The result is not looked at, so call this helper only while a ship slot is free: a
        // refused ship is destroyed and raw would dangle.
        registry.addShip(std::move(ship));
        return raw;
    }

    // The flag picks picture and layer together: frame 2 (16 px) goes to the front list, frame 1
    // (48 px) to the back list. The position is set after load(), because load() ends with a
    // reset().
    TestHazard* addHazard(bool front, float x, float y)
    {
        auto hazard = std::make_unique<TestHazard>(front ? TestHazard::FRONT_FRAME : TestHazard::BACK_FRAME);
        hazard->load(&hazardFrames, nullptr, &effects, 0);
        hazard->setX(x);
        hazard->setY(y);
        TestHazard* raw = hazard.get();
        if (front) {
            registry.addFrontObstacle(std::move(hazard));
        } else {
            registry.addBackObstacle(std::move(hazard));
        }
        return raw;
    }

    // Counts over all explosion slots. The slots exist before anything is spawned, so the pointers
    // are used without a null check.
    int activeExplosions()
    {
        int count = 0;
        for (int i = 0; i < ObjectManager::EXPLOSION_COUNT; ++i) {
            count += registry.getExplosion(i)->isActive() ? 1 : 0;
        }
        return count;
    }

    // Spawns the hazard blast, with frame 3 as both first and last frame. The caller's addresses
    // are passed straight on, so keep both floats alive while the explosion is in use.
    bool spawn(float* x, float* y)
    {
        return registry.spawnExplosion(x, y, &hazardFrames, nullptr, &effects, nullptr, 3, 3, -1.0f);
    }

    // Members are destroyed in reverse order, so the registry and the objects it owns go before
    // the sound player and the frames whose addresses they got in load(). Keep registry last.
    testsupport::ScratchDir dir;
    testsupport::VideoFixture video{200, 100};
    SpriteBase shipFrames;
    SpriteBase hazardFrames;
    SoundPlayer effects;
    ObjectManager registry;
};

} // namespace

// Fills each list to its limit of 2 ships, 25 back and 50 front hazards, then adds one more and
// expects false. Lookups return null just past the last slot and at -1. The hazards here are never
// loaded, which is enough because nothing updates or draws them.
TEST_F(ObjectManagerTest, FillsSlotsInOrderAndRefusesObjectsBeyondCapacity)
{
    TestShip* first = addShip(1, 10, 10);
    TestShip* second = addShip(2, 20, 10);
    EXPECT_FALSE(registry.addShip(std::make_unique<TestShip>()));
    EXPECT_EQ(registry.getShipCount(), 2);
    EXPECT_EQ(registry.getShip(0), first);
    EXPECT_EQ(registry.getShip(1), second);
    EXPECT_EQ(registry.getShip(2), nullptr);
    EXPECT_EQ(registry.getShip(-1), nullptr);

    for (int i = 0; i < 25; ++i) {
        EXPECT_TRUE(registry.addBackObstacle(std::make_unique<TestHazard>()));
    }
    EXPECT_FALSE(registry.addBackObstacle(std::make_unique<TestHazard>()));
    for (int i = 0; i < 50; ++i) {
        EXPECT_TRUE(registry.addFrontObstacle(std::make_unique<TestHazard>()));
    }
    EXPECT_FALSE(registry.addFrontObstacle(std::make_unique<TestHazard>()));
    EXPECT_NE(registry.getBackObstacle(24), nullptr);
    EXPECT_EQ(registry.getBackObstacle(25), nullptr);
    EXPECT_NE(registry.getFrontObstacle(49), nullptr);
    EXPECT_EQ(registry.getFrontObstacle(50), nullptr);
    EXPECT_EQ(registry.getFrontObstacle(-1), nullptr);
    EXPECT_NE(registry.getExplosion(99), nullptr);
    EXPECT_EQ(registry.getExplosion(100), nullptr);
    EXPECT_EQ(registry.getExplosion(-1), nullptr);
}

TEST_F(ObjectManagerTest, SpawnsIntoTheFirstFreeExplosionAndRefusesWhenAllHundredPlay)
{
    float x = 50.0f;
    float y = 50.0f;
    for (int i = 0; i < 100; ++i) {
        ASSERT_TRUE(spawn(&x, &y)) << i;
    }
    EXPECT_FALSE(spawn(&x, &y));
    EXPECT_EQ(activeExplosions(), 100);

    // Frees one slot in the middle. The next spawn has to land in 37 again, as the other 99 are
    // still playing, and the total returns to 100.
    registry.getExplosion(37)->setActive(false);
    EXPECT_TRUE(spawn(&x, &y));
    EXPECT_TRUE(registry.getExplosion(37)->isActive());
    EXPECT_EQ(activeExplosions(), 100);
}

// A detonated shot is replaced in update(), not at the moment of the hit. Updating by 0 ms lets no
// time pass, so the test sees just the replacement, and the second update proves that the spent
// shot does not spawn again.
TEST_F(ObjectManagerTest, DetonatedWeaponBecomesExactlyOneExplosionWhereItWas)
{
    TestShip* shooter = addShip(1, 30, 30);
    addShip(2, 170, 30);
    TestShot& shot = shooter->shot(1);
    shot.launch(120.0f, 40.0f, 0.0f);
    shot.setDetonated(true);

    registry.update(0.0f);
    EXPECT_FALSE(shot.isActive());
    EXPECT_EQ(activeExplosions(), 1);
    registry.update(0.0f);
    EXPECT_EQ(activeExplosions(), 1);

    registry.settle();
    registry.drawAll();
    // The blast is 6 px wide, so its centre pixel is enough. The 40 px shot would also cover this
    // point but in another colour, and the ships at x 30 and 170 are too far away to reach it.
    EXPECT_TRUE(testsupport::isNear(video.pixel(120, 40), matchtest::SHIP_BLAST_COLOUR, 2));
}

TEST_F(ObjectManagerTest, UpdatesShipsThenBackThenFrontHazardsAndErasesEverythingBeforeDrawing)
{
    std::vector<std::string> journal;
    // Added in a mixed order on purpose: the journal must follow the registry's own order of
    // layers, not the order of adding.
    TestHazard* front = addHazard(true, 100, 50);
    TestShip* ship0 = addShip(1, 30, 50);
    TestHazard* back = addHazard(false, 100, 50);
    TestShip* ship1 = addShip(2, 170, 50);
    front->keepJournal(&journal, "front");
    back->keepJournal(&journal, "back");
    ship0->keepJournal(&journal, "ship0");
    ship1->keepJournal(&journal, "ship1");

    registry.update(16.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"ship0.update", "ship1.update", "back.update", "front.update"}));

    journal.clear();
    registry.settle();
    registry.drawAll();
    // Nothing of the hazards was on screen yet, so only the ships are erased.
    EXPECT_EQ(journal, (std::vector<std::string>{"ship0.erase", "ship1.erase", "back.draw", "ship0.draw",
                                                 "ship1.draw", "front.draw"}));

    // By the second round the hazards have been drawn once, so they are erased too. All four
    // erases come before the first draw; otherwise an erase could wipe out an object that was
    // already drawn in the same frame.
    journal.clear();
    registry.settle();
    registry.drawAll();
    EXPECT_EQ(journal, (std::vector<std::string>{"back.erase", "ship0.erase", "ship1.erase", "front.erase",
                                                 "back.draw", "ship0.draw", "ship1.draw", "front.draw"}));
}

TEST_F(ObjectManagerTest, SpentHazardIsErasedOnceAndThenLeftAlone)
{
    std::vector<std::string> journal;
    TestShip* ship = addShip(1, 100, 50);
    TestHazard* hazard = addHazard(true, 100, 50);
    hazard->keepJournal(&journal, "hazard");
    registry.settle();
    registry.drawAll();
    EXPECT_TRUE(testsupport::isNear(video.pixel(100, 50), matchtest::FRONT_HAZARD_COLOUR, 2));

    // Deactivated while still visible on top of the ship. Over the next update, collide and two
    // drawing rounds the journal may gain one erase and nothing else: no update, no draw, and no
    // damage to the ship underneath.
    hazard->setActive(false);
    journal.clear();
    registry.update(16.0f);
    registry.collide();
    registry.settle();
    registry.drawAll();
    registry.settle();
    registry.drawAll();
    EXPECT_EQ(journal, std::vector<std::string>{"hazard.erase"});
    EXPECT_EQ(ship->getHitPoints(), FULL_HEALTH);
    EXPECT_TRUE(testsupport::isNear(video.pixel(100, 50), matchtest::SHIP_COLOUR, 2));
}

TEST_F(ObjectManagerTest, StacksBackHazardsWeaponsShipsFrontHazardsExplosionsAndHealthBars)
{
    // Everything centred on one point, each layer smaller than the one below it,
    // so each ring shows which layer lies on top there.
    constexpr int CX = 60;
    // Half widths from the centre are 3 for the blast, 8 for the front hazard, 14 for the ship, 20
    // for the shot and 24 for the back hazard. The offsets 0, 5, 11, 17 and 22 each fall in one
    // visible ring, and 30 lies outside them all.
    constexpr int CY = 50;
    addHazard(false, CX, CY);
    TestShip* ship = addShip(1, CX, CY);
    ship->shot(0).launch(CX, CY, 0.0f);
    addHazard(true, CX, CY);
    float x = CX;
    float y = CY;
    ASSERT_TRUE(spawn(&x, &y));
    // A hazard under player 1's health bar, at the bottom right of the screen.
    addHazard(true, 150, 85);

    registry.settle();
    registry.drawAll();

    const std::pair<int, Rgb> rings[] = {
        {0, matchtest::HAZARD_BLAST_COLOUR}, {5, matchtest::FRONT_HAZARD_COLOUR}, {11, matchtest::SHIP_COLOUR},
        {17, matchtest::SHOT_COLOUR},        {22, matchtest::BACK_HAZARD_COLOUR}, {30, BLACK},
    };
    for (const auto& [offset, colour] : rings) {
        EXPECT_TRUE(testsupport::isNear(video.pixel(CX + offset, CY), colour, 2))
            << "at offset " << offset << ": " << video.pixel(CX + offset, CY) << " instead of " << colour;
    }
    // The 16 px hazard at (150, 85) covers rows 77 to 92, so both points would show its colour if
    // the health bar were not drawn later. Row 85 shows the fill, row 77 the surround above it.
    EXPECT_TRUE(testsupport::isNear(video.pixel(150, 85), matchtest::FILL_COLOUR, 2)) << video.pixel(150, 85);
    EXPECT_TRUE(testsupport::isNear(video.pixel(150, 77), matchtest::BAR_COLOUR, 2)) << video.pixel(150, 77);
}

// Expects -1 while no death has finished, otherwise the slot of the destroyed ship. When both
// finish in the same frame the lower slot wins, so the last case gives 0.
TEST_F(ObjectManagerTest, NamesTheFirstShipWhoseDeathHasFinished)
{
    struct Case {
        bool ship0Dies;
        bool ship1Dies;
        int expected;
    };
    const Case cases[] = {{false, false, -1}, {false, true, 1}, {true, true, 0}};
    for (const Case& c : cases) {
        // A new registry for each case, since both ship slots are filled every time.
        ObjectManager fresh;
        auto ships = std::make_pair(std::make_unique<TestShip>(), std::make_unique<TestShip>());
        ships.first->load(&shipFrames, nullptr, &effects, 1);
        ships.second->load(&shipFrames, nullptr, &effects, 2);
        if (c.ship0Dies) {
            ships.first->die();
        }
        if (c.ship1Dies) {
            ships.second->die();
        }
        fresh.addShip(std::move(ships.first));
        fresh.addShip(std::move(ships.second));
        // The one death frame shows for 10 ms; the erase after it ends the run.
        fresh.update(20.0f);
        fresh.settle();
        fresh.drawAll();
        EXPECT_EQ(fresh.findDestroyedShip(), c.expected) << c.ship0Dies << c.ship1Dies;
    }
}

namespace {

struct StrikeCase {
    const char* name;
    // Slot in the registry, counted from 0, so slot 1 is player 2.
    int victimSlot;
    // The shot belongs to the victim itself.
    bool ownShot;
    // Left edge of the shot's box. The victim's right edge is 100 + 16 = 116: a shot at 116
    // touches it and counts as a hit, one at 117 does not.
    int shotLeft;
    bool shotCollidable;
    bool victimCollidable;
    bool victimDying;
    bool shotLaunched;
    // The expected outcome, for the damage and the detonation alike.
    bool strikes;
};

// Built on the registry fixture, so each row runs with its own registry and undamaged ships.
class WeaponStrike : public ObjectManagerTest, public testing::WithParamInterface<StrikeCase> {};

// The victim's box spans x 100..116 and y 40..56; the 4 px shot sits at shotLeft, y 45.
const StrikeCase STRIKE_CASES[] = {
    {"EnemyShotOverlapping", 0, false, 110, true, true, false, true, true},
    {"EnemyShotTouchingTheEdge", 0, false, 116, true, true, false, true, true},
    {"EnemyShotOnePixelAway", 0, false, 117, true, true, false, true, false},
    {"PlayerTwoStruckByPlayerOnesShot", 1, false, 110, true, true, false, true, true},
    {"OwnShotPassesThrough", 0, true, 110, true, true, false, true, false},
    {"PlayerTwosOwnShotPassesThrough", 1, true, 110, true, true, false, true, false},
    {"NonCollidableShot", 0, false, 110, false, true, false, true, false},
    {"NonCollidableShip", 0, false, 110, true, false, false, true, false},
    {"DyingShip", 0, false, 110, true, true, true, true, false},
    {"ShotNotInFlight", 0, false, 110, true, true, false, false, false},
};

} // namespace

TEST_P(WeaponStrike, AppliesDamageAndDetonatesOnlyOnARealHit)
{
    const StrikeCase& c = GetParam();
    // Braced initialisers run from left to right, so player 1 takes slot 0 and array indices equal
    // registry slots.
    TestShip* ships[] = {addShip(1, 108, 48), addShip(2, 40, 20)};
    TestShip* victim = ships[c.victimSlot];
    TestShip* shooter = c.ownShot ? victim : ships[1 - c.victimSlot];
    victim->placeBox(100, 40, 16, 16);
    // Keeps the other ship's box at x 30 to 46, y 10 to 26, well away from the shot, so only the
    // victim can be involved.
    ships[1 - c.victimSlot]->placeBox(30, 10, 16, 16);
    TestShot& shot = shooter->shot(2);
    if (c.shotLaunched) {
        shot.launch(static_cast<float>(c.shotLeft + 2), 47.0f, 0.0f);
    }
    // Box and flags are set after launch(), so the case's values are the ones collide() sees,
    // whatever launch() does to the shot.
    shot.placeBox(c.shotLeft, 45, 4, 4);
    shot.setCollidable(c.shotCollidable);
    victim->setCollidable(c.victimCollidable);
    if (c.victimDying) {
        victim->die();
    }

    registry.collide();

    EXPECT_EQ(victim->getHitPoints(), c.strikes ? FULL_HEALTH - TestShot::DAMAGE : FULL_HEALTH);
    EXPECT_EQ(shot.isDetonated(), c.strikes);
    // A hit only marks the shot as detonated. It stays active until the next update() turns it
    // into an explosion, so collide() must leave this flag as it was.
    EXPECT_EQ(shot.isActive(), c.shotLaunched);
}

namespace {

// A case prints as its name, so test listings and reports read the same in every build.
void
PrintTo(const StrikeCase& tested, std::ostream* out)
{
    *out << tested.name;
}

} // namespace

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, WeaponStrike, testing::ValuesIn(STRIKE_CASES),
                         [](const testing::TestParamInfo<StrikeCase>& row) { return row.param.name; });

// Shots 0 and 2 hit while shot 1 stays idle between them, so the scan must go on past an unused
// slot. Two hits of 7 leave 986 of 1000, and the slow of shot 2 reaches the victim while no stun
// does.
TEST_F(ObjectManagerTest, EveryOverlappingShotStrikesInOneFrameWithItsEffects)
{
    TestShip* victim = addShip(1, 108, 48);
    TestShip* shooter = addShip(2, 40, 20);
    victim->placeBox(100, 40, 16, 16);
    shooter->placeBox(30, 10, 16, 16);
    for (int i : {0, 2}) {
        shooter->shot(i).launch(110.0f, 47.0f, 0.0f);
        shooter->shot(i).placeBox(108, 45, 4, 4);
    }
    shooter->shot(2).slowFor(2000.0f);

    registry.collide();

    EXPECT_EQ(victim->getHitPoints(), FULL_HEALTH - 2 * TestShot::DAMAGE);
    EXPECT_TRUE(victim->isSlowed());
    EXPECT_FALSE(victim->isStunned());
    EXPECT_TRUE(shooter->shot(0).isDetonated());
    EXPECT_TRUE(shooter->shot(2).isDetonated());
    EXPECT_EQ(shooter->getHitPoints(), FULL_HEALTH);
}

TEST_F(ObjectManagerTest, ShotsAfterTheKillingHitFlyOnOverTheWreck)
{
    TestShip* victim = addShip(1, 108, 48);
    TestShip* shooter = addShip(2, 40, 20);
    victim->placeBox(100, 40, 16, 16);
    shooter->placeBox(30, 10, 16, 16);
    // Leaves exactly 7 hit points, one shot's damage. Shot 0 kills the victim, and shot 1, tested
    // later in the same collide() call, finds a dying ship and must stay whole.
    victim->takeDamage(FULL_HEALTH - TestShot::DAMAGE);
    for (int i : {0, 1}) {
        shooter->shot(i).launch(110.0f, 47.0f, 0.0f);
        shooter->shot(i).placeBox(108, 45, 4, 4);
    }

    registry.collide();

    EXPECT_TRUE(victim->isDying());
    EXPECT_EQ(victim->getHitPoints(), 0);
    EXPECT_TRUE(shooter->shot(0).isDetonated());
    EXPECT_FALSE(shooter->shot(1).isDetonated());
}

TEST_F(ObjectManagerTest, OverlappingShipsDoNothingToEachOther)
{
    TestShip* ship0 = addShip(1, 100, 50);
    TestShip* ship1 = addShip(2, 100, 50);
    // The boxes share x 95 to 110 and y 45 to 60, so the unchanged hit points are not due to a
    // miss.
    ship0->placeBox(90, 40, 20, 20);
    ship1->placeBox(95, 45, 20, 20);
    registry.collide();
    EXPECT_EQ(ship0->getHitPoints(), FULL_HEALTH);
    EXPECT_EQ(ship1->getHitPoints(), FULL_HEALTH);
}

// The hazard box, x 98 to 106, lies inside both ship boxes. Ships are tried in slot order and the
// first hit uses the hazard up: ship 0 drops to 970 and is stunned, ship 1 keeps its 1000. Unlike
// a shot's blast, the explosion is there right after collide(), without an update().
TEST_F(ObjectManagerTest, HazardOverlappingBothShipsStrikesOnlyPlayerOneAndExplodesOnce)
{
    TestShip* ship0 = addShip(1, 100, 50);
    TestShip* ship1 = addShip(2, 104, 50);
    ship0->placeBox(90, 40, 20, 20);
    ship1->placeBox(94, 40, 20, 20);
    TestHazard* hazard = addHazard(true, 102, 50);
    hazard->placeBox(98, 44, 8, 8);
    hazard->stunFor(500.0f);

    registry.collide();
    EXPECT_EQ(ship0->getHitPoints(), FULL_HEALTH - TestHazard::DAMAGE);
    EXPECT_TRUE(ship0->isStunned());
    EXPECT_EQ(ship1->getHitPoints(), FULL_HEALTH);
    EXPECT_TRUE(hazard->isTriggered());
    EXPECT_EQ(hazard->getTarget(), 0);
    EXPECT_TRUE(hazard->hasExploded());
    EXPECT_EQ(activeExplosions(), 1);

    // Triggered, it waits to reset: it strikes nothing and explodes no more.
    registry.collide();
    EXPECT_EQ(ship0->getHitPoints(), FULL_HEALTH - TestHazard::DAMAGE);
    EXPECT_EQ(ship1->getHitPoints(), FULL_HEALTH);
    EXPECT_EQ(activeExplosions(), 1);
}

TEST_F(ObjectManagerTest, HazardStrikesPlayerTwoWhenPlayerOneCannotBeStruck)
{
    TestShip* ship0 = addShip(1, 100, 50);
    TestShip* ship1 = addShip(2, 104, 50);
    ship0->placeBox(90, 40, 20, 20);
    ship1->placeBox(94, 40, 20, 20);
    // A dying ship cannot be struck, so the same overlap now falls to slot 1. The hazard comes
    // from the back list, which shows that both lists take part in collisions.
    ship0->die();
    TestHazard* hazard = addHazard(false, 102, 50);
    hazard->placeBox(98, 44, 8, 8);

    registry.collide();
    EXPECT_EQ(ship1->getHitPoints(), FULL_HEALTH - TestHazard::DAMAGE);
    EXPECT_FALSE(ship1->isStunned()) << "this hazard does not stun";
    EXPECT_EQ(hazard->getTarget(), 1);
    EXPECT_EQ(activeExplosions(), 1);
}

TEST_F(ObjectManagerTest, HazardThatLeftTheAreaNeverExplodes)
{
    addShip(1, 30, 50);
    TestHazard* hazard = addHazard(true, 150, 50);
    // Triggered with target -1, meaning no ship was hit. Being triggered must not be enough for an
    // explosion.
    hazard->trigger(-1);

    registry.collide();
    EXPECT_FALSE(hazard->hasExploded());
    EXPECT_EQ(activeExplosions(), 0);
}
