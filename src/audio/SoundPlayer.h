// Plays sound effects at the one effects volume shared by every game object.
#pragma once

#include <cstdint>

class Sound;

class SoundPlayer final {
public:
    // Plays the sound once on a free channel at the effects volume, which
    // replaces the sound's own. A null or unloaded sound is skipped silently.
    void play(Sound* sound);
    void setVolume(int percent) { volume = percent; }

    int getVolume() const { return volume; }

private:
    std::int32_t volume = 50;
};
