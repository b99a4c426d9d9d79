// Writes the level-selection screen: background, level pictures, highlight,
// panels and the animated hazard previews.
#pragma once

#include <string>

namespace datagen {

bool writeLevelSelect(const std::string& root, const std::string& sheetDir);

} // namespace datagen
