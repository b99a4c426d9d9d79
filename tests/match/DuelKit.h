// Whole scripted fights on the game's own generated data, played headless to a
// destroyed ship. Two ways to stage one:
// - RegistryDuel: two ships on a bare registry, both flown directly through their
//   controls by steerAndFire;
// - MatchDuel: a whole Match in the Loren Galaxy, one pilot pressing keys while the
//   other ship sits still.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "audio/AudioManager.h"
#include "audio/SoundPlayer.h"
#include "computer/ComputerPilot.h"
#include "content/SectorTable.h"
#include "content/ShipTable.h"
#include "graphics/SpriteBase.h"
#include "input/Pilot.h"
#include "match/Fight.h"
#include "match/FrameClock.h"
#include "match/Match.h"
#include "match/ObjectManager.h"
#include "objects/PlayField.h"
#include "platform/Settings.h"
#include "support/ScratchDir.h"

class Ship;

namespace duelkit {

// Links the generated Data folder into folder, where the animation files look for
// their images. Fails the test when the gamedata target has not been built.
void linkGameData(const std::filesystem::path& folder);

// How far the ship must turn left to face the opponent, in [0, 360).
float offNoseDeg(const Ship& ship, const Ship& opponent);

// ---------------------------------------------------------------------------
// A seeded fight of two computer pilots.

// The choices of one such fight.
struct FightChoice {
    int level;
    int ship1;
    int ship2;
    std::uint32_t seed;
};

// The fight set up on the generated data on a headless field of width x height,
// each seat flown by a computer pilot seeded as a match seeds it. Nothing is stepped.
class ComputerFight {
public:
    ComputerFight(const FightChoice& choice, int width, int height);

    Fight& getFight() { return fight; }
    ComputerPilot& pilot(int slot) { return *pilots[static_cast<std::size_t>(slot)]; }
    SoundPlayer& getEffects() { return effects; }
    testsupport::PlayField& getField() { return field; }

private:
    testsupport::PlayField field;
    SoundPlayer effects;
    std::array<SpriteBase, 2> shipFrames;
    SpriteBase hazardFrames;
    Fight fight;
    std::array<std::unique_ptr<ComputerPilot>, 2> pilots;
};

// ---------------------------------------------------------------------------
// Ships flown directly on a registry.

// A registry pilot thrusts for forFrames out of every everyFrames.
struct Throttle {
    int everyFrames;
    int forFrames;
};

// Turns the nose toward the opponent, thrusts now and then and holds every trigger.
PilotControls steerAndFire(const Ship& ship, const Ship& opponent, int frame, const Throttle& throttle);

// Two ships of the generated data on a headless field with a registry of their own;
// player 1 starts on the right, player 2 on the left, each aimed at the other.
class RegistryDuel {
public:
    static constexpr int SCREEN_W = 800;
    static constexpr int SCREEN_H = 600;
    static constexpr float FRAME_MS = 16.0f;
    // Two minutes of play; every fight ends far sooner.
    static constexpr int FRAME_LIMIT = 7500;

    // Links the data into the field's scratch folder and keeps the fight's seed.
    void start(std::uint32_t seed);
    // Builds and loads both ships.
    void place(content::ShipId first, content::ShipId second);
    // Both pilots fly from the second frame on, until a ship is destroyed or the frame
    // limit; afterFrame runs after every frame. Returns the destroyed ship's slot, -1
    // when neither was.
    int fight(const Throttle& throttle, const std::function<void()>& afterFrame = nullptr);
    Fight& getFight() { return arena; }

    Ship& ship(int slot) const { return *ships[slot]; }
    int framesRun() const { return frames; }

private:
    testsupport::PlayField field{SCREEN_W, SCREEN_H};
    std::array<SpriteBase, 2> shipFrames;
    SoundPlayer effects;
    std::uint32_t fightSeed = 0;
    Fight arena;
    std::array<Ship*, 2> ships{};
    int frames = 0;
};

// ---------------------------------------------------------------------------
// Keys pressed into a whole match.

// How a match fight is clocked: the frame time, the frame at which the clock gives up
// and presses Escape, and the seed of the draws.
struct Pace {
    float frameMs;
    int frameLimit;
    std::uint32_t seed;
};

// Steps the match by a fixed frame time and runs the script after every frame; the
// events it pushes reach the next frame's poll.
class DuelClock final : public FrameClock {
public:
    explicit DuelClock(float frameMs);

