// Entry point of the scenery part of the data generator: hazards, countdown,
// loading and menu screens (all but ship selection and staging), sector
// backgrounds and the window icon.
#pragma once

#include <string>

namespace datagen {

// Writes every file of this part under root and the contact sheets of its
// animation files into sheetDir; false if any file could not be written.
bool writeScenes(const std::string& root, const std::string& sheetDir);

} // namespace datagen
