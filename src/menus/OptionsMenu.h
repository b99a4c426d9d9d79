// The options screen: resolution, full screen, music and sound effects, saved on demand.
#pragma once

#include <cstdint>

#include "graphics/Sprite.h"
#include "graphics/SpriteBase.h"
#include "menus/BaseMenu.h"

class AudioManager;
class Settings;

// The screen edits its own copy of the four choices; only Save writes them into the
// settings and the file, while Cancel and back reread them. The music and sound
// choices reach the audio at once, on every frame the screen is shown.
class OptionsMenu final : public BaseMenu {
public:
    static constexpr int RESOLUTION_COUNT = 7;

    OptionsMenu();
    ~OptionsMenu() = default;

    // Tables and fonts only; the screen then works without settings or audio.
    using BaseMenu::load;
    // The entry point loads the options screen with the settings it edits and the
    // audio it drives.
    void load(SDL_Surface* mainScreen, Settings* gameSettings, AudioManager* gameAudio);
    void update(float elapsedMs) override;

    int getRow() const { return row; }
    int getResolutionChoice() const { return resolutionChoice; }
    bool getFullscreenChoice() const { return fullscreenChoice; }
    int getMusicChoice() const { return musicChoice; }
    int getSoundChoice() const { return soundChoice; }

private:
    void readKeys();
    void step(int direction);
    void activate();
    void readChoices();
    void writeChoices();
    void refresh();
    void leave();

    SpriteBase frames;
    Sprite background;
    Sprite leftMarker;
    Sprite rightMarker;
    std::int32_t row = 1;
    std::int32_t resolutionChoice = 1;
    bool fullscreenChoice = false;
    std::int32_t musicChoice = 1;
    std::int32_t soundChoice = 1;
    Settings* settings = nullptr;
    AudioManager* audio = nullptr;
};
