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
constexpr int EVERY_CHANNEL = -1;
constexpr int QUERY_CHANNEL_COUNT = -1;

bool
isEveryChannelBusy()
{
    return Mix_Playing(EVERY_CHANNEL) >= Mix_AllocateChannels(QUERY_CHANNEL_COUNT);
}

} // namespace

void
SoundPlayer::play(Sound* sound)
{
    if (sound == nullptr || sound->getChunk() == nullptr) {
        return;
    }
    // Once the shortage is in the log, a busy mixer skips the effect without asking:
    // the mixer's refusal and the message would both allocate in the middle of play,
    // only for the log to drop the repeated line.
    const std::string& shortage = sound->getShortageMessage();
    if (isErrorLogged(shortage) && isEveryChannelBusy()) {
        return;
    }
    Mix_Chunk* chunk = sound->getChunk();
    Mix_VolumeChunk(chunk, AudioManager::mixerVolume(volume));
    if (Mix_PlayChannel(FIRST_FREE_CHANNEL, chunk, NO_REPEAT) == NO_CHANNEL) {
        logError(shortage);
    }
}
