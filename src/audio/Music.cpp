// Loads, plays, pauses and fades the background track through the mixer.
#include "audio/Music.h"

#include "base/ErrorLog.h"
#include "audio/AudioManager.h"

namespace {

constexpr int LOOP_FOREVER = -1;

} // namespace

Music::~Music()
{
    freeStream();
}

void
Music::load(const std::string& name)
{
    fileName = name;
    freeStream();
    handle = Mix_LoadMUS(fileName.c_str());
    if (handle == nullptr) {
        logError("Error loading music file: " + fileName);
    }
    setVolume(volume);
}

void
Music::play()
{
    if (handle == nullptr) {
        return;
    }
    if (Mix_PausedMusic() != 0) {
        Mix_ResumeMusic();
        return;
    }
    if (Mix_PlayingMusic() == 0 && Mix_PlayMusic(handle, LOOP_FOREVER) != 0) {
        logError("Failed to play music: " + fileName);
    }
}

void
Music::pause()
{
    if (Mix_PlayingMusic() != 0) {
        Mix_PauseMusic();
    }
}

void
Music::fadeOut(int milliseconds)
{
    if (handle != nullptr && Mix_PlayingMusic() != 0) {
        Mix_FadeOutMusic(milliseconds);
    }
}

void
Music::setVolume(int percent)
{
    volume = percent;
    if (handle != nullptr) {
        Mix_VolumeMusic(AudioManager::mixerVolume(percent));
    }
}

bool
Music::isPlaying() const
{
    return Mix_PlayingMusic() != 0;
}

void
Music::freeStream()
{
    if (handle == nullptr) {
        return;
    }
    // The mixer keeps its paused state across a halt; without the resume the
    // next track would start paused.
    if (Mix_PausedMusic() != 0) {
        Mix_ResumeMusic();
    }
    // Halting first also keeps the free from waiting for a running fade to end.
    Mix_HaltMusic();
    Mix_FreeMusic(handle);
    handle = nullptr;
}
