// The rollback check: a fight stepped frame by frame, rolled back and stepped again at
// every frame, to show that a restored fight goes on exactly as the saved one did.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/Snapshot.h"
#include "computer/ComputerPilot.h"
#include "match/Fight.h"
#include "match/FightInput.h"

// After each frame t it has stepped for the first time, and for every depth k from 1
// to DEPTH that the frames so far allow, it restores the fight (and the computer
// pilots) as saved after frame t - k, steps frames t - k + 1 .. t again with the
// controls they were first stepped with, and compares the state it reaches with the
// one saved after frame t: both snapshots byte for byte and the fight's digest; and
// the controls the restored pilots choose again and the pilots' memories. Then it
// restores frame t and play goes on from there. Every frame's first stepping is
// thereby also the first run of each check that ends at it.
// Its snapshots are reserved when it is made: checking allocates nothing until a
// check fails (the report's text).
class RollbackCheck final {
public:
    static constexpr int DEPTH = 8;

    // Where a check failed: frame is the frame rolled back to (0: before the first
    // step), depth how many frames were stepped again, what the first thing whose
    // state differed.
    struct Failure {
        int frame = 0;
        int depth = 0;
        std::string what;
    };

    // fight is set up and not yet stepped; pilots fly its seats (null: a seat that
    // holds nothing). None is owned; all must outlive the check. Depths run from 1 to
    // deepest (at most DEPTH).
    RollbackCheck(Fight& fight, const std::array<ComputerPilot*, Fight::SEATS>& pilots, int deepest = DEPTH);

    // Steps the next frame as the pilots fly it and, when check is set, runs every
    // depth's check ending at it. Returns false once any check has failed.
    bool step(float frameMs, bool check = true);

    bool hasFailed() const { return failed; }
    const Failure& getFailure() const { return failure; }
    // Checks run so far, one per frame and depth.
    std::int64_t getChecksRun() const { return checksRun; }
    int getFramesStepped() const { return framesStepped; }

private:
    // What was saved after one frame (frame 0: before the first step), and what the
    // frame was stepped with.
    struct Saved {
        Snapshot state;
        std::uint64_t digest = 0;
        std::array<ComputerPilot::Memory, Fight::SEATS> pilots;
        float frameMs = 0.0f;
        FightInput input;
    };

    Saved& savedAfter(int frame) { return saved[static_cast<std::size_t>(frame % (DEPTH + 1))]; }
    void save(Saved& into);
    void restore(const Saved& from);
    // The controls the pilots choose for the coming frame.
    FightInput askPilots(float frameMs);
    // Rolls back depth frames from the last one stepped; false, with the failure
    // noted, when the frames stepped again part from the first time.
    bool checkDepth(int depth);
    void fail(int frame, int depth, const std::string& what);

    Fight& fight;
    std::array<ComputerPilot*, Fight::SEATS> pilots;
    int deepest;
    std::array<Saved, DEPTH + 1> saved;
    Snapshot again;
    int framesStepped = 0;
    std::int64_t checksRun = 0;
    bool failed = false;
    Failure failure;
};
