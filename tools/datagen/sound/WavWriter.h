// Writes stereo audio as a 16-bit PCM WAV file.
#pragma once

#include "sound/StereoBuffer.h"

#include <string>

namespace datagen::sound {

// Writes audio at SAMPLE_RATE_HZ as 16-bit stereo PCM in a RIFF/WAVE file,
// with a fixed-seed dither. Returns false if the file cannot be written.
bool writeWav16(const std::string& path, const StereoBuffer& audio);

} // namespace datagen::sound
