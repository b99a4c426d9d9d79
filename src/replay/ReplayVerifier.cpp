// Stepping a record again and comparing its digests.
#include "replay/ReplayVerifier.h"

#include <memory>

#include "base/Player.h"
#include "match/MatchTimeline.h"
#include "replay/CheckpointClock.h"
#include "replay/FightStage.h"
#include "replay/ReplayCursor.h"
#include "replay/ReplayHeaders.h"

namespace {

ReplayVerifier::Result
differsAt(std::uint32_t frame)
{
    ReplayVerifier::Result result;
    result.outcome = ReplayVerifier::Outcome::DIFFERS;
    result.frame = frame;
    return result;
}

} // namespace

// A fresh Result already holds REFUSED, so the early returns only need to give a problem. After
// them, the recorded inputs drive a new fight built from the header, and the first mismatch ends
// the run.
ReplayVerifier::Result
ReplayVerifier::verify(const replay::ReplayRecord& record, SDL_Surface* screen)
{
    Result result;
    const replay::ReplayHeader& header = record.header;
    Fight::Setup choices;
    choices.level = header.level;
    choices.ships = {header.ships[players::SLOT_ONE], header.ships[players::SLOT_TWO]};
    choices.areaWidth = header.areaWidth;
    choices.areaHeight = header.areaHeight;
    choices.seed = header.seed;
    // A stage holds a whole fight: on the heap, not the stack.
    const auto stage = std::make_unique<FightStage>();
    if (!stage->build(choices, screen)) {
        result.problem = "its fight could not be built from this game's data";
        return result;
    }
    // The data digest is taken from the sets the stage holds, so the stage must be built first. A
    // non-empty answer is the reason for the refusal.
    result.problem = replay::whyIncompatible(header, replay::dataDigest(stage->getSets()));
    if (!result.problem.empty()) {
        return result;
    }

    Fight& fight = stage->getFight();
    MatchTimeline timeline;
    replay::CheckpointClock clock;
    ReplayCursor frames(record);
    std::size_t checkpoint = 0;
    float frameMs = 0.0f;
    FightInput input;
    while (frames.nextFrame(frameMs, input)) {
        // The match ended there: a record that goes on was made by other rules.
        if (timeline.isOver()) {
            return differsAt(frames.getFrame());
        }
        timeline.advance(fight, frameMs, input);
        // Digests are compared only at checkpoints, so the frame reported is where a difference
        // was noticed; the fights may have parted at any frame since the previous checkpoint.
        if (clock.isDue(fight)) {
            // The size test comes first: a record with too few checkpoints differs here instead of
            // being read past its end.
            if (checkpoint >= record.checkpoints.size() || record.checkpoints[checkpoint] != fight.digest()) {
                return differsAt(frames.getFrame());
            }
            ++checkpoint;
        }
    }
    // Checkpoints left over mean the replay reached fewer than were recorded; the final digest
    // covers the frames after the last checkpoint. The timeline need not be over, since a
    // recording stops early when its room is used up.
    if (checkpoint != record.checkpoints.size() || record.finalDigest != fight.digest()) {
        return differsAt(record.frameCount);
    }
    result.outcome = Outcome::MATCHES;
    result.frame = record.frameCount;
    result.destroyedShip = fight.getDestroyedShip();
    result.problem.clear();
    return result;
}

std::string
ReplayVerifier::describe(const std::string& file, const Result& result)
{
    switch (result.outcome) {
    case Outcome::MATCHES: {
        // The winner holds the other slot: destroyedShip 0 gives 1 - 0, slot 1.
        const std::string winner = result.destroyedShip == Fight::NO_SHIP
                                       ? std::string("no winner")
                                       : "Player " + std::to_string(players::playerOf(1 - result.destroyedShip)) + " wins";
        return file + ": ok, " + winner + ", " + std::to_string(result.frame) + " frames";
    }
    case Outcome::DIFFERS:
        return file + ": differs at frame " + std::to_string(result.frame);
    default:
        return file + ": refused: " + result.problem;
    }
}
