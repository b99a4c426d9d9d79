// Every ship's numbers side by side, one row per ship in id order, so balance reads
// across: defense, thrust, top speed, turn rate, frames, cooldowns and death bursts.
// Each ship class is built from its row; the selection screen's ratings read the
// rows too (ships/ShipRatings.h). Frames are those of the ship's animation file.
#pragma once

#include <cstddef>

#include "content/ShipTable.h"
#include "content/frames/BladeFrames.h"
#include "content/frames/DischargeFrames.h"
#include "content/frames/HelixFrames.h"
#include "content/frames/HunterKillerFrames.h"
#include "content/frames/NightmareFrames.h"
#include "content/frames/OnslaughtFrames.h"
#include "content/frames/RogueFrames.h"
#include "content/frames/ScimitarFrames.h"
#include "content/frames/SiegeFrames.h"
#include "content/frames/TelKekFrames.h"
#include "content/frames/TorchFrames.h"
#include "content/frames/ValkyrieFrames.h"
#include "ships/ShipStats.h"

namespace ship_stats {

// Builds one compile-time row of handling, look, cooldown and death-burst numbers per ship and
// finds a row by ship id. Each chained call returns a changed copy, so the order of calls within a
// row is free, and what a row leaves out keeps its ShipStats default, such as the 1000 hit points
// that these rows all share. ROWS gathers the addresses and row() picks one by id. The ratings are
// computed from the same rows, so a new defense or cooldown here can also move the figures on the
// selection screen.
constexpr ShipStats BLADE = ShipStats()
    .defensePercent(1)
    .thrustPerS(250)
    .topSpeedPxPerS(500)
    .turnDegPer20Ms(5)
    .idle(frames::blade::IDLE)
    .thrusting(frames::blade::THRUST)
    .healthBar(frames::blade::HEALTH_FILL, frames::blade::HEALTH_BAR)
    .death(frames::blade::DEATH)
    .cooldownsMs(1000, 200, 10000)
    .bursts(DeathBurstRules().from(frames::blade::DEATH_BURST_A, frames::blade::DEATH_BURST_B).everyMs(50).spreadOfPx(35));

// Idle and thrust share one range, so holding thrust does not change the frames shown. With no
// bursts() call the rules keep a rangeCount of 0: there is no burst range to pick from.
constexpr ShipStats HELIX = ShipStats()
    .defensePercent(2)
    .thrustPerS(250)
    .topSpeedPxPerS(500)
    .turnDegPer20Ms(7)
    .idle(frames::helix::SHIP)
    .thrusting(frames::helix::SHIP)
    .healthBar(frames::helix::HEALTH_FILL, frames::helix::HEALTH_BAR)
    .death(frames::helix::DEATH)
    .cooldownsMs(50, 800, 10000);

// With a single burst range no random pick is needed. allDeathLong lets a burst come due every 100
// ms on any death frame, where the default stops after the first.
constexpr ShipStats HUNTER_KILLER = ShipStats()
    .defensePercent(5)
    .thrustPerS(100)
    .topSpeedPxPerS(400)
    .turnDegPer20Ms(5)
    .idle(frames::hunter_killer::IDLE)
    .thrusting(frames::hunter_killer::THRUST)
    .healthBar(frames::hunter_killer::HEALTH_FILL, frames::hunter_killer::HEALTH_BAR)
    .death(frames::hunter_killer::DEATH)
    .cooldownsMs(500, 500, 2000)
    .bursts(DeathBurstRules().from(frames::hunter_killer::DEATH_BURST).everyMs(100).allDeathLong());

// The special's cooldown also feeds the defense rating: 1000 x 100 / 85 is about 1176 effective
// hit points, and 4 s invulnerable in every 10 s divides that by 0.6, giving about 1961. The extra
// 961 takes 5 steps of 200, so a shorter cooldown here raises the rating.
constexpr ShipStats NIGHTMARE = ShipStats()
    .defensePercent(15)
    .thrustPerS(250)
    .topSpeedPxPerS(500)
    .turnDegPer20Ms(5)
    .idle(frames::nightmare::IDLE)
    .thrusting(frames::nightmare::THRUST)
    .healthBar(frames::nightmare::HEALTH_FILL, frames::nightmare::HEALTH_BAR)
    .death(frames::nightmare::DEATH)
    .cooldownsMs(250, 125, 10000);

// Defense alone earns this rating: 1000 x 100 / 70 is about 1429, and the extra 429 takes 3 steps
// of 200.
constexpr ShipStats ONSLAUGHT = ShipStats()
    .defensePercent(30)
    .thrustPerS(100)
    .topSpeedPxPerS(200)
    .turnDegPer20Ms(4)
    .idle(frames::onslaught::IDLE)
    .thrusting(frames::onslaught::THRUST)
    .healthBar(frames::onslaught::HEALTH_FILL, frames::onslaught::HEALTH_BAR)
    .death(frames::onslaught::DEATH)
    .cooldownsMs(800, 1000, 500)
    .bursts(DeathBurstRules().from(frames::onslaught::DEATH_BURST_A, frames::onslaught::DEATH_BURST_B, frames::onslaught::DEATH_BURST_C).everyMs(25).allDeathLong().spreadOfPx(35));

// The war form spreads its bursts wider (Rogue.cpp).
constexpr ShipStats ROGUE = ShipStats()
    .defensePercent(25)
    .thrustPerS(200)
    .topSpeedPxPerS(400)
    .turnDegPer20Ms(4)
    .idle(frames::rogue::IDLE)
    .thrusting(frames::rogue::THRUST)
    .healthBar(frames::rogue::HEALTH_FILL, frames::rogue::HEALTH_BAR)
    .death(frames::rogue::DEATH)
    .cooldownsMs(50, 800, 1000)
    .bursts(DeathBurstRules().from(frames::rogue::DEATH_BURST_A, frames::rogue::DEATH_BURST_B, frames::rogue::DEATH_BURST_C).everyMs(25).allDeathLong().spreadOfPx(35));

// The primary and special cooldowns weigh equally in the power rating: both fire the same weapon
// row, and their 16 and 9 blades are each counted as 4 landing.
constexpr ShipStats SCIMITAR = ShipStats()
    .defensePercent(3)
    .thrustPerS(250)
    .topSpeedPxPerS(400)
    .turnDegPer20Ms(5)
    .idle(frames::scimitar::IDLE)
    .thrusting(frames::scimitar::THRUST)
    .healthBar(frames::scimitar::HEALTH_FILL, frames::scimitar::HEALTH_BAR)
    .death(frames::scimitar::DEATH)
    .cooldownsMs(1000, 500, 1000)
    .bursts(DeathBurstRules().from(frames::scimitar::DEATH_BURST_A, frames::scimitar::DEATH_BURST_B).everyMs(50).spreadOfPx(35));

// 400 ms of shield in every 1500 ms lifts about 1010 effective hit points to about 1377, 2 defense
// points. The secondary's cooldown leaves the power rating alone, since that weapon is entered as
// dealing no damage.
constexpr ShipStats TEL_KEK = ShipStats()
    .defensePercent(1)
    .thrustPerS(300)
    .topSpeedPxPerS(500)
    .turnDegPer20Ms(6)
    .idle(frames::tel_kek::IDLE)
    .thrusting(frames::tel_kek::THRUST)
    .healthBar(frames::tel_kek::HEALTH_FILL, frames::tel_kek::HEALTH_BAR)
    .death(frames::tel_kek::DEATH)
    .cooldownsMs(1000, 1500, 1500);

// The gate compares strictly, so a primary launch needs more than 25 ms on its timer; the power
// rating counts 1000 / 25 = 40 launches a second.
constexpr ShipStats TORCH = ShipStats()
    .defensePercent(1)
    .thrustPerS(400)
    .topSpeedPxPerS(800)
    .turnDegPer20Ms(6)
    .idle(frames::torch::IDLE)
    .thrusting(frames::torch::THRUST)
    .healthBar(frames::torch::HEALTH_FILL, frames::torch::HEALTH_BAR)
    .death(frames::torch::DEATH)
    .cooldownsMs(25, 1000, 3000);

// The first death frame is the idle frame: the ship looks whole while its bursts go off.
constexpr ShipStats VALKYRIE = ShipStats()
    .defensePercent(2)
    .thrustPerS(250)
    .topSpeedPxPerS(500)
    .turnDegPer20Ms(5)
    .idle(frames::valkyrie::IDLE)
    .thrusting(frames::valkyrie::THRUST)
    .healthBar(frames::valkyrie::HEALTH_FILL, frames::valkyrie::HEALTH_BAR)
    .death(frames::valkyrie::DEATH)
    .cooldownsMs(50, 500, 1500)
    .bursts(DeathBurstRules().from(frames::valkyrie::DEATH_BURST_A, frames::valkyrie::DEATH_BURST_B).everyMs(50));

// A cooldown of 0 opens the primary's gate as soon as its timer is above 0. The power rating would
// count such a weapon as no damage, so ShipRatings.h passes the beam's own cooldown instead.
constexpr ShipStats DISCHARGE = ShipStats()
    .defensePercent(5)
    .thrustPerS(100)
    .topSpeedPxPerS(300)
    .turnDegPer20Ms(4)
    .idle(frames::discharge::IDLE)
    .thrusting(frames::discharge::THRUST)
    .healthBar(frames::discharge::HEALTH_FILL, frames::discharge::HEALTH_BAR)
    .death(frames::discharge::DEATH)
    .cooldownsMs(0, 100, 10000);
// After its beam has fired, Discharge's primary waits this long (its pool's own
// cooldown stays 0 while a charge is held, so that the gate opens every frame).
constexpr float DISCHARGE_BEAM_COOLDOWN_MS = 2500.0f;

// Of the free explosions that come due every 25 ms, about one in three goes off, which thins out
// the bursts.
constexpr ShipStats SIEGE = ShipStats()
    .defensePercent(5)
    .thrustPerS(100)
    .topSpeedPxPerS(200)
    .turnDegPer20Ms(4)
    .idle(frames::siege::IDLE)
    .thrusting(frames::siege::THRUST)
    .healthBar(frames::siege::HEALTH_FILL, frames::siege::HEALTH_BAR)
    .death(frames::siege::DEATH)
    .cooldownsMs(2750, 2000, 8000)
    .bursts(DeathBurstRules().from(frames::siege::DEATH_BURST).everyMs(25).allDeathLong().oneChanceInEvery(3));

// The rows by ship id.
inline constexpr const ShipStats* ROWS[content::SHIP_COUNT] = {
    &BLADE, &HELIX, &HUNTER_KILLER, &NIGHTMARE, &ONSLAUGHT, &ROGUE,
    &SCIMITAR, &TEL_KEK, &TORCH, &VALKYRIE, &DISCHARGE, &SIEGE,
};

// The id must be one of the table's, and ROWS must stay in id order: the order check in
// ShipRatings.h compares the ids in SHIP_NUMBERS, not these pointers, so two rows swapped here
// would still compile.
constexpr const ShipStats& row(content::ShipId id)
{
    // The index is not clamped. In a constant expression, as in SHIP_NUMBERS, an id outside the
    // table stops the build; at run time the caller must keep it in range.
    return *ROWS[static_cast<std::size_t>(id)];
}

} // namespace ship_stats
