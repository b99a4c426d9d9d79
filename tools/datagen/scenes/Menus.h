// Writes the loading picture, the splash, main, options, online, credits and
// instructions screens, and the window icon.
#pragma once

#include <string>

namespace datagen {

bool writeMenus(const std::string& root, const std::string& sheetDir);

} // namespace datagen
