// One fight as its rules see it: the two ships, the sector's hazards and the play
// area, stepped a frame at a time by both seats' controls.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "base/LinkBook.h"
#include "base/Player.h"
#include "base/Random.h"
#include "base/Snapshot.h"
#include "base/StateArchive.h"
#include "match/FightInput.h"
#include "match/ObjectManager.h"

class Ship;
class SoundPlayer;
class SpriteBase;

// Everything the rules read and write lives here, and only step changes it: the
// screen plays no part (the caller paints the registry when it likes, or never).
// Built once per fight; nothing is allocated after setup.
class Fight final {
public:
    static constexpr int SEATS = players::COUNT;
    static constexpr int NO_SHIP = -1;

    // The choices and the play area a fight is built from.
    struct Setup {
        int level = 0;
        std::array<int, SEATS> ships{};
        int areaWidth = 0;
        int areaHeight = 0;
        // Seeds the fight's random streams: the same seed and the same inputs play the
        // same fight.
        std::uint32_t seed = Random::DEFAULT_SEED;
    };
    // What the fight's objects are drawn from and play their sounds through; not owned,
    // and they must outlive the fight. A slot's frames may be shared with the other's.
    struct Assets {
        std::array<SpriteBase*, SEATS> shipFrames{};
        // Null for a sector without hazards.
        SpriteBase* hazardFrames = nullptr;
        SDL_Surface* background = nullptr;
        SoundPlayer* effects = nullptr;
    };

    Fight() = default;
    Fight(const Fight&) = delete;
    Fight& operator=(const Fight&) = delete;

    // Logs and refuses a level or ship index outside the tables.
    static bool isPlayable(int level, int ship1, int ship2);

    // Builds both ships and the sector's hazards and puts the ships at their starts,
    // each aimed at the other. A level or ship index outside the tables is logged and
    // refused (false, nothing built); so is a second call.
    bool setup(const Setup& choices, const Assets& assets);

    // One frame of play, frameMs long: the seats' controls (from the second frame of
    // play on), the objects' updates, the hit rules, the result, and what showing the
    // objects decides. A paused frame only does the last.
    void step(float frameMs, const FightInput& input);
    // A frame before play (the countdown): only what showing the objects decides.
    void wait();

    // Whether the coming step reads the seats' controls: not on the first frame of play.
    bool takesControls() const { return playStarted; }
    // The slot of the ship whose death finished first, NO_SHIP before.
    int getDestroyedShip() const { return registry.getDestroyedShip(); }
    bool isDecided() const { return getDestroyedShip() != NO_SHIP; }
    bool hasLeft() const { return left; }
    int getFramesPlayed() const { return framesPlayed; }

    // A hash of everything the rules read and write: equal states give equal values.
    std::uint64_t digest() const;

    // Saving and restoring a whole fight within a frame, for rolling it back. A
    // snapshot holds every field of every object in play or in a pool, the links
    // between them by the numbers of their places, the random streams and the
    // fight's own counters; what only the screen needs is left out.
    // The room a snapshot of this fight takes, known once it is set up (0 before).
    std::size_t getSnapshotSize() const { return snapshotSize; }
    // Makes snapshot ready for this fight and any built from the same choices: the
    // one allocation; saving and restoring allocate nothing.
    void prepare(Snapshot& snapshot) const;
    // False (logged, nothing saved) for a snapshot not prepared for this fight.
    bool save(Snapshot& snapshot);
    // Puts the fight back, in place, as snapshot saved it: every sprite forgets what
    // it painted and the next drawAll repaints the whole play area (isRepaintDue
    // tells a caller that paints more over it). Frames stepped again, up to the
    // furthest one stepped before, play no sound: their sounds were heard the first
    // time. False (logged, nothing changed) for a snapshot of another fight or an
    // empty one.
    bool restore(const Snapshot& snapshot);
    bool isRepaintDue() const { return registry.isRepaintDue(); }
    // Where two snapshots of this fight first part: the object's place (as
    // "ship 2, primary weapon 4"), "the fight" for its own fields, or empty when they
    // hold the same state. For reports; it allocates.
    std::string firstDifference(const Snapshot& first, const Snapshot& second) const;

    ObjectManager& getRegistry() { return registry; }
    const ObjectManager& getRegistry() const { return registry; }
    Ship* getShip(int slot) const { return registry.getShip(slot); }
    int getAreaWidth() const { return choices.areaWidth; }
    int getAreaHeight() const { return choices.areaHeight; }
    const Setup& getSetup() const { return choices; }

    // One frame of a seat's controls on a ship (nothing for null): thrust, the turns,
    // then the three fire gates.
    static void steerShip(Ship* ship, const PilotControls& held);
    // The seed of the computer pilot of a seat in a fight seeded fightSeed: each
    // pilot draws from its own stream, apart from the fight's.
    static std::uint32_t pilotSeed(std::uint32_t fightSeed, int slot);

private:
    // The fight's one field list: the registry's objects, then its own.
    void serialize(StateArchive& io);
    // Measures a snapshot, enters the links' places and names every object's section.
    void layOutSnapshots();

    bool built = false;
    Setup choices;
    // What the rules draw, and what only changes how the fight looks (where death
    // bursts go off), kept apart so that looks never move the rules.
    Random rules;
    Random looks;
    ObjectManager registry;
    bool playStarted = false;
    bool left = false;
    std::int32_t framesPlayed = 0;
    // Not state: how far the fight has ever been stepped, so that frames stepped
    // again after a restore stay silent.
    std::int32_t furthestFramePlayed = 0;
    SoundPlayer* effects = nullptr;
    LinkBook links;
    std::size_t snapshotSize = 0;
    // Marks the snapshots of fights built from these choices.
    std::uint64_t snapshotMark = 0;
    StateArchive::Sections sections;
    // Each section's object, named.
    std::vector<std::string> sectionNames;
};
