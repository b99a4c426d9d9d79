// Tests for the barbed chain and the drain leech: the chain's geometry, hooking,
// dragging and reeling in, and the leech's bite and return.
#include "weapons/ChainTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "weapons/DrainLeech.h"
#include "weapons/SpikedBarb.h"
#include "weapons/WeaponField.h"

using namespace weapontest;

namespace {

// HunterKiller's frames reach 37; the head (25) is 20 x 16, everything else 10 x 10.
constexpr int SET_FRAMES = 37;
constexpr int HEAD_FRAME = 25;
constexpr int CHAIN_LENGTH = 20;

// A chain built as its ship builds it: entry 0 the head, every other entry a link
// anchored to the head, all aimed at the ship's position.
struct Chain {
    // Empty until SetUp() fills it. Each barb has its own allocation, so the head's coordinates
    // keep the address that the links hold.
    std::array<std::unique_ptr<SpikedBarb>, CHAIN_LENGTH> barbs;

    SpikedBarb& head() { return *barbs[0]; }
    SpikedBarb& link(int index) { return *barbs[static_cast<std::size_t>(index)]; }

    // The ship is passed by pointer because the barbs go on reading those two floats after the
    // launch. stopHoming() follows setTarget(), so a barb knows its way home yet flies out
    // unguided.
    void launch(float* shipX, float* shipY, float heading)
    {
        for (auto& barb : barbs) {
            barb->setTarget(shipX, shipY);
            barb->stopHoming();
            barb->launch(*shipX, *shipY, heading);
        }
    }

    // Entry 0 goes first, so the links are placed from where the head is in this same frame. In
    // reverse order link 10 would trail by 6 px, half of the head's 12 px step.
    void update(float frameMs)
    {
        for (auto& barb : barbs) {
            if (barb->isActive()) {
                barb->update(frameMs);
            }
        }
    }

    // Erases and draws every barb, as the match does each frame, so that the
    // images' sizes are those of the last drawing.
    void redraw()
    {
        for (auto& barb : barbs) {
            barb->conceal();
            barb->erase();
            if (barb->isActive()) {
                barb->reveal();
                barb->draw();
            }
        }
    }
};

std::vector<TestFrame>
hunterKillerFrames()
{
    std::vector<TestFrame> frames(SET_FRAMES, TestFrame{10, 10, 100});
    frames[HEAD_FRAME - 1] = TestFrame{20, 16, 100};
    return frames;
}

class ChainTest : public WeaponField {
protected:
    ChainTest()
        : WeaponField(hunterKillerFrames())
    {
    }

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(WeaponField::SetUp());
        // All barbs must exist before the next loop, since every link takes the addresses of the
        // head's coordinates.
        for (auto& barb : chain.barbs) {
            barb = std::make_unique<SpikedBarb>();
        }
        for (int j = 1; j < CHAIN_LENGTH; ++j) {
            chain.link(j).setAnchor(chain.head().xRef(), chain.head().yRef());
            chain.link(j).setChainPosition(CHAIN_LENGTH, j);
            load(chain.link(j));
        }
        load(chain.head());
        // Only entry 0 becomes the head, with frame 25 and a damage of 10; the others stay
        // harmless links on frame 24. Through the two drag pointers a hooked head writes the
        // opponent's position.
        chain.head().makeHead();
        chain.head().setDragTarget(&opponentX, &opponentY);
    }

    // Every link at index / 20 of the way from the ship to the head.
    void expectLinksOnTheLine()
    {
        const float headX = chain.head().getX();
        const float headY = chain.head().getY();
        for (int j = 1; j < CHAIN_LENGTH; ++j) {
            SCOPED_TRACE("link " + std::to_string(j));
            // The cast avoids integer division, which would give 0 for each link. With the ship at
            // 100 and the head at 220, link 5 has a share of 0.25 and belongs at 130.
            const float share = static_cast<float>(j) / CHAIN_LENGTH;
            EXPECT_NEAR(chain.link(j).getX(), shipX + share * (headX - shipX), 1e-2);
            EXPECT_NEAR(chain.link(j).getY(), shipY + share * (headY - shipY), 1e-2);
        }
    }

    Chain chain;
    // Ship and opponent share one height and stand 300 px apart, so heading 0 leads straight from
    // one to the other. Tests move them by assigning to these fields.
    float shipX = 100.0f;
    float shipY = 240.0f;
    float opponentX = 400.0f;
    float opponentY = 240.0f;
};

