// The six sectors as every part of the project knows them: identity, the files a
// fight in them reads, and what the menus show. Shared by the game, the data
// generator and the tests; it holds no game classes.
#pragma once

#include <algorithm>
#include <array>

namespace content {

// Level index: the number the menus hand to the match.
enum SectorId {
    GAEA_ASTEROID_BELT = 0,
    CALTAR_DIMENSIONAL_RIFT = 1,
    JUNKYARD = 2,
    LOREN_GALAXY = 3,
    NORTHERN_EDGE = 4,
    SECTOR_X1_AV8 = 5,
    SECTOR_COUNT = 6,
};

struct SectorRow {
    SectorId id;
    const char* name;
    const char* backgroundFile;
    // Null for a sector without a hazard.
    const char* hazardFile;
    const char* musicFile;
    // The hazard's name on the level selection screen.
    const char* hazard;
    // Both wrap into at most twelve lines of forty characters.
    const char* description;
    const char* hazardDescription;
};

inline constexpr std::array<SectorRow, SECTOR_COUNT> SECTORS{{
    {GAEA_ASTEROID_BELT, "Gaea Asteroid Belt", "Data/Backgrounds/Asteroid.jpg",
     "Data/Obstacles/AsteroidTrap/Asteroid.dat", "Data/Music/LoveLikeWinter.ogg", "Asteroids",
     "Gaea was a lush world until its satellite shattered. The fragments became a sluggish, tumbling asteroid "
     "belt where salvagers and duelists gather. Instruments are worthless; pilots learn to watch the asteroids as "
     "well as the enemy.",
     "Asteroids tumble through the belt at random. One direct hit from them hurts any hull badly."},
    {CALTAR_DIMENSIONAL_RIFT, "Caltar Dimensional Rift", "Data/Backgrounds/DimensionalRift.jpg",
     "Data/Obstacles/WormholeTrap/Wormhole.dat", "Data/Music/DimensionalRift.ogg", "Wormholes",
     "At Caltar, the fabric of space was torn by an ancient experiment and never healed. Light bends, clocks drift "
     "and the stars are not where the charts say. Duels are fought here by pilots who trust their eyes over any "
     "instrument.",
     "Wormholes open and close without warning. Any ship that touches a fully open one is swallowed and thrown out "
     "again somewhere else in the sector."},
    {JUNKYARD, "Junkyard 001G34", "Data/Backgrounds/Junkyard.jpg", "Data/Obstacles/MineTrap/Mine.dat",
     "Data/Music/Junkyard.ogg", "Mine Towers",
     "Junkyard 001G34 is where the old fleets dumped what they could not use. Two old mine towers still stand "
     "guard over the wreckage, launching their slow mines at anything that moves. Scavengers claim the towers have "
     "no crew, yet they still answer every intruder.",
     "Two towers launch slow drifting mines in pairs, one pair every few seconds. Each mine detonates on contact "
     "and is sent out again."},
    {LOREN_GALAXY, "Loren Galaxy", "Data/Backgrounds/Nebula.jpg", nullptr, "Data/Music/Nebula.ogg",
     "No Threat Detected",
     "The Loren Galaxy is a quiet cloud of gas and dust with no rocks, no rifts and no towers. Nothing stands "
     "between the two duelists.",
     "Scans show no threat in this sector. Only the other pilot can hurt you."},
    {NORTHERN_EDGE, "Northern Edge", "Data/Backgrounds/NorthernEdge.jpg", "Data/Obstacles/CometTrap/Comet.dat",
     "Data/Music/NorthernEdge.ogg", "Comets",
     "The Northern Edge is the final charted sector before the endless dark. Ice and fire meet here, where comets "
     "plunge down from the deep cold and blaze across the sky at a terrible speed. The old survey stations were "
     "abandoned years ago, and the only visitors these days are pilots who settle scores far from any patrol. "
     "Whoever fights here listens for a comet.",
     "Comets streak across the sector at great speed from any edge. A strike from one deals heavy damage to a "
     "hull."},
    {SECTOR_X1_AV8, "Sector X1-AV8", "Data/Backgrounds/SectorX1AV8.jpg",
     "Data/Obstacles/LaserArrayTrap/LaserArray.dat", "Data/Music/SectorX1AV8.ogg", "Laser Array",
     "Sector X1-AV8 was a weapons range of the old navy, sealed off when its automated defenses refused to shut "
     "down. A single laser array still patrols the sector, sweeping beams across the whole field from one edge to "
     "the other. Its makers are long gone and nobody remembers the codes. Duelists come here for the thrill, "
     "knowing that the array hunts both of them with the same cold patience forever.",
     "A roaming emitter projects two beams across the sector. If it catches a ship it latches on, and every time "
     "the other ship crosses a beam it is zapped for damage."},
}};

constexpr bool isSectorIndex(int index)
{
    return index >= 0 && index < SECTOR_COUNT;
}

// The row of a level index; indexes outside the table are clamped into it.
constexpr const SectorRow& sector(int index)
{
    return SECTORS[static_cast<std::size_t>(std::clamp(index, 0, SECTOR_COUNT - 1))];
}

namespace detail {
constexpr bool sectorRowsInIdOrder()
{
    for (int i = 0; i < SECTOR_COUNT; ++i) {
        if (SECTORS[static_cast<std::size_t>(i)].id != i) {
            return false;
        }
    }
    return true;
}
} // namespace detail
static_assert(detail::sectorRowsInIdOrder(), "every sector has one row, in id order");

} // namespace content
