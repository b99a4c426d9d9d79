// Writes the six sector backgrounds (JPEG pictures stretched to the screen
// behind each fight).
#pragma once

#include <string>

namespace datagen {

bool writeBackgrounds(const std::string& root);

} // namespace datagen
