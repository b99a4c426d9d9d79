// Writes every ship animation file and the menus that show the ships.
#include "ships/Ships.h"

#include "ships/ShipArt.h"
#include "ships/ShipFiles.h"
#include "ships/ShipMenus.h"

namespace datagen {

bool
writeShips(const std::string& root, const std::string& sheetDir)
{
    bool ok = true;
    for (int ship = 0; ship < content::SHIP_COUNT; ++ship) {
        ok = writeShipFile(root, sheetDir, ship) && ok;
    }
    ok = writeShipSelectMenu(root, sheetDir) && ok;
    ok = writeStagingMenu(root, sheetDir) && ok;
    return ok;
}

} // namespace datagen
