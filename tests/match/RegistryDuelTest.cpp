// Whole fights of two ships flown straight through their controls on a bare registry:
// Valkyrie, Siege, Rogue and Torch against Helix and against each other, both ways
// round, each run until a ship is destroyed.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>

#include "content/ShipTable.h"
#include "match/DuelKit.h"
#include "ships/Ship.h"
#include "weapons/Weapon.h"

namespace {

// Each group of fights keeps the throttle and seed it was tuned with.
struct Group {
    duelkit::Throttle throttle;
    // Passed to duel.start during set-up, before the ships are placed. Another value may change
    // the course of a fight and with it the checks on its end.
    std::uint32_t seed;
};

constexpr Group MISSILE_SHIPS{{150, 10}, 20240611};
constexpr Group FIELD_SHIPS{{120, 8}, 77031};

// The ids also serve as indexes into content::SHIPS, both for the printed form and for the test
// names. The order matters, as first and second are passed to duel.place in that order.
struct Pairing {
    content::ShipId first;
    content::ShipId second;
    Group group;
};

// GoogleTest prints the parameter of a failing test with this. It has to stay in the namespace of
// Pairing to be found.
std::ostream&
operator<<(std::ostream& out, const Pairing& pairing)
{
    return out << content::SHIPS[pairing.first].className << " vs " << content::SHIPS[pairing.second].className;
}

constexpr int POOL_COUNT = 3;

// Pool 0 is primary, 1 is secondary and any other number is special. poolWeapon uses the same
// numbering, and the two must agree, because the size from here bounds the index used there.
int
poolSize(Ship& ship, int pool)
{
    return pool == 0 ? ship.primaryCount() : pool == 1 ? ship.secondaryCount() : ship.specialCount();
}

Weapon*
poolWeapon(Ship& ship, int pool, int i)
{
    return pool == 0 ? ship.primaryWeapon(i) : pool == 1 ? ship.secondaryWeapon(i) : ship.specialWeapon(i);
}

class RegistryDuelTest : public testing::TestWithParam<Pairing> {
protected:
    // A failed ASSERT inside a helper returns from that helper alone. The wrapper makes it end the
    // set-up too, so that no fight runs on a duel that did not start.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(duel.start(GetParam().group.seed)); }

    duelkit::RegistryDuel duel;
};

} // namespace

TEST_P(RegistryDuelTest, FoughtToADestroyedShip)
{
    ASSERT_NO_FATAL_FAILURE(duel.place(GetParam().first, GetParam().second));

    // Every pool of both ships has had a weapon in play at some point.
    std::array<std::array<bool, POOL_COUNT>, 2> poolUsed{};
    // The callback looks at the weapons while the fight runs, because a weapon may be idle again
    // by the end. A flag once set stays set. The result is the slot of the destroyed ship, or
    // negative if there is none.
    const int destroyed = duel.fight(GetParam().group.throttle, [&] {
        for (int slot = 0; slot < 2; ++slot) {
            for (int pool = 0; pool < POOL_COUNT; ++pool) {
                for (int i = 0; i < poolSize(duel.ship(slot), pool); ++i) {
                    poolUsed[slot][pool] = poolUsed[slot][pool] || poolWeapon(duel.ship(slot), pool, i)->isActive();
                }
            }
        }
    });

    // Has to stop the test, since the value is used as a slot number right below.
    ASSERT_GE(destroyed, 0) << "no result after " << duel.framesRun() << " frames; hit points "
                            << duel.ship(0).getHitPoints() << " and " << duel.ship(1).getHitPoints();
    Ship& loser = duel.ship(destroyed);
    Ship& winner = duel.ship(1 - destroyed);
    EXPECT_LE(loser.getHitPoints(), 0);
    EXPECT_FALSE(loser.isActive());
    EXPECT_TRUE(winner.isActive());
    // Both pilots landed hits before the end.
    EXPECT_LT(winner.getHitPoints(), winner.getMaxHitPoints());
    for (int slot = 0; slot < 2; ++slot) {
        for (int pool = 0; pool < POOL_COUNT; ++pool) {
            // A ship may have an empty pool, which could never be seen in use, so it is left out
            // of the check.
            if (poolSize(duel.ship(slot), pool) > 0) {
                EXPECT_TRUE(poolUsed[slot][pool]) << "slot " << slot << ", pool " << pool;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothWaysRound, RegistryDuelTest,
                         testing::Values(Pairing{content::VALKYRIE, content::HELIX, MISSILE_SHIPS},
                                         Pairing{content::HELIX, content::VALKYRIE, MISSILE_SHIPS},
                                         Pairing{content::SIEGE, content::HELIX, MISSILE_SHIPS},
                                         Pairing{content::HELIX, content::SIEGE, MISSILE_SHIPS},
                                         Pairing{content::VALKYRIE, content::SIEGE, MISSILE_SHIPS},
                                         Pairing{content::SIEGE, content::VALKYRIE, MISSILE_SHIPS},
                                         Pairing{content::ROGUE, content::HELIX, FIELD_SHIPS},
                                         Pairing{content::HELIX, content::ROGUE, FIELD_SHIPS},
                                         Pairing{content::TORCH, content::HELIX, FIELD_SHIPS},
                                         Pairing{content::HELIX, content::TORCH, FIELD_SHIPS},
                                         Pairing{content::ROGUE, content::TORCH, FIELD_SHIPS},
                                         Pairing{content::TORCH, content::ROGUE, FIELD_SHIPS}),
                         [](const testing::TestParamInfo<Pairing>& row) {
                             // Joins both class names around "Vs". Swapping the ships gives a
                             // different name, so both directions of a pairing can be listed side
                             // by side.
                             return std::string(content::SHIPS[row.param.first].className) + "Vs"
                                 + content::SHIPS[row.param.second].className;
                         });
