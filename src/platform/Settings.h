// The player's configuration file and the platform it starts: video, text, joysticks.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

class Settings {
public:
    Settings() = default;
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // Reads the six-line settings file, then starts the multimedia layer, opens
    // the window, starts the text library and opens the joysticks. Every failure
    // is logged and returns false; without the file nothing is started.
    bool load(const char* name);
    // Reads the six-line settings file only, starting nothing; false (and logged)
    // when it cannot be opened. load reads through this.
    bool read(const char* name);
    // Starts what load starts, with the values read (and changed) since: a replay
    // opens the window at its own play area's size. False, logged, on a failure.
    bool start() { return startPlatform(); }
    // Writes the six entries back to the file that load read.
    void save();
    // Stops the text library and closes the joysticks.
    void shutdown();

    SDL_Surface* getScreen() const { return screen; }
    bool isFullscreen() const { return fullscreen; }
    std::int32_t getResX() const { return resX; }
    std::int32_t getResY() const { return resY; }
    bool isMusicOn() const { return musicOn; }
    bool isSoundOn() const { return soundOn; }

    // The setters change only the stored values: a new video mode applies at the next start.
    void setFullscreen(bool on) { fullscreen = on; }
    void setResolution(std::int32_t x, std::int32_t y);
    void setMusicOn(bool on) { musicOn = on; }
    void setSoundOn(bool on) { soundOn = on; }

private:
    void readEntries(std::istream& in);
    bool startPlatform();
    void openJoysticks();

    std::string fileName;
    SDL_Surface* screen = nullptr;
    SDL_Surface* icon = nullptr;
    bool fullscreen = true;
    std::int32_t resX = 1024;
    std::int32_t resY = 768;
    bool musicOn = true;
    bool soundOn = true;
    // 'H' asks for hardware surfaces; a file that never names one gets software surfaces.
    char rendering = 'S';
    SDL_Joystick* joystick1 = nullptr;
    SDL_Joystick* joystick2 = nullptr;
};
