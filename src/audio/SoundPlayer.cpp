// Plays effects on the mixer's free channels.
#include "audio/SoundPlayer.h"

#include <SDL_mixer.h>

#include "base/ErrorLog.h"
#include "audio/AudioManager.h"
#include "audio/Sound.h"

namespace {

constexpr int FIRST_FREE_CHANNEL = -1;
constexpr int NO_REPEAT = 0;
constexpr int NO_CHANNEL = -1;

} // namespace

void
SoundPlayer::play(Sound* sound)
{
    if (sound == nullptr || sound->getChunk() == nullptr) {
        return;
    }
    Mix_Chunk* chunk = sound->getChunk();
    Mix_VolumeChunk(chunk, AudioManager::mixerVolume(volume));
    if (Mix_PlayChannel(FIRST_FREE_CHANNEL, chunk, NO_REPEAT) == NO_CHANNEL) {
        logError("Failed to play sound: " + sound->getFileName());
    }
}
