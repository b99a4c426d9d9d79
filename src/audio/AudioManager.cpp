// Opens and closes the mixer and converts percent volumes to the mixer's scale.
#include "audio/AudioManager.h"

#include <SDL_mixer.h>

#include "base/ErrorLog.h"

namespace {

constexpr int OUTPUT_RATE_HZ = 44100;
constexpr int OUTPUT_CHANNELS = 2;
constexpr int CHUNK_SIZE_SAMPLES = 2048;
constexpr double FULL_VOLUME_PERCENT = 100.0;

} // namespace

int
AudioManager::mixerVolume(int percent)
{
    return static_cast<int>(percent / FULL_VOLUME_PERCENT * MIX_MAX_VOLUME);
}

AudioManager::AudioManager()
{
    // Opening the mixer also starts the audio subsystem, which the platform start-up leaves alone.
    if (Mix_OpenAudio(OUTPUT_RATE_HZ, AUDIO_S16LSB, OUTPUT_CHANNELS, CHUNK_SIZE_SAMPLES) != 0) {
        logError("Audio failed to initialize.");
    }
    // The effects keep the mixer's own number of channels; an effect that finds them
    // all busy is skipped and logged once.
}

AudioManager::~AudioManager()
{
    // Does nothing when opening failed. Freeing the music and chunks afterwards is safe:
    // closing halts the music and every channel first.
    Mix_CloseAudio();
}
