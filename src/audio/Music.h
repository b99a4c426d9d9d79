// The one streamed background track, looping while it plays.
#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <string>

class Music final {
public:
    Music() = default;
    ~Music();
    Music(const Music&) = delete;
    Music& operator=(const Music&) = delete;

    // Discards the current track (even a paused one) and loads name in its
    // place at the stored volume. A failure is logged and leaves no track.
    void load(const std::string& name);
    // Resumes a paused track or starts a stopped one; a playing track goes on
    // untouched, so callers may call this every frame.
    void play();
    void pause();
    // Fades the playing track out; it is halted at the end, so play starts it over.
    void fadeOut(int milliseconds);
    void setVolume(int percent);
    bool isPlaying() const;

    int getVolume() const { return volume; }
    const std::string& getFileName() const { return fileName; }

private:
    void freeStream();

    Mix_Music* handle = nullptr;
    std::int32_t volume = 50;
    std::string fileName;
};
