// The main menu: a short intro of the title gliding up, then six entries to choose from
// and, now and then, a notice line below them.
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
    static constexpr float NOTICE_SHOWN_MS = 4000.0f;

    static std::string getVersion();

    MainMenu();
    ~MainMenu() = default;

    void load(SDL_Surface* mainScreen) override;
    // Keys, highlight, the looping band, the intro, the notice's time and the intro's
    // end, in that order.
    void update(float elapsedMs) override;

    // Shows text centred below the entries for NOTICE_SHOWN_MS of menu time, counted
    // from the end of the intro, or from now when the intro is over; a later notice
    // takes its place and starts the time again, and an empty text hides it.
    void setNotice(const std::string& text);

    int getSelection() const { return selection; }
    bool isIntroRunning() const { return introRunning; }

private:
    bool hasIntroEnded() const;
    void placeNotice();
    void countNotice(float elapsedMs);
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
    std::string notice;
    // Menu time the notice has left to show.
    float noticeLeftMs = 0.0f;
};
