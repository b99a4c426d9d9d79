// Whole matches on the game's own generated data, one pilot pressing keys while the
// other ship sits still, each played to a destroyed ship and the closing time.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/ShipTable.h"
#include "match/DuelKit.h"
#include "ships/Ship.h"

namespace {

using duelkit::Flight;
using duelkit::Intent;
using duelkit::Pace;
using duelkit::Sight;

constexpr int FULL_HEALTH = 1000;
// The result shows this long after the frame that named the winner.
constexpr float CLOSING_TIME_MS = 4000.0f;
const char* const WIN_TEXT[] = {"Player 1 wins!", "Player 2 wins!"};

// Each group of fights keeps the clock and seed it was tuned with.
// Nightmare and Onslaught: about a minute of play at most.
constexpr Pace MISSILE_PACE{16.0f, 4000, 7};
// HunterKiller and Discharge: about a minute and a half.
constexpr Pace CHAIN_PACE{16.0f, 6000, 11};
// TelKek, Blade and Scimitar: three minutes.
constexpr Pace HUNT_PACE{10.0f, 18000, 11};

// Faces across the screen, then holds every trigger.
Flight
faceAcross()
{
    return Flight();
}

// As faceAcross, but taps the special once, right after aiming, instead of holding it
// (the Nightmare holds its Phase Shield).
Flight
faceAcrossTappingSpecial()
{
    Flight flight;
    flight.tapSpecial = true;
    return flight;
}

// As faceAcross, but lets the primary go for a frame this often, so that the
// Discharge's charged beam is also fired on release.
Flight
faceAcrossPulsingPrimary(int frames)
{
    Flight flight;
    flight.pulsePrimaryFrames = frames;
    return flight;
}

// Dashers close in and dash through the opponent: the blades lie 70 to 217 px behind
// where the dash ends, 192 px ahead, so a dash from up to about 110 px lays them over it.
constexpr float DASH_REACH_PX = 110.0f;

Intent
bladeTactics(const Sight& sight)
{
    Intent intent;
    intent.thrust = sight.distancePx > DASH_REACH_PX && std::abs(sight.turnDeg) < 20.0f;
    intent.primary = sight.aimed && sight.distancePx <= DASH_REACH_PX;
    intent.secondary = sight.aimed;
    // Contract whenever it is ready.
    intent.special = true;
    return intent;
}

Intent
scimitarTactics(const Sight& sight)
{
    Intent intent;
    intent.thrust = sight.distancePx > DASH_REACH_PX && std::abs(sight.turnDeg) < 20.0f;
    intent.primary = sight.aimed && sight.distancePx <= DASH_REACH_PX;
    // The slugs fly 350 px.
    intent.secondary = sight.aimed && sight.distancePx < 300.0f;
    // Turns about when the opponent is behind it.
    intent.special = std::abs(sight.turnDeg) > 150.0f;
    return intent;
}

Intent
telKekTactics(const Sight& sight)
{
    Intent intent;
    intent.thrust = sight.distancePx > 450.0f && std::abs(sight.turnDeg) < 20.0f;
    intent.primary = sight.aimed;
    intent.secondary = true;
    // Teleports away when the opponent is close.
    intent.special = sight.distancePx < 80.0f;
    return intent;
}

Intent
helixTactics(const Sight& sight)
{
    Intent intent;
    intent.primary = sight.aimed;
    intent.secondary = sight.aimed;
    // Thermal Tracing whenever it is ready.
    intent.special = true;
    return intent;
}

// Hunts the opponent down with the ship's own tactics and turn rate.
Flight
hunting(content::ShipId ship)
{
    Flight flight;
    switch (ship) {
    case content::BLADE:
        flight.tactics = bladeTactics;
        flight.turnRateDegPer20Ms = 5.0f;
        break;
    case content::SCIMITAR:
        flight.tactics = scimitarTactics;
        flight.turnRateDegPer20Ms = 5.0f;
        break;
    case content::TEL_KEK:
        flight.tactics = telKekTactics;
        flight.turnRateDegPer20Ms = 6.0f;
        break;
    default:
        flight.tactics = helixTactics;
        flight.turnRateDegPer20Ms = 7.0f;
        break;
    }
    return flight;
}

struct DuelCase {
    const char* name;
    content::ShipId ship1;
    content::ShipId ship2;
    // Slot of the ship that flies; the other sits still.
    int attacker;
    Pace pace;
    Flight flight;
};

class MatchDuelTest : public testing::TestWithParam<DuelCase> {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(duel.start(GetParam().pace)); }

    duelkit::MatchDuel duel;
};

} // namespace

TEST_P(MatchDuelTest, TheAttackerDestroysItsOpponentAndTheResultShowsForTheClosingTime)
{
    const DuelCase& row = GetParam();
    const int victim = 1 - row.attacker;

    ASSERT_TRUE(duel.setup(row.ship1, row.ship2));
    Match& match = duel.getMatch();
    Ship* attacker = match.getShip(row.attacker);
    Ship* opponent = match.getShip(victim);
    ASSERT_NE(attacker, nullptr);
    ASSERT_NE(opponent, nullptr);
    ASSERT_GT(match.getShipFrames(0).getFrameCount(), 0);
    ASSERT_GT(match.getShipFrames(1).getFrameCount(), 0);

    EXPECT_EQ(duel.fight(row.attacker, row.flight), victim);
    EXPECT_EQ(match.getResultText(), WIN_TEXT[row.attacker]);
    ASSERT_GT(duel.getDecidedAt(), 0);
    EXPECT_EQ(duel.framesRun() - duel.getDecidedAt(), std::lround(CLOSING_TIME_MS / row.pace.frameMs));
    // A wreck may heal a little while it dies (Hunter Killer does); it is gone all the same.
    EXPECT_TRUE(opponent->isDying());
    EXPECT_FALSE(opponent->isActive());
    EXPECT_EQ(attacker->getHitPoints(), FULL_HEALTH);
    EXPECT_TRUE(attacker->isActive());

    // Every file the two ships read was found; only busy sound channels may be noted.
    for (const std::string& message : duel.getScratch().logMessages()) {
        EXPECT_EQ(message.rfind("Failed to play sound: ", 0), 0u) << message;
    }
}

