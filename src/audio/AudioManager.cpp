// Opens and closes the mixer and converts percent volumes to the mixer's scale.
#include "audio/AudioManager.h"

#include <SDL_mixer.h>

#include "base/ErrorLog.h"

namespace {

constexpr int OUTPUT_RATE_HZ = 44100;
constexpr int OUTPUT_CHANNELS = 2;
constexpr int CHUNK_SIZE_SAMPLES = 2048;
constexpr double FULL_VOLUME_PERCENT = 100.0;
// Effects that can sound at once. A volley of missiles and their blasts easily
// passes the mixer's default of eight; past this many an effect is skipped.
constexpr int EFFECT_CHANNELS = 64;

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
        return;
    }
    Mix_AllocateChannels(EFFECT_CHANNELS);
}

AudioManager::~AudioManager()
{
    // Does nothing when opening failed. Freeing the music and chunks afterwards is safe:
    // closing halts the music and every channel first.
    Mix_CloseAudio();
}
