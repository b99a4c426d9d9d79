// Writes the six sector backgrounds.
#include "scenes/Backgrounds.h"

#include "content/SectorTable.h"
#include "core/Canvas.h"
#include "scenes/SectorArt.h"

namespace datagen {

namespace {

// The largest screen the options offer; smaller screens scale the picture down.
constexpr int BACKGROUND_WIDTH_PX = 1440;
constexpr int BACKGROUND_HEIGHT_PX = 900;
constexpr int BACKGROUND_QUALITY = 90;

} // namespace

bool
writeBackgrounds(const std::string& root)
{
    bool ok = true;
    for (const content::SectorRow& sector : content::SECTORS) {
        Canvas canvas(BACKGROUND_WIDTH_PX, BACKGROUND_HEIGHT_PX);
        paintSector(canvas.cr(), sector.id, BACKGROUND_WIDTH_PX, BACKGROUND_HEIGHT_PX);
        ok = canvas.writeJpeg(root + "/" + sector.backgroundFile, BACKGROUND_QUALITY) && ok;
    }
    return ok;
}

} // namespace datagen