namespace {

// A case prints as its name, so test listings and reports read the same in every build.
void
PrintTo(const DuelCase& tested, std::ostream* out)
{
    *out << tested.name;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(
    Fights, MatchDuelTest,
    testing::Values(
        DuelCase{"NightmareBeatsHelixFromTheRight", content::NIGHTMARE, content::HELIX, 0, MISSILE_PACE, faceAcross()},
        DuelCase{"NightmareBeatsHelixFromTheLeft", content::HELIX, content::NIGHTMARE, 1, MISSILE_PACE, faceAcross()},
        DuelCase{"OnslaughtBeatsHelixFromTheRight", content::ONSLAUGHT, content::HELIX, 0, MISSILE_PACE,
                 faceAcrossTappingSpecial()},
        DuelCase{"OnslaughtBeatsHelixFromTheLeft", content::HELIX, content::ONSLAUGHT, 1, MISSILE_PACE,
                 faceAcrossTappingSpecial()},
        DuelCase{"NightmareBeatsOnslaughtFromTheRight", content::NIGHTMARE, content::ONSLAUGHT, 0, MISSILE_PACE,
                 faceAcross()},
        DuelCase{"NightmareBeatsOnslaughtFromTheLeft", content::ONSLAUGHT, content::NIGHTMARE, 1, MISSILE_PACE,
                 faceAcross()},
        DuelCase{"OnslaughtBeatsNightmareFromTheRight", content::ONSLAUGHT, content::NIGHTMARE, 0, MISSILE_PACE,
                 faceAcrossTappingSpecial()},
        DuelCase{"OnslaughtBeatsNightmareFromTheLeft", content::NIGHTMARE, content::ONSLAUGHT, 1, MISSILE_PACE,
                 faceAcrossTappingSpecial()},
        DuelCase{"HunterKillerBeatsHelixFromTheRight", content::HUNTER_KILLER, content::HELIX, 0, CHAIN_PACE,
                 faceAcross()},
        DuelCase{"HunterKillerBeatsHelixFromTheLeft", content::HELIX, content::HUNTER_KILLER, 1, CHAIN_PACE,
                 faceAcross()},
        DuelCase{"DischargeBeatsHelixFromTheRight", content::DISCHARGE, content::HELIX, 0, CHAIN_PACE, faceAcross()},
        DuelCase{"DischargeBeatsHelixFromTheLeft", content::HELIX, content::DISCHARGE, 1, CHAIN_PACE,
                 faceAcrossPulsingPrimary(40)},
        DuelCase{"HelixBeatsHunterKillerFromTheRight", content::HELIX, content::HUNTER_KILLER, 0, CHAIN_PACE,
                 faceAcross()},
        DuelCase{"HelixBeatsDischargeFromTheLeft", content::DISCHARGE, content::HELIX, 1, CHAIN_PACE, faceAcross()},
        DuelCase{"TelKekBeatsHelix", content::TEL_KEK, content::HELIX, 0, HUNT_PACE, hunting(content::TEL_KEK)},
        DuelCase{"HelixBeatsTelKek", content::TEL_KEK, content::HELIX, 1, HUNT_PACE, hunting(content::HELIX)},
        DuelCase{"BladeBeatsHelix", content::HELIX, content::BLADE, 1, HUNT_PACE, hunting(content::BLADE)},
        DuelCase{"HelixBeatsBlade", content::HELIX, content::BLADE, 0, HUNT_PACE, hunting(content::HELIX)},
        DuelCase{"ScimitarBeatsHelix", content::SCIMITAR, content::HELIX, 0, HUNT_PACE, hunting(content::SCIMITAR)},
        DuelCase{"HelixBeatsScimitar", content::SCIMITAR, content::HELIX, 1, HUNT_PACE, hunting(content::HELIX)},
        DuelCase{"BladeBeatsScimitar", content::BLADE, content::SCIMITAR, 0, HUNT_PACE, hunting(content::BLADE)},
        DuelCase{"ScimitarBeatsBlade", content::BLADE, content::SCIMITAR, 1, HUNT_PACE, hunting(content::SCIMITAR)},
        DuelCase{"ScimitarBeatsTelKek", content::TEL_KEK, content::SCIMITAR, 1, HUNT_PACE,
                 hunting(content::SCIMITAR)},
        DuelCase{"TelKekBeatsScimitar", content::TEL_KEK, content::SCIMITAR, 0, HUNT_PACE, hunting(content::TEL_KEK)},
        DuelCase{"TelKekBeatsBlade", content::BLADE, content::TEL_KEK, 1, HUNT_PACE, hunting(content::TEL_KEK)},
        DuelCase{"BladeBeatsTelKek", content::BLADE, content::TEL_KEK, 0, HUNT_PACE, hunting(content::BLADE)}),
    [](const testing::TestParamInfo<DuelCase>& row) { return row.param.name; });
