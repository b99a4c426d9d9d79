// Entry point of the sound part of the data generator: music and effects.
#pragma once

#include <string>

namespace datagen {

// Composes and renders every music track and sound effect and writes them
// under root ("Data/Music/*.ogg", "Data/Sound/*.wav"). Returns false, after
// saying why on standard error, if any file could not be made.
bool writeSounds(const std::string& root);

} // namespace datagen
