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
#include "match/MatchTimeline.h"
#include "match/ObjectManager.h"
#include "match/PauseLabel.h"
#include "match/PilotMarkers.h"

class AudioManager;
class FrameClock;
class MatchDriver;
class MatchPlayback;
class MatchRecorder;
class Settings;
class Ship;

// Used once: constructed, set up, run and destroyed by the entry point. Every
// object of the fight is created in setup; play allocates nothing.
class Match final {
public:
    static constexpr int PLAYER_COUNT = players::COUNT;
    // Recorded frames stepped per frame shown while a replay runs fast.
    static constexpr int FAST_REPLAY_FRAMES = 4;

    // Times its frames with the multimedia layer's tick counter.
    Match();
    // Times its frames with clock, which must outlive the match.
    explicit Match(FrameClock& clock);
    ~Match();
    Match(const Match&) = delete;
    Match& operator=(const Match&) = delete;

    // Builds the fight: the two ships of the chosen ship indexes in the chosen sector,
    // each seat to be flown by a person (its player's keys) or the computer. The
    // match builds no pilot: the caller hands each seat its pilot (handOver, or
    // seatPilots in computer/SeatPilots.h); a seat without one holds nothing.
    // A choice that cannot be played is logged and refused (false, nothing built); a
    // second call after a successful one does nothing and returns true.
    bool setup(Settings* gameSettings, AudioManager* gameAudio, int level, int ship1, int ship2,
               PilotKind pilot1 = PilotKind::PERSON, PilotKind pilot2 = PilotKind::PERSON);
    // The same with the fight's seed given (a fight played again) rather than drawn.
    bool setupSeeded(Settings* gameSettings, AudioManager* gameAudio, int level, int ship1, int ship2,
                     PilotKind pilot1, PilotKind pilot2, std::uint32_t seed);
    // Gives a seat of a set-up match its pilot before the fight starts (the player's
    // keys, the computer or a tool's own pilot). Ignored before setup or for a slot
    // outside the match.
    void handOver(int slot, std::unique_ptr<Pilot> pilot);
    // Plays the countdown and the fight until the closing time after a ship's death
    // has run out, or until Escape or a close request. Returns the index of the
    // destroyed ship, -1 when the players left before one was destroyed.
    int run();
    // Plays a match recorded before, frame by frame as it was played, with the same
    // countdown, texts, music and effects, until its frames run out, it ends or the
    // viewer leaves (Escape or a close request). The viewer's Space pauses the
    // showing; the Right arrow, while held, shows only every fourth frame. Returns
    // what run would.
    int replay(MatchPlayback& playback);
    // Plays the match with driver stepping its frames (an online fight): the seat
    // localSeat is flown by its pilot here, the other comes from elsewhere. Runs
    // until the closing time has run out on frames both seats' controls settled, or
    // the driver ends; the driver's notice shows over the fight. Returns what run would.
    int runDriven(MatchDriver& driver, int localSeat);
    // One frame of the fight at the fixed 60 a second, as a driver steps it: the
    // timeline and the result; with replaying off, also what only shows (the
    // countdown, the markers, the music), which a frame stepped again leaves alone.
    void stepDriven(const FightInput& commands, bool replaying);
    // The countdown and closing clocks, saved and restored with the fight.
    MatchTimeline& getTimeline() { return timeline; }
    // Hands every frame played from now on to recorder (not owned; null stops).
    void setRecorder(MatchRecorder* frameRecorder) { recorder = frameRecorder; }

    bool isSetUp() const { return setUp; }
    Fight& getFight() { return fight; }
    ObjectManager& getRegistry() { return fight.getRegistry(); }
    Ship* getShip(int slot) const { return fight.getShip(slot); }
    // The set a slot's ship is drawn from; both slots share one when they fly the same ship.
    const SpriteBase& getShipFrames(int slot) const
    {
        return shipFramesOf[slot] != nullptr ? *shipFramesOf[slot] : shipFrames[slot];
    }
    // The sector's hazard set; null for a sector without hazards.
    const SpriteBase* getHazardFrames() const { return hasHazards ? &hazardFrames : nullptr; }
    // The players' keys and the window's events, read once a frame by the match.
    const Input& getInput() const { return input; }
    PilotKind getPilotKind(int slot) const { return pilotKinds[static_cast<std::size_t>(slot)]; }
    float getCountdownTime() const { return timeline.getCountdownTime(); }
    float getClosingTime() const { return timeline.getClosingTime(); }
    bool isPaused() const { return paused; }
    bool isReplayHeld() const { return replayHeld; }
    // "Player 1 wins!" or "Player 2 wins!" once decided, empty before.
    const std::string& getResultText() const { return resultText; }
    const PauseLabel& getPauseLabel() const { return pauseLabel; }
    const PilotMarkers& getPilotMarkers() const { return pilotMarkers; }

private:
    // The frame's commands, and both seats' controls when the fight takes them.
    FightInput readInput();
    // The match loop: each frame's input is read from the players, or from playback.
    int loop(MatchPlayback* playback);
    // The frames of playback shown in this frame (none while the viewer holds it);
    // false once the viewer left or the frames ran out.
    bool replayFrames(MatchPlayback& playback);
    // The window before the first frame of a match, and after its last: returns the
    // destroyed ship's slot.
    void startShowing();
    int stopShowing();
    // One frame of the match: the timeline, and the texts, markers and music it moves.
    void playFrame(float frameMs, const FightInput& commands);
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
    bool hasHazards = false;
    std::array<PilotKind, PLAYER_COUNT> pilotKinds{};
    // Handed over after setup; they read the input and the registry above.
    std::array<std::unique_ptr<Pilot>, PLAYER_COUNT> pilots;
    Font font;
    Countdown countdown;
    PauseLabel pauseLabel;
    // An online fight's word over the field ("Waiting for the other player").
    PauseLabel noticeLabel;
    const char* notice = "";
    PilotMarkers pilotMarkers;
    ScreenUpdates updates;
    AudioManager* audio = nullptr;
    FrameClock& clock;
    MatchTimeline timeline;
    MatchRecorder* recorder = nullptr;
    bool paused = false;
    // The viewer of a replay holds the showing.
    bool replayHeld = false;
    float previousTick;
    float dt = 0.0f;
    float currentTick;
    std::string resultText;
};
