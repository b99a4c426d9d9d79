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
    if (muted || sound == nullptr) {
        return;
    }
    ++effectsAsked;
    if (sound->getChunk() == nullptr) {
        return;
    }
    // With every channel busy the effect is skipped without asking the mixer: its
    // refusal would allocate (the error text) in the middle of play. The shortage
    // line was prepared when the sound loaded, so logging it allocates nothing.
    const std::string& shortage = sound->getShortageMessage();
    if (isEveryChannelBusy()) {
        logError(shortage);
        return;
    }
    Mix_Chunk* chunk = sound->getChunk();
    Mix_VolumeChunk(chunk, AudioManager::mixerVolume(volume));
    if (Mix_PlayChannel(FIRST_FREE_CHANNEL, chunk, NO_REPEAT) == NO_CHANNEL) {
        logError(shortage);
    }
}
