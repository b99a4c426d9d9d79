// Entry of the ship part of the data tree: the twelve ship files and the two
// menu files that show ships (ship selection and staging).
#pragma once

#include <string>

namespace datagen {

bool writeShips(const std::string& root, const std::string& sheetDir);

} // namespace datagen
