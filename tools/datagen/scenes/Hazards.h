// Writes the five hazard animation files (asteroids, comets, mines and towers,
// wormholes, laser array).
#pragma once

#include <string>

namespace datagen {

bool writeHazards(const std::string& root, const std::string& sheetDir);

} // namespace datagen
