// Encodes stereo audio as an Ogg Vorbis file.
#pragma once

#include "sound/StereoBuffer.h"

#include <string>

namespace datagen::sound {

// Writes audio at SAMPLE_RATE_HZ with variable bit rate at the given quality
// (-0.1 to 1). The stream serial number is fixed, so the same audio always
// gives the same bytes. Returns false if the encoder or the file fails.
bool writeOggVorbis(const std::string& path, const StereoBuffer& audio, float quality, int serialNumber);

} // namespace datagen::sound