TEST_F(ChainTest, LinksAreHarmlessAndTheHeadHooksForTen)
{
    chain.launch(&shipX, &shipY, 0.0f);
    EXPECT_EQ(chain.link(1).getDamage(), 0);
    EXPECT_EQ(chain.link(1).getSprite().getFrame(), 24);
    EXPECT_EQ(chain.head().getDamage(), 10);
    EXPECT_EQ(chain.head().getSprite().getFrame(), HEAD_FRAME);
    // 1200 px per second is 12 px in a frame of 10 ms, the step behind the distances in the tests
    // below.
    EXPECT_EQ(chain.head().getSpeed(), 1200.0f);
    EXPECT_FALSE(chain.head().isHoming());
    EXPECT_FALSE(chain.head().isRetracting());
    EXPECT_FALSE(chain.head().isLatched());
}

struct LinkCase {
    const char* where;
    float headX;
    float headY;
    int index;
    float linkX;
    float linkY;
    float heading;
};

TEST_F(ChainTest, ALinkLiesItsShareOfTheWayFromTheShipToTheHead)
{
    // The place is ship + index / 20 * (head - ship), and the heading points from ship to head
    // with y growing downward. For "left" that is 100 + 0.5 * (20 - 100) = 60, for "above" 100 +
    // 0.95 * (20 - 100) = 24. With the head on the ship there is no direction, and the heading is
    // 0.
    const LinkCase cases[] = {
        {"right", 300.0f, 100.0f, 5, 150.0f, 100.0f, 0.0f},
        {"left", 20.0f, 100.0f, 10, 60.0f, 100.0f, 180.0f},
        {"above", 100.0f, 20.0f, 19, 100.0f, 24.0f, 90.0f},
        {"below", 100.0f, 300.0f, 1, 100.0f, 110.0f, 270.0f},
        {"on the ship", 100.0f, 100.0f, 7, 100.0f, 100.0f, 0.0f},
    };
    shipX = 100.0f;
    shipY = 100.0f;
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.where);
        float headX = c.headX;
        float headY = c.headY;
        SpikedBarb link;
        load(link);
        link.setAnchor(&headX, &headY);
        link.setChainPosition(CHAIN_LENGTH, c.index);
        link.setTarget(&shipX, &shipY);
        link.stopHoming();
        link.launch(shipX, shipY, 45.0f);
        link.update(10.0f);
        EXPECT_NEAR(link.getX(), c.linkX, 1e-3);
        EXPECT_NEAR(link.getY(), c.linkY, 1e-3);
        EXPECT_NEAR(link.getAngle(), c.heading, 1e-3);
    }
}

TEST_F(ChainTest, ChainPositionsOutsideTheChainAreRefusedAndLogged)
{
    // An index must lie between 1 and length - 1: 0 is the head's place, 20 of 20 is one past the
    // end, and a chain of length 1 has no room for a link.
    const int bad[][2] = {{20, 0}, {20, 20}, {20, -3}, {1, 0}, {0, 0}, {-5, 2}};
    for (const auto& position : bad) {
        SpikedBarb link;
        load(link);
        link.setChainPosition(position[0], position[1]);
        EXPECT_EQ(link.getChainLength(), 0) << position[0] << ", " << position[1];
        EXPECT_EQ(link.getChainIndex(), 0) << position[0] << ", " << position[1];

        // A link without a place stays on its ship, whatever the head does.
        float headX = 300.0f;
        float headY = 240.0f;
        link.setAnchor(&headX, &headY);
        link.setTarget(&shipX, &shipY);
        link.stopHoming();
        link.launch(shipX, shipY, 0.0f);
        link.update(10.0f);
        // A refused place leaves the length at 0, which must not end up as a divisor: a NaN
        // position would fail this comparison too.
        EXPECT_FLOAT_EQ(link.getX(), shipX);
        EXPECT_FLOAT_EQ(link.getY(), shipY);
    }
    EXPECT_EQ(field.getScratch().logMessages().size(), std::size(bad));
    EXPECT_EQ(field.getScratch().logMessages().front(), "ERROR: Chain link 0 of 20 is out of range.");
}

TEST_F(ChainTest, TheHeadFliesOutStraightWithTheLinksStrungBehindIt)
{
    chain.launch(&shipX, &shipY, 0.0f);
    for (int frame = 1; frame <= 10; ++frame) {
        chain.update(10.0f);
        chain.redraw();
        ASSERT_NEAR(chain.head().getX(), shipX + 12.0f * frame, 1e-2);
        expectLinksOnTheLine();
    }
    EXPECT_FLOAT_EQ(opponentX, 400.0f) << "nothing hooked, nothing dragged";
}

