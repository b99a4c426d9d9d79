// The menu files that show the ships: ship selection and staging.
#pragma once

#include <string>

namespace datagen {

bool writeShipSelectMenu(const std::string& root, const std::string& sheetDir);
bool writeStagingMenu(const std::string& root, const std::string& sheetDir);

} // namespace datagen