    float ticks() override;
    void onEveryFrame(std::function<void(int)> callback) { script = std::move(callback); }
    // Frames the match has run.
    int frames() const { return calls - 1; }

private:
    float step;
    float now = 0.0f;
    int calls = 0;
    std::function<void(int)> script;
};

// One player's keys.
struct Controls {
    SDLKey thrust;
    SDLKey left;
    SDLKey right;
    SDLKey primary;
    SDLKey secondary;
    SDLKey special;
};

extern const std::array<Controls, 2> PLAYER_KEYS;

// What the pilot wants held this frame.
struct Intent {
    bool thrust = false;
    bool left = false;
    bool right = false;
    bool primary = false;
    bool secondary = false;
    bool special = false;
};

// Where the opponent is, seen from the pilot's ship.
struct Sight {
    // Degrees to turn to face the opponent, in (-180, 180]; positive is to the left.
    float turnDeg;
    float distancePx;
    // Close enough to the opponent's bearing that one more frame of turning would
    // not bring the nose closer.
    bool aimed;
};

// When a hunting ship closes in and fires what.
using Tactics = Intent (*)(const Sight&);

// How the attacker flies.
struct Flight {
    // Null: the ship turns once to face straight across the screen (player 1 turns
    // left to 180 degrees, player 2 right to 0) and then holds every trigger to the
    // end. Otherwise it hunts: it steers at the opponent every frame, flies by these
    // tactics and lets go of every key once the fight is decided.
    Tactics tactics = nullptr;
    // Hunting: the ship's turn rate, which sets how closely it can aim.
    float turnRateDegPer20Ms = 0.0f;
    // Facing across: the special is let go two frames after aiming (false: held).
    bool tapSpecial = false;
    // Facing across: the primary is let go for one frame this often (0: held
    // throughout), so that a charged beam is also fired on release.
    int pulsePrimaryFrames = 0;
};

// Flies one player's ship by pressing and releasing that player's keys, sending only
// the changes.
class DuelPilot {
public:
    DuelPilot(int slot, const Flight& flight, float frameMs);

    // Presses the keys held from the first frame.
    void start();
    // Called after every frame; decided once the match has named the winner.
    void fly(int frame, const Ship& self, const Ship& opponent, bool decided);

private:
    Intent faceAcross(int frame, const Ship& self);
    void hold(const Intent& intent);
    void set(SDLKey key, bool down);

    Controls keys;
    Flight flight;
    float frameMs;
    bool turnsLeft;
    float acrossDeg;
    int aimedAt = -1;
    std::map<SDLKey, bool> held;
};

// A Match in the test's scratch folder with its settings and sound, on the linked
// generated data.
class MatchDuel {
public:
    static constexpr int LEVEL = content::LOREN_GALAXY;

    MatchDuel() = default;
    ~MatchDuel();
    MatchDuel(const MatchDuel&) = delete;
    MatchDuel& operator=(const MatchDuel&) = delete;

    // Writes and loads the settings, starts the sound, drops stale events and seeds
    // the draws.
    void start(const Pace& fightPace);
    bool setup(int ship1, int ship2);
    // The attacker flies by flight while the other ship sits still, until the match
    // ends (the clock presses Escape at the frame limit). Returns what Match::run returns.
    int fight(int attacker, const Flight& flight);

    Match& getMatch() { return *match; }
    // The frame after which the result was first shown, -1 before.
    int getDecidedAt() const { return decidedAt; }
    int framesRun() const { return clock->frames(); }
    const testsupport::ScratchDir& getScratch() const { return dir; }

private:
    testsupport::ScratchDir dir;
    bool loaded = false;
    Settings settings;
    std::unique_ptr<AudioManager> audio;
    Pace pace{};
    std::unique_ptr<DuelClock> clock;
    std::unique_ptr<Match> match;
    int decidedAt = -1;
};

} // namespace duelkit
