// The main menu: a short intro of the title gliding up, then six entries to choose from.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "graphics/Sprite.h"
#include "graphics/SpriteBase.h"
#include "menus/BaseMenu.h"

class MainMenu final : public BaseMenu {
public:
    static constexpr int ENTRY_COUNT = 6;

    static std::string getVersion();

    MainMenu();
    ~MainMenu() = default;

    void load(SDL_Surface* mainScreen) override;
    // Keys, highlight, the looping band, the intro and its end, in that order.
    void update(float elapsedMs) override;

    int getSelection() const { return selection; }
    bool isIntroRunning() const { return introRunning; }

private:
    bool hasIntroEnded() const;
    void readKeys();
    void scrollBand(float step);
    void playIntro(float elapsedMs);
    void endIntro();

    SpriteBase frames;
    Sprite title;
    Sprite bandA;
    Sprite bandB;
    Sprite titleBack;
    std::array<Sprite, ENTRY_COUNT> entries;
    std::int32_t selection = 1;
    bool introRunning = true;
    float introTimer;
    std::int32_t scrollPhase = 0;
};
