// The Power and Defense ratings worked out from each ship's numbers.
#include "ships/ShipRatings.h"

#include <gtest/gtest.h>

#include <memory>

#include "match/ShipFactory.h"
#include "ships/Ship.h"

namespace {

struct RatingCase {
    content::ShipId ship;
    // Worked by hand from the weapon rows and the ships' cooldowns.
    double damagePerSecond;
    double effectiveHitPoints;
    int power;
    int defense;
};

} // namespace

TEST(ShipRatings, EveryShipsRatingsFollowFromItsNumbers)
{
    const RatingCase cases[] = {
        // 16 blades (4 land) x 10 per 1 s + 5 per 0.2 s; 1% and 4 s in 10 s invulnerable.
        {content::BLADE, 65.0, 1010.101 / 0.6, 2, 4},
        {content::HELIX, 52.5, 1020.408, 2, 1},
        {content::HUNTER_KILLER, 145.0, 1052.632, 3, 1},
        // 17 per 0.25 s + 6 missiles (4 land) x 2 per 0.125 s; 15% and 4 s in 10 s.
        {content::NIGHTMARE, 132.0, 1176.471 / 0.6, 3, 5},
        // Exactly two points' worth of damage stays at two.
        {content::ONSLAUGHT, 100.0, 1428.571, 2, 3},
        // Five streams (4 land) per 50 ms + ten bolts x 5 per 0.8 s.
        {content::ROGUE, 142.5, 1333.333, 3, 2},
        {content::SCIMITAR, 120.0, 1030.928, 3, 1},
        // 60 segments (4 land) x 5 per 1 s; 400 ms in 1.5 s invulnerable.
        {content::TEL_KEK, 20.0, 1010.101 / (1.0 - 400.0 / 1500.0), 1, 2},
        {content::TORCH, 245.0, 1010.101, 5, 1},
        {content::VALKYRIE, 196.667, 1020.408, 4, 1},
        {content::DISCHARGE, 126.6, 1052.632, 3, 1},
        // 15 volleys of 4 x 1 per 2.75 s + 60 per 2 s + 250 per 8 s.
        {content::SIEGE, 60.0 / 2.75 + 30.0 + 31.25, 1052.632, 2, 1},
    };
    ASSERT_EQ(std::size(cases), static_cast<std::size_t>(content::SHIP_COUNT));
    for (const RatingCase& c : cases) {
        SCOPED_TRACE(content::ship(c.ship).displayName);
        const ship_ratings::ShipNumbers& numbers = ship_ratings::numbers(c.ship);
        EXPECT_NEAR(ship_ratings::damagePerSecond(numbers), c.damagePerSecond, 0.01);
        EXPECT_NEAR(ship_ratings::effectiveHitPoints(numbers), c.effectiveHitPoints, 0.01);
        EXPECT_EQ(ship_ratings::power(c.ship), c.power);
        EXPECT_EQ(ship_ratings::defense(c.ship), c.defense);
        EXPECT_EQ(ship_ratings::speed(c.ship), content::ship(c.ship).speed);
    }
}

TEST(ShipRatings, HitPointsAndDefenseAreThoseOfTheBuiltShips)
{
    for (int index = 0; index < content::SHIP_COUNT; ++index) {
        SCOPED_TRACE(content::ship(index).displayName);
        const std::unique_ptr<Ship> ship = ShipFactory::build(index);
        ASSERT_NE(ship, nullptr);
        EXPECT_EQ(ship_ratings::numbers(index).hitPoints, ship->getMaxHitPoints());
        EXPECT_EQ(ship_ratings::numbers(index).defensePercent, ship->getDefense());
    }
}

TEST(ShipRatings, RatingsStayBetweenNothingAndTheTop)
{
    using ship_ratings::WeaponFire;
    const ship_ratings::ShipNumbers harmless{content::HELIX, 1000, 0, {}, {}, {}, 0, 0};
    EXPECT_EQ(ship_ratings::powerOf(harmless), 0);
    EXPECT_EQ(ship_ratings::defenseOf(harmless), 0);

    // Far past the top on both counts, and a shield that never drops.
    const ship_ratings::ShipNumbers overwhelming{
        content::HELIX, 1000, 90, WeaponFire{500, 10, 1, 50}, {}, {}, 5000, 5000};
    EXPECT_EQ(ship_ratings::powerOf(overwhelming), content::MAX_RATING);
    EXPECT_EQ(ship_ratings::defenseOf(overwhelming), content::MAX_RATING);
}
