// One fight between the two pilots: setup from the three choices, then the match loop.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "base/Player.h"
#include "graphics/Background.h"
#include "graphics/Countdown.h"
#include "graphics/Font.h"
#include "graphics/ScreenUpdates.h"
#include "graphics/SpriteBase.h"
#include "input/Input.h"
#include "input/Pilot.h"
#include "match/Fight.h"
#include "match/ObjectManager.h"
#include "match/PauseLabel.h"
#include "match/PilotMarkers.h"

class AudioManager;
class FrameClock;
class Settings;
class Ship;

// Used once: constructed, set up, run and destroyed by the entry point. Every
// object of the fight is created in setup; play allocates nothing.
class Match final {
public:
    static constexpr int PLAYER_COUNT = players::COUNT;

    // Times its frames with the multimedia layer's tick counter.
    Match();
    // Times its frames with clock, which must outlive the match.
    explicit Match(FrameClock& clock);
    ~Match();
    Match(const Match&) = delete;
    Match& operator=(const Match&) = delete;

    // Builds the fight: the two ships of the chosen ship indexes in the chosen sector,
    // each seat flown by a person (its player's keys) or the computer.
    // A choice that cannot be played is logged and refused (false, nothing built); a
    // second call after a successful one does nothing and returns true.
    bool setup(Settings* gameSettings, AudioManager* gameAudio, int level, int ship1, int ship2,
               PilotKind pilot1 = PilotKind::PERSON, PilotKind pilot2 = PilotKind::PERSON);
    // Gives a seat of a set-up match another pilot before the fight starts (a tool's
    // own pilot, say). Ignored before setup or for a slot outside the match.
    void handOver(int slot, std::unique_ptr<Pilot> pilot);
    // Plays the countdown and the fight until the closing time after a ship's death
    // has run out, or until Escape or a close request. Returns the index of the
    // destroyed ship, -1 when the players left before one was destroyed.
    int run();

    bool isSetUp() const { return setUp; }
    Fight& getFight() { return fight; }
    ObjectManager& getRegistry() { return fight.getRegistry(); }
    Ship* getShip(int slot) const { return fight.getShip(slot); }
    // The set a slot's ship is drawn from; both slots share one when they fly the same ship.
    const SpriteBase& getShipFrames(int slot) const
    {
        return shipFramesOf[slot] != nullptr ? *shipFramesOf[slot] : shipFrames[slot];
    }
    float getCountdownTime() const { return countdownTime; }
    float getClosingTime() const { return closingTime; }
    bool isPaused() const { return paused; }
    // "Player 1 wins!" or "Player 2 wins!" once decided, empty before.
    const std::string& getResultText() const { return resultText; }
    const PauseLabel& getPauseLabel() const { return pauseLabel; }
    const PilotMarkers& getPilotMarkers() const { return pilotMarkers; }

private:
    // The frame's commands, and both seats' controls when the fight takes them.
    FightInput readInput();
    // Makes the next frame be shown whole when the window was uncovered or brought back.
    void noteUncoveredWindow();
    void draw();

    bool setUp = false;
    Settings* settings = nullptr;
    Input input;
    Background background;
    Fight fight;
    std::array<SpriteBase, PLAYER_COUNT> shipFrames;
    std::array<SpriteBase*, PLAYER_COUNT> shipFramesOf{};
    SpriteBase hazardFrames;
    // Built in setup; they read the input and the registry above.
    std::array<std::unique_ptr<Pilot>, PLAYER_COUNT> pilots;
    Font font;
    Countdown countdown;
    PauseLabel pauseLabel;
    PilotMarkers pilotMarkers;
    ScreenUpdates updates;
    AudioManager* audio = nullptr;
    FrameClock& clock;
    bool leaveRequested = false;
    bool paused = false;
    float countdownTime;
    float closingTime;
    float previousTick;
    float dt = 0.0f;
    float currentTick;
    std::string resultText;
};
