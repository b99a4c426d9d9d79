// The Power and Defense ratings the selection screen shows, worked out from the rows
// of the tables: the weapon rows give the damage of a shot, the ship's row how often
// each weapon may launch, its hit points and defense; this file how many shots a
// launch makes. Only tables are read, so the screen builds no ship to show them.
//
//   power   = ceil(damage per second / DPS_PER_POWER_POINT), at most MAX_RATING
//             damage per second = sum over the three weapons of
//                 damage per shot x min(shots fired together, MAX_SHOTS_LANDING) x salvos per launch
//                 / cooldown in seconds
//   defense = ceil((effective hit points - hit points) / EXTRA_HIT_POINTS_PER_DEFENSE_POINT), at most MAX_RATING
//             effective hit points = hit points x 100 / (100 - defense percent)
//                                    / (1 - share of the time the ship can be invulnerable)
//
// The speed rating is the content table's own.
#pragma once

#include <cstddef>

#include "content/ShipTable.h"
#include "ships/ShipStatsTable.h"
#include "weapons/ChainTable.h"
#include "weapons/FieldTable.h"
#include "weapons/MissileTable.h"
#include "weapons/StraightShotTable.h"

namespace ship_ratings {

// A fan, a beam or a spray cannot put more than this many of the shots it fires at
// once into one ship.
constexpr int MAX_SHOTS_LANDING = 4;
constexpr double DPS_PER_POWER_POINT = 50.0;
constexpr double EXTRA_HIT_POINTS_PER_DEFENSE_POINT = 200.0;
constexpr double MS_PER_S = 1000.0;
constexpr double FULL_PERCENT = 100.0;

// One of a ship's weapons as the power rating sees it.
struct WeaponFire {
    int damagePerShot = 0;
    // Shots one salvo puts out side by side.
    int shotsTogether = 0;
    // Salvos one launch fires one after another (a barrage, a turret's bolts).
    int salvosPerLaunch = 0;
    // 0: the weapon deals no damage of its own.
    float cooldownMs = 0.0f;
};

struct ShipNumbers {
    content::ShipId id;
    int hitPoints;
    int defensePercent;
    WeaponFire primary;
    WeaponFire secondary;
    WeaponFire special;
    // The longest invulnerability one of its weapons grants, and that weapon's cooldown.
    float invulnerableMs;
    float invulnerableEveryMs;
};

// One of a ship's weapons as its row of the ship table launches it: the weapon's row,
// the shots of one salvo and the salvos of one launch. Its cooldown is its pool's in
// the ship's row unless cooldownMs names another (a beam that recharges).
struct Launch {
    const WeaponStats* weapon = nullptr;
    int shotsTogether = 0;
    int salvosPerLaunch = 1;
    float cooldownMs = 0.0f;
};

constexpr Launch NO_DAMAGE{};

constexpr Launch fire(const WeaponStats& row, int shotsTogether, int salvosPerLaunch = 1, float cooldownMs = 0.0f)
{
    return Launch{&row, shotsTogether, salvosPerLaunch, cooldownMs};
}

constexpr WeaponFire fired(const Launch& launch, float poolCooldownMs)
{
    if (launch.weapon == nullptr) {
        return WeaponFire{};
    }
    return WeaponFire{launch.weapon->damage, launch.shotsTogether, launch.salvosPerLaunch,
                      launch.cooldownMs > 0.0f ? launch.cooldownMs : poolCooldownMs};
}

// A ship's numbers from its row of the ship table and its weapons' launches;
// invulnerableMs is how long its special keeps it invulnerable, once per cooldown.
constexpr ShipNumbers numbersOf(content::ShipId id, const Launch& primary, const Launch& secondary,
                                const Launch& special, float invulnerableMs = 0.0f)
{
    const ShipStats& row = ship_stats::row(id);
    return ShipNumbers{id,
                       row.maxHitPoints,
                       row.defense,
                       fired(primary, row.primaryCooldownMs),
                       fired(secondary, row.secondaryCooldownMs),
                       fired(special, row.specialCooldownMs),
                       invulnerableMs,
                       invulnerableMs > 0.0f ? row.specialCooldownMs : 0.0f};
}

// The even frames of a turret's one run of frames fire a bolt each.
constexpr int turretBoltsPerLaunch()
{
    return (frames::rogue::TURRET.last - frames::rogue::TURRET.first + 1) / 2;
}

// Each ship's shot counts; hit points, defense and cooldowns are its row's.
inline constexpr ShipNumbers SHIP_NUMBERS[content::SHIP_COUNT] = {
    // Tritonic Blades: 16 blades per dash; Contract: 4 s invulnerable.
    numbersOf(content::BLADE, fire(fields::DASH_AND_RAM, 16), fire(missiles::NINJASTAR, 1), NO_DAMAGE, 4000),
    // Twin bolts; the ice blast; Thermal Tracing deals nothing.
    numbersOf(content::HELIX, fire(straight_shots::LASER_BOLT, 2), fire(straight_shots::ICE_BEAM, 1), NO_DAMAGE),
    // Three leeches a launch; only the chain's head hurts.
    numbersOf(content::HUNTER_KILLER, fire(fields::DEATH_GRASP, 1), fire(chains::DRAIN_LEECH, 3),
              fire(chains::SPIKED_BARB_HEAD, 1)),
    // Six chaos missiles a launch; Phase Shield: 4 s invulnerable.
    numbersOf(content::NIGHTMARE, fire(straight_shots::PHANTOM_PROJECTION, 1), fire(missiles::CHAOS_MISSILE, 6),
              NO_DAMAGE, 4000),
    // Six missiles a volley; the tracker and Deviate Missiles deal nothing.
    numbersOf(content::ONSLAUGHT, fire(missiles::DEVASTATION_MISSILE, 6), NO_DAMAGE, NO_DAMAGE),
    // The war form's five vulcan streams; each turret fires its bolts.
    numbersOf(content::ROGUE, fire(straight_shots::VULCAN_GUN, 5),
              fire(straight_shots::BOLT, 1, turretBoltsPerLaunch()), NO_DAMAGE),
    // 16 dash blades; a fan of 15 slugs; 9 blades when it flips over.
    numbersOf(content::SCIMITAR, fire(fields::DASH_AND_RAM, 16), fire(straight_shots::BOLT_SHOTGUN, 15),
              fire(fields::DASH_AND_RAM, 9)),
    // Pulse beam of 60 segments; Pulse Shield: 400 ms invulnerable.
    numbersOf(content::TEL_KEK, fire(fields::LASER, 60), NO_DAMAGE, NO_DAMAGE, 400),
    // One flame a launch; the ring; 85 phoenix sparks.
    numbersOf(content::TORCH, fire(straight_shots::FLAMETHROWER, 1), fire(fields::FLAME_RING, 1),
              fire(fields::SCREAMING_PHOENIX, 85)),
    // Twin guns, twin missiles, one mine.
    numbersOf(content::VALKYRIE, fire(straight_shots::MACHINE_GUN, 2), fire(missiles::STINGER_MISSILE, 2),
              fire(missiles::MINE, 1)),
    // A beam of 60 segments once it recharges (2.5 s; its pool has no cooldown); four
    // spheres a drop; the conduit sends about 25 blades in its 5 s open (one per 200 ms
    // at 400 px apart).
    numbersOf(content::DISCHARGE, fire(fields::CHARGE_LASER, 60, 1, ship_stats::DISCHARGE_BEAM_COOLDOWN_MS), fire(missiles::ENERGY_BALL, 4),
              fire(straight_shots::SEEK_BLADE, 1, 25)),
    // A barrage of 15 volleys of 4 (750 ms, one per 50 ms); the large mine; the beam.
    numbersOf(content::SIEGE, fire(missiles::SIEGE_MISSILE, 4, 15), fire(missiles::SPLIT_MINE_LARGE, 1),
              fire(straight_shots::ANNIHILATOR_BEAM, 1)),
};

constexpr double damagePerSecond(const WeaponFire& weapon)
{
    if (weapon.cooldownMs <= 0.0f) {
        return 0.0;
    }
    const int landing = weapon.shotsTogether < MAX_SHOTS_LANDING ? weapon.shotsTogether : MAX_SHOTS_LANDING;
    return static_cast<double>(weapon.damagePerShot * landing * weapon.salvosPerLaunch) * MS_PER_S
           / static_cast<double>(weapon.cooldownMs);
}

constexpr double damagePerSecond(const ShipNumbers& ship)
{
    return damagePerSecond(ship.primary) + damagePerSecond(ship.secondary) + damagePerSecond(ship.special);
}

constexpr double effectiveHitPoints(const ShipNumbers& ship)
{
    double points = static_cast<double>(ship.hitPoints) * FULL_PERCENT / (FULL_PERCENT - ship.defensePercent);
    if (ship.invulnerableEveryMs > 0.0f && ship.invulnerableMs < ship.invulnerableEveryMs) {
        points /= 1.0 - static_cast<double>(ship.invulnerableMs) / static_cast<double>(ship.invulnerableEveryMs);
    }
    return points;
}

// The points of step needed to cover value (a hair's tolerance for rounding), 0 to MAX_RATING.
constexpr int pointsCovering(double value, double step)
{
    constexpr double TOLERANCE = 1e-6;
    int points = 0;
    while (points < content::MAX_RATING && value > points * step + TOLERANCE) {
        ++points;
    }
    return points;
}

constexpr int powerOf(const ShipNumbers& ship)
{
    return pointsCovering(damagePerSecond(ship), DPS_PER_POWER_POINT);
}

constexpr int defenseOf(const ShipNumbers& ship)
{
    return pointsCovering(effectiveHitPoints(ship) - ship.hitPoints, EXTRA_HIT_POINTS_PER_DEFENSE_POINT);
}

// The numbers of a ship index; indexes outside the table are clamped into it.
constexpr const ShipNumbers& numbers(int shipIndex)
{
    return SHIP_NUMBERS[static_cast<std::size_t>(content::ship(shipIndex).id)];
}

constexpr int power(int shipIndex)
{
    return powerOf(numbers(shipIndex));
}
constexpr int defense(int shipIndex)
{
    return defenseOf(numbers(shipIndex));
}
constexpr int speed(int shipIndex)
{
    return content::ship(shipIndex).speed;
}

namespace detail {
constexpr bool rowsInIdOrder()
{
    for (int i = 0; i < content::SHIP_COUNT; ++i) {
        if (SHIP_NUMBERS[static_cast<std::size_t>(i)].id != i) {
            return false;
        }
    }
    return true;
}
} // namespace detail
static_assert(detail::rowsInIdOrder(), "one row of numbers per ship, in id order");

} // namespace ship_ratings
