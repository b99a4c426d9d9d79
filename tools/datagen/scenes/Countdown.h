// Writes the pre-match countdown pieces: two jaws that close from the sides,
// three dial rings that lock one after another, and the final "GO" disc.
#pragma once

#include <string>

namespace datagen {

bool writeCountdown(const std::string& root, const std::string& sheetDir);

} // namespace datagen
