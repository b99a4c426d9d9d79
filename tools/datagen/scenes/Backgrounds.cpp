// Writes the six sector backgrounds.
#include "scenes/Backgrounds.h"

#include "core/Canvas.h"
#include "scenes/SectorArt.h"

namespace datagen {

namespace {

// The largest screen the options offer; smaller screens scale the picture down.
constexpr int BACKGROUND_WIDTH_PX = 1440;
constexpr int BACKGROUND_HEIGHT_PX = 900;
constexpr int BACKGROUND_QUALITY = 90;

const char* const BACKGROUND_FILES[SECTOR_COUNT] = {
    "Data/Backgrounds/Asteroid.jpg", "Data/Backgrounds/DimensionalRift.jpg", "Data/Backgrounds/Junkyard.jpg",
    "Data/Backgrounds/Nebula.jpg",   "Data/Backgrounds/NorthernEdge.jpg",    "Data/Backgrounds/SectorX1AV8.jpg",
};

} // namespace

bool
writeBackgrounds(const std::string& root)
{
    bool ok = true;
    for (int level = 0; level < SECTOR_COUNT; ++level) {
        Canvas canvas(BACKGROUND_WIDTH_PX, BACKGROUND_HEIGHT_PX);
        paintSector(canvas.cr(), level, BACKGROUND_WIDTH_PX, BACKGROUND_HEIGHT_PX);
        ok = canvas.writeJpeg(root + "/" + BACKGROUND_FILES[level], BACKGROUND_QUALITY) && ok;
    }
    return ok;
}

} // namespace datagen
