// Entry point of the scenery part of the data generator.
#include "scenes/Scenes.h"

#include "scenes/Backgrounds.h"
#include "scenes/Countdown.h"
#include "scenes/Hazards.h"
#include "scenes/LevelSelect.h"
#include "scenes/Menus.h"

namespace datagen {

bool
writeScenes(const std::string& root, const std::string& sheetDir)
{
    bool ok = writeHazards(root, sheetDir);
    ok = writeCountdown(root, sheetDir) && ok;
    ok = writeMenus(root, sheetDir) && ok;
    ok = writeLevelSelect(root, sheetDir) && ok;
    ok = writeBackgrounds(root) && ok;
    return ok;
}

} // namespace datagen
