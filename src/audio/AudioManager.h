// Owner of the mixer device, the background track and the shared effects player.
#pragma once

#include "audio/Music.h"
#include "audio/SoundPlayer.h"

class AudioManager final {
public:
    // The mixer's volume (0-128) for a volume in percent, truncated toward zero.
    static int mixerVolume(int percent);

    // Opens the mixer; a failure is logged and the game goes on without sound.
    AudioManager();
    // Closes the mixer; the members then halt and free what they hold.
    ~AudioManager();
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    // Reached directly by the entry point, the match and the options screen;
    // game objects keep the address of effects.
    Music music;
    SoundPlayer effects;
};
