// The level table.
#include "match/LevelCatalog.h"

namespace {

// A constant table of sectors, read by index through a bounds-checked lookup, with a separate test
// of whether a row can be played. Row order is the level index, so moving a row changes which
// level a number means.
constexpr LevelCatalog::Entry LEVELS[LevelCatalog::LEVEL_COUNT] = {
    {"Gaea Asteroid Belt", "Data/Backgrounds/Asteroid.jpg", "Data/Obstacles/AsteroidTrap/Asteroid.dat",
     "Data/Music/LoveLikeWinter.ogg", nullptr},
    {"Caltar Dimensional Rift", "Data/Backgrounds/DimensionalRift.jpg", "Data/Obstacles/WormholeTrap/Wormhole.dat",
     "Data/Music/DimensionalRift.ogg", nullptr},
    {"Junkyard 001G34", "Data/Backgrounds/Junkyard.jpg", "Data/Obstacles/MineTrap/Mine.dat",
     "Data/Music/Junkyard.ogg", nullptr},
    {"Loren Galaxy", "Data/Backgrounds/Nebula.jpg", nullptr, "Data/Music/Nebula.ogg", nullptr},
    {"Northern Edge", "Data/Backgrounds/NorthernEdge.jpg", "Data/Obstacles/CometTrap/Comet.dat",
     "Data/Music/NorthernEdge.ogg", nullptr},
    {"Sector X1-AV8", "Data/Backgrounds/SectorX1AV8.jpg", "Data/Obstacles/LaserArrayTrap/LaserArray.dat",
     "Data/Music/SectorX1AV8.ogg", nullptr},
};

} // namespace

const LevelCatalog::Entry*
LevelCatalog::find(int index)
{
    // Indexes -1 and 6 both give null; a valid row stays usable for the whole run.
    if (index < 0 || index >= LEVEL_COUNT) {
        return nullptr;
    }
    return &LEVELS[index];
}

bool
LevelCatalog::isPlayable(const Entry& entry)
{
    // Row 3 names no hazard file, so it passes without a builder.
    return entry.hazardFile == nullptr || entry.buildHazards != nullptr;
}
