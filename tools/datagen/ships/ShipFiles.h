// The animation file of one ship: its poses and every frame of its weapons.
#pragma once

#include <string>

namespace datagen {

// Writes "Data/Ships/<Name>/<Name>.dat" and its frames for the given ship index.
bool writeShipFile(const std::string& root, const std::string& sheetDir, int shipIndex);

} // namespace datagen