TEST_F(ChainTest, AHeadReachingTheEdgeTurnsHomeWithoutMovingTheOpponent)
{
    shipX = 560.0f;
    chain.launch(&shipX, &shipY, 0.0f);
    int frame = 0;
    // From 560 the head needs 6 frames to bring its image past 640: 560 + 72 + 10 = 642. The limit
    // of 100 frames turns a head that never comes back into a failure instead of an endless loop.
    while (!chain.head().isRetracting() && frame < 100) {
        chain.update(10.0f);
        chain.redraw();
        ++frame;
    }
    ASSERT_TRUE(chain.head().isRetracting());
    // Its image (20 px wide) has touched the right edge.
    EXPECT_GE(chain.head().getX() + 10.0f, FIELD_W);
    EXPECT_FALSE(chain.head().isLatched());

    const float turnedAt = chain.head().getX();
    chain.update(10.0f);
    EXPECT_NEAR(chain.head().getAngle(), 180.0f, 1e-3);
    EXPECT_NEAR(chain.head().getX(), turnedAt - 12.0f, 1e-2);
    expectLinksOnTheLine();
    EXPECT_FLOAT_EQ(opponentX, 400.0f);
    EXPECT_FLOAT_EQ(opponentY, 240.0f);
}

TEST_F(ChainTest, AHookDragsTheOpponentHomeAndASecondHitChangesNothing)
{
    chain.launch(&shipX, &shipY, 0.0f);
    // Out to the opponent, 300 px away: 25 frames of 12 px.
    for (int frame = 0; frame < 25; ++frame) {
        chain.update(10.0f);
        chain.redraw();
    }
    ASSERT_NEAR(chain.head().getX(), opponentX, 1e-2);

    // On the head, detonate() hooks instead of exploding: it latches, starts the return and drops
    // the damage to 0, so repeated contact during the drag costs nothing.
    chain.head().detonate();
    EXPECT_TRUE(chain.head().isLatched());
    EXPECT_TRUE(chain.head().isRetracting());
    EXPECT_EQ(chain.head().getDamage(), 0);
    EXPECT_TRUE(chain.head().isActive()) << "a hook neither explodes nor ends the barb";
    EXPECT_FALSE(chain.head().isDetonated());
    chain.head().detonate();
    EXPECT_TRUE(chain.head().isLatched());
    EXPECT_EQ(chain.head().getDamage(), 0);

    // The opponent tries to fly off upward; every frame the head pulls it back onto itself.
    for (int frame = 0; frame < 20; ++frame) {
        // The head overwrites both coordinates each frame, so the 20 moves of 5 px do not add up:
        // the opponent ends at height 240, not 140, and at x 400 - 240 = 160.
        opponentY -= 5.0f;
        chain.update(10.0f);
        chain.redraw();
        ASSERT_FLOAT_EQ(opponentX, chain.head().getX());
        ASSERT_FLOAT_EQ(opponentY, chain.head().getY());
        expectLinksOnTheLine();
    }
    EXPECT_NEAR(chain.head().getAngle(), 180.0f, 1e-3);
    EXPECT_NEAR(opponentX, 400.0f - 20 * 12.0f, 1e-2);
    EXPECT_NEAR(opponentY, 240.0f, 1e-2);
}

TEST_F(ChainTest, TheReturningHeadStopsOnItsShipEvenAtALowFrameRate)
{
    // One frame puts the head at 112. A full return step of 60 px would carry it to 52, so it has
    // to halt at the ship's 100 and stay there in the following frames.
    chain.launch(&shipX, &shipY, 0.0f);
    chain.update(10.0f);
    chain.redraw();
    chain.head().detonate();
    // 30 px out, then frames of 50 ms (60 px each): it must not swing past the ship.
    for (int frame = 0; frame < 3; ++frame) {
        chain.update(50.0f);
        chain.redraw();
        EXPECT_FLOAT_EQ(chain.head().getX(), shipX);
        EXPECT_FLOAT_EQ(chain.head().getY(), shipY);
        EXPECT_FLOAT_EQ(opponentX, shipX) << "the hooked opponent is brought onto the ship";
    }
}

TEST_F(ChainTest, AHookedOpponentIsNeverLeftOutsideTheArea)
{
    shipX = 600.0f;
    chain.launch(&shipX, &shipY, 0.0f);
    // One long frame carries the head 120 px out, 80 px past the right edge, where it hooks.
    chain.update(100.0f);
    ASSERT_TRUE(chain.head().isRetracting());
    chain.head().detonate();
    chain.update(10.0f);
    // The head has come back 12 px to 708, still beyond 640, so the opponent does not share its
    // position but is held at 639, just inside the edge.
    EXPECT_GT(chain.head().getX(), FIELD_W);
    EXPECT_FLOAT_EQ(opponentX, FIELD_W - 1.0f);
    EXPECT_FLOAT_EQ(opponentY, 240.0f);
}

