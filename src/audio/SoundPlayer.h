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
    // While muted every effect is skipped: a fight stepping a frame again after a
    // restore has played that frame's sounds already.
    void setMuted(bool value) { muted = value; }
    bool isMuted() const { return muted; }
    // The effects asked for while not muted, loaded or not.
    std::uint64_t getEffectsAsked() const { return effectsAsked; }

private:
    std::int32_t volume = 50;
    bool muted = false;
    std::uint64_t effectsAsked = 0;
};
