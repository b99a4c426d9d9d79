// The rollback check: a fight stepped frame by frame, rolled back and stepped again at
// every frame, to show that a restored fight goes on exactly as the saved one did.
#include "computer/RollbackCheck.h"

#include <algorithm>

namespace {

// Steps a fight while keeping the state, inputs, digest and pilot memories of recent frames, then
// goes back to them and replays to compare. Each step asks the pilots, advances the fight and
// saves; a check restores an older frame, steps it forward with the recorded inputs and compares
// the end with what was saved. The first mismatch is recorded and stops further stepping.
std::string
pilotName(int slot)
{
    return "the computer pilot of seat " + std::to_string(slot + 1);
}

} // namespace

RollbackCheck::RollbackCheck(Fight& checkedFight, const std::array<ComputerPilot*, Fight::SEATS>& seatPilots,
                             int deepestCheck)
    : fight(checkedFight), pilots(seatPilots), deepest(std::clamp(deepestCheck, 1, DEPTH))
{
    for (Saved& frame : saved) {
        fight.prepare(frame.state);
    }
    fight.prepare(again);
    // Frame 0 is saved before any step, since a depth 1 check after the first step goes back to
    // it.
    save(savedAfter(0));
}

void
RollbackCheck::save(Saved& into)
{
    fight.save(into.state);
    into.digest = fight.digest();
    for (std::size_t slot = 0; slot < pilots.size(); ++slot) {
        if (pilots[slot] != nullptr) {
            into.pilots[slot] = pilots[slot]->save();
        }
    }
}

void
RollbackCheck::restore(const Saved& from)
{
    fight.restore(from.state);
    for (std::size_t slot = 0; slot < pilots.size(); ++slot) {
        if (pilots[slot] != nullptr) {
            pilots[slot]->restore(from.pilots[slot]);
        }
    }
}

FightInput
RollbackCheck::askPilots(float frameMs)
{
    FightInput input;
    // Asking a pilot can advance its memory, so while the fight takes no controls none is asked
    // and the inputs stay at their defaults.
    if (fight.takesControls()) {
        for (std::size_t slot = 0; slot < pilots.size(); ++slot) {
            if (pilots[slot] != nullptr) {
                input.seats[slot] = pilots[slot]->controls(frameMs);
            }
        }
    }
    return input;
}

bool
RollbackCheck::step(float frameMs, bool check)
{
    if (failed) {
        return false;
    }
    // Pilots choose from the fight as it stands before the step, and the replay must ask them at
    // the same point.
    const FightInput input = askPilots(frameMs);
    fight.step(frameMs, input);
    ++framesStepped;
    Saved& now = savedAfter(framesStepped);
    now.frameMs = frameMs;
    now.input = input;
    save(now);
    if (check) {
        // Early on there are fewer frames to go back to: after frame 2, a deepest of 5 still
        // checks only depths 1 and 2.
        for (int depth = 1; depth <= std::min(deepest, framesStepped) && !failed; ++depth) {
            checkDepth(depth);
        }
        // Play goes on from the frame as it was first stepped.
        restore(now);
    }
    return !failed;
}

bool
RollbackCheck::checkDepth(int depth)
{
    ++checksRun;
    const int from = framesStepped - depth;
    restore(savedAfter(from));
    // At frame 10 with depth 3, frame 7 is restored and 8, 9 and 10 are stepped again.
    for (int frame = from + 1; frame <= framesStepped; ++frame) {
        const Saved& first = savedAfter(frame);
        // The recorded input drives the step, but the pilots are asked anyway: it moves their
        // memories on and shows whether they choose alike.
        const FightInput chosen = askPilots(first.frameMs);
        for (std::size_t slot = 0; slot < pilots.size(); ++slot) {
            if (chosen.seats[slot] != first.input.seats[slot]) {
                fail(from, depth, pilotName(static_cast<int>(slot)) + " chose other controls for frame "
                                      + std::to_string(frame));
                return false;
            }
        }
        fight.step(first.frameMs, first.input);
    }
    const Saved& target = savedAfter(framesStepped);
    // Saved into separate storage, so the first run's frame stays intact for comparing and for the
    // restore in step.
    fight.save(again);
    if (!again.sameState(target.state)) {
        fail(from, depth, fight.firstDifference(target.state, again));
        return false;
    }
    if (fight.digest() != target.digest) {
        fail(from, depth, "the fight's digest");
        return false;
    }
    for (std::size_t slot = 0; slot < pilots.size(); ++slot) {
        // Catches a pilot whose memory drifted, such as in its random draws, though its controls
        // matched throughout.
        if (pilots[slot] != nullptr && pilots[slot]->save() != target.pilots[slot]) {
            fail(from, depth, pilotName(static_cast<int>(slot)));
            return false;
        }
    }
    return true;
}

void
RollbackCheck::fail(int frame, int depth, const std::string& what)
{
    failed = true;
    // The frame rolled back to, not the one where the difference showed.
    failure.frame = frame;
    failure.depth = depth;
    failure.what = what;
}
