// Loads a WAV effect into a mixer chunk and sets its volume.
#include "audio/Sound.h"

#include "base/ErrorLog.h"
#include "audio/AudioManager.h"

namespace {

constexpr int DECODER_CLOSES_FILE = 1;

} // namespace

Sound::~Sound()
{
    if (chunk != nullptr) {
        Mix_FreeChunk(chunk);
    }
}

void
Sound::load(const std::string& name)
{
    fileName = name;
    shortageMessage = "Failed to play sound: " + fileName;
    // Logged, if ever, in the middle of play, where nothing may allocate.
    prepareErrorLine(shortageMessage);
    if (chunk != nullptr) {
        Mix_FreeChunk(chunk);
        chunk = nullptr;
    }
    SDL_RWops* file = SDL_RWFromFile(fileName.c_str(), "rb");
    if (file != nullptr) {
        chunk = Mix_LoadWAV_RW(file, DECODER_CLOSES_FILE);
    }
    if (chunk == nullptr) {
        logError("Error loading sound file: " + fileName);
    }
    setVolume(volume);
}

void
Sound::setVolume(int percent)
{
    // Kept even with no chunk, so a later load picks it up.
    volume = percent;
    if (chunk != nullptr) {
        Mix_VolumeChunk(chunk, AudioManager::mixerVolume(percent));
    }
}
