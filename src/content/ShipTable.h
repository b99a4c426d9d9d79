// The twelve ships as every part of the project knows them: identity, class and
// file names, what the menus show, and where their pictures sit in the menu files.
// The game, the data generator and the tests all read this one table; it holds no
// game classes, so each of them can include it.
#pragma once

#include <algorithm>
#include <array>

namespace content {

// Ship index: the number the menus hand to the match.
enum ShipId {
    BLADE = 0,
    HELIX = 1,
    HUNTER_KILLER = 2,
    NIGHTMARE = 3,
    ONSLAUGHT = 4,
    ROGUE = 5,
    SCIMITAR = 6,
    TEL_KEK = 7,
    TORCH = 8,
    VALKYRIE = 9,
    DISCHARGE = 10,
    SIEGE = 11,
    SHIP_COUNT = 12,
};

constexpr int MAX_RATING = 5;

struct ShipRow {
    ShipId id;
    // Class name; also the folder and file name of its animation file.
    const char* className;
    // The name the players see.
    const char* displayName;
    const char* animationFile;
    const char* primaryWeapon;
    const char* secondaryWeapon;
    const char* specialWeapon;
    // Speed rating from 0 to MAX_RATING. Power and defense are worked out from the
    // ship's numbers (ships/ShipRatings.h).
    int speed;
    // Plain ASCII, single spaces; wraps into at most eight lines of forty characters.
    const char* description;
    // Place of the ship's portrait (and grid icon) among the selection screen's
    // portraits, and of its picture among the staging screen's ship pictures.
    int portraitSlot;
    int stagingSlot;
};

inline constexpr std::array<ShipRow, SHIP_COUNT> SHIPS{{
    {BLADE, "Blade", "Blade", "Data/Ships/Blade/Blade.dat", "Tritonic Blades", "Shuriken", "Contract", 4,
     "Forged in the orbit yards of Kessa, the Blade lives for close quarters. It dashes in behind a storm of "
     "blades, hurls spinning stars, and folds into a hard shell.",
     0, 10},
    {HELIX, "Helix", "Helix", "Data/Ships/Helix/Helix.dat", "Accelerated Energy Bolter", "Glacial Blast",
     "Thermal Tracing", 4,
     "The Helix was built by courier pilots who refused to fly straight. Its bolter spits accelerated energy, the "
     "glacial blast freezes its target in place, and thermal tracing locks the nose onto the enemy while the pilot "
     "keeps steering freely. Nimble and slippery, it wins by never being where you aim.",
     2, 2},
    {HUNTER_KILLER, "HunterKiller", "Hunter Killer", "Data/Ships/HunterKiller/HunterKiller.dat", "Death Grasp",
     "Vampiric Leeches", "Spiked Barb", 3,
     "Grown rather than built, the Hunter Killer is a living hull that slowly mends all of its own wounds. Its "
     "death grasp tears at anything close, its vampiric leeches latch on and carry stolen life back home, and a "
     "chain of spiked barbs drags its prey into reach. Nothing it catches is ever let go.",
     3, 4},
    {NIGHTMARE, "Nightmare", "Nightmare", "Data/Ships/Nightmare/Nightmare.dat", "Phantom Projection",
     "Chaos Missiles", "Phase Shield", 4,
     "No one has seen the yard that made the Nightmare. It throws phantom projections, looses a spread of chaos "
     "missiles that wander the void, and its phase shield lets every shot pass through it. Pilots who faced it "
     "swear it was never there at all.",
     4, 7},
    {ONSLAUGHT, "Onslaught", "Onslaught", "Data/Ships/Onslaught/Onslaught.dat", "Devastation Missiles", "Tracker",
     "Deviate Missiles", 1,
     "The Onslaught is a fortress with engines. It moves slowly, but each volley of devastation missiles can end a "
     "duel, a tracker round calls them home, and deviate missiles throw every warhead astray.",
     5, 3},
    {ROGUE, "Rogue", "Rogue", "Data/Ships/Rogue/Rogue.dat", "Heavy Bolter", "Orbital Turret", "Activate War System",
     3,
     "Pirates bolted guns onto the Rogue until it could barely turn. Its heavy bolter sprays the void, orbital "
     "turrets guard its back, and the war system does the rest.",
     6, 11},
    {SCIMITAR, "Scimitar", "Scimitar", "Data/Ships/Scimitar/Scimitar.dat", "Serrated Tritonic Blades",
     "Slug Shotgun", "Thruster Overthrow", 3,
     "Sister ship of the Blade, the Scimitar trades finesse for force. It dashes in trailing serrated blades, fires "
     "a wide slug shotgun, and flips about to spray its wake.",
     7, 8},
    {TEL_KEK, "TelKek", "Tel'Kek", "Data/Ships/TelKek/TelKek.dat", "Basic Pulse Beam", "Pulse Shield",
     "Short-range Teleporter", 4,
     "The Tel'Kek is a tiny scout made by a hive that never speaks aloud. It fires a basic pulse beam straight from "
     "its nose, raises a pulse shield that turns aside every blow for a moment, and its short-range teleporter "
     "blinks it across the sector before an enemy can even take aim at it.",
     9, 1},
    {TORCH, "Torch", "Torch", "Data/Ships/Torch/Torch.dat", "Hell Flare", "Fire Halo", "Screaming Phoenix", 5,
     "The fastest ship in the fleet. Torch sears foes in hell flare, rings itself in fire and leaps as a phoenix.",
     10, 5},
    {VALKYRIE, "Valkyrie", "Valkyrie", "Data/Ships/Valkyrie/Valkyrie.dat", "Dual Bolter", "Proximity Missiles",
     "Compact Mine", 4,
     "The Valkyrie is the standard fighter of the border patrols. Dual bolters hammer straight ahead, proximity "
     "missiles hunt in pairs, and its compact mines punish all pursuers.",
     11, 0},
    {DISCHARGE, "Discharge", "Discharge", "Data/Ships/Discharge/Discharge.dat", "Omega Laser", "Charge Spheres",
     "Power Conduit", 2,
     "The Discharge is a flying reactor. Holding fire charges the omega laser until it tears across the screen, "
     "charge spheres drift behind to guard its retreat, and the power conduit opens its hull to unleash a swarm of "
     "seeking blades.",
     1, 9},
    {SIEGE, "Siege", "Siege", "Data/Ships/Siege/Siege.dat", "Stampede Missile Barrage", "Tetra Mines",
     "Annihilator Beam", 1,
     "The Siege was never meant to dogfight; it was built to level cities. A stampede missile barrage rains fire "
     "for as long as the tubes allow, tetra mines split four ways when an enemy comes close, and the annihilator "
     "beam throws the whole ship backwards when it fires.",
     8, 6},
}};

constexpr bool isShipIndex(int index)
{
    return index >= 0 && index < SHIP_COUNT;
}

// The row of a ship index; indexes outside the table are clamped into it.
constexpr const ShipRow& ship(int index)
{
    return SHIPS[static_cast<std::size_t>(std::clamp(index, 0, SHIP_COUNT - 1))];
}

// The ship whose portrait (or staging picture) fills a slot.
constexpr ShipId shipInPortraitSlot(int slot)
{
    for (const ShipRow& row : SHIPS) {
        if (row.portraitSlot == slot) {
            return row.id;
        }
    }
    return SHIP_COUNT;
}
constexpr ShipId shipInStagingSlot(int slot)
{
    for (const ShipRow& row : SHIPS) {
        if (row.stagingSlot == slot) {
            return row.id;
        }
    }
    return SHIP_COUNT;
}

namespace detail {
constexpr bool shipRowsInIdOrderWithEverySlotOnce()
{
    for (int i = 0; i < SHIP_COUNT; ++i) {
        if (SHIPS[static_cast<std::size_t>(i)].id != i || shipInPortraitSlot(i) == SHIP_COUNT
            || shipInStagingSlot(i) == SHIP_COUNT) {
            return false;
        }
    }
    return true;
}
} // namespace detail
static_assert(detail::shipRowsInIdOrderWithEverySlotOnce(),
              "every ship has one row, in id order, and one portrait and staging slot");

} // namespace content