TEST_F(ChainTest, ARelaunchedHeadIsUnhookedAndHurtsAgain)
{
    chain.launch(&shipX, &shipY, 0.0f);
    // No update runs between hook and relaunch, so the opponent has not been dragged and must
    // still be at exactly 400 below.
    chain.head().detonate();
    chain.launch(&shipX, &shipY, 90.0f);
    EXPECT_FALSE(chain.head().isLatched());
    EXPECT_FALSE(chain.head().isRetracting());
    EXPECT_EQ(chain.head().getDamage(), 10);
    chain.update(10.0f);
    EXPECT_NEAR(chain.head().getY(), shipY - 12.0f, 1e-2);
    EXPECT_FLOAT_EQ(opponentX, 400.0f) << "the last hook holds nothing any more";
}

class LeechTest : public WeaponField {
protected:
    LeechTest()
        : WeaponField(SET_FRAMES, TestFrame{10, 10, 100})
    {
    }

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(WeaponField::SetUp());
        load(leech);
        leech.setTarget(&shipX, &shipY);
        leech.stopHoming();
        leech.launch(shipX, shipY, 0.0f);
    }

    DrainLeech leech;
    float shipX = 100.0f;
    float shipY = 240.0f;
};

TEST_F(LeechTest, FliesStraightAtSixHundredAndBitesForTen)
{
    EXPECT_EQ(leech.getSprite().getFrame(), 26);
    EXPECT_EQ(leech.getExplosionFirstFrame(), 21);
    EXPECT_EQ(leech.getExplosionLastFrame(), 23);
    EXPECT_EQ(leech.getDamage(), 10);
    // The ship moves after the launch, so a homing leech would bend upward. This one covers 600 *
    // 0.1 = 60 px at its old height.
    shipY = 100.0f;
    leech.update(100.0f);
    EXPECT_NEAR(leech.getX(), 160.0f, 1e-3);
    EXPECT_NEAR(leech.getY(), 240.0f, 1e-3) << "unguided until it bites";
}

TEST_F(LeechTest, ABiteMakesItHarmlessAndSendsItHomeCarryingItsDrain)
{
    leech.update(500.0f);
    ASSERT_NEAR(leech.getX(), 400.0f, 1e-3);
    leech.detonate();
    EXPECT_EQ(leech.getDamage(), 0);
    EXPECT_TRUE(leech.isDraining());
    EXPECT_TRUE(leech.isHoming());
    EXPECT_TRUE(leech.isActive());
    EXPECT_FALSE(leech.isDetonated()) << "a bite does not explode it";
    leech.detonate();
    EXPECT_EQ(leech.getDamage(), 0) << "further contact costs nothing";

    // It swings round at 0.5 degrees per ms and closes in on its ship.
    float nearest = 300.0f;
    // The smallest distance is kept, since the leech may fly on past the ship once homing ends.
    // The half turn takes 360 of these 2000 ms. The bound of 9 below covers the corner of the
    // grown image: half of 10 plus 1 is 6, and 6 * sqrt(2) is about 8.5.
    for (int frame = 0; frame < 200; ++frame) {
        leech.update(10.0f);
        nearest = std::min(nearest, std::hypot(leech.getX() - shipX, leech.getY() - shipY));
    }
    // Homing ends once the ship's centre lies inside the leech's image grown by 1 px.
    EXPECT_LT(nearest, 9.0f);

    // collectDrain() hands over the 10 that the bite took and ends the leech in an explosion, so a
    // second call finds nothing to give.
    EXPECT_EQ(leech.collectDrain(), 10);
    EXPECT_TRUE(leech.isDetonated());
    EXPECT_EQ(leech.collectDrain(), 0) << "delivered once";
}

TEST_F(LeechTest, ALeechCollectedBeforeItBitesYieldsNothingAndFliesOn)
{
    EXPECT_EQ(leech.collectDrain(), 0);
    EXPECT_FALSE(leech.isDetonated());
    EXPECT_TRUE(leech.isActive());
    EXPECT_EQ(leech.getDamage(), 10);
}

TEST_F(LeechTest, ALeechLostOutOfPlayDeliversNothing)
{
    leech.detonate();
    // An inactive leech loses its drain, even after a bite, and collecting from it starts no
    // explosion.
    leech.setActive(false);
    EXPECT_EQ(leech.collectDrain(), 0);
    EXPECT_FALSE(leech.isDetonated());
}

TEST_F(LeechTest, ARelaunchedLeechIsHungryAgain)
{
    leech.detonate();
    // launch() alone has to clear the bite: draining and homing end, the damage returns to 10, and
    // the uncollected drain is dropped.
    leech.launch(shipX, shipY, 0.0f);
    EXPECT_FALSE(leech.isDraining());
    EXPECT_FALSE(leech.isHoming());
    EXPECT_EQ(leech.getDamage(), 10);
    EXPECT_EQ(leech.collectDrain(), 0);
}

} // namespace
