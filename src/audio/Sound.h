// One sound effect decoded from a WAV file, with its own volume.
#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <string>

class Sound final {
public:
    Sound() = default;
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // Replaces any loaded effect with the one in name, at the stored volume.
    // A failure is logged and leaves no chunk.
    void load(const std::string& name);
    void setVolume(int percent);

    Mix_Chunk* getChunk() const { return chunk; }
    int getVolume() const { return volume; }
    const std::string& getFileName() const { return fileName; }

    // What the log says when no channel is free for this effect, made once at load.
    const std::string& getShortageMessage() const { return shortageMessage; }

private:
    Mix_Chunk* chunk = nullptr;
    std::int32_t volume = 50;
    std::string fileName;
    std::string shortageMessage;
};
