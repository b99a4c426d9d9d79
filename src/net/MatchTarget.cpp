// The match behind a rollback session.
#include "net/MatchTarget.h"

#include "match/Match.h"

// Lets a rollback session save, restore and step a match by keeping a copy of the timeline and the
// frame number beside each fight snapshot, under the same slot. reserveSlots has to come first, as
// it sizes kept and marks the ring empty. Restoring winds frame back, so frames stepped again
// overwrite their own ring entries.
MatchTarget::MatchTarget(Match& steppedMatch) : match(steppedMatch), fightSlots(steppedMatch.getFight()) {}

void
MatchTarget::reserveSlots(int count)
{
    fightSlots.reserveSlots(count);
    kept.resize(static_cast<std::size_t>(count > 0 ? count : 0));
    // Zeros would make frame 0 look stepped already; -1 matches no frame that stepped lets
    // through.
    framesNumber.fill(-1);
}

void
MatchTarget::save(int slot)
{
    fightSlots.save(slot);
    if (slot >= 0 && static_cast<std::size_t>(slot) < kept.size()) {
        kept[static_cast<std::size_t>(slot)] = {match.getTimeline(), frame};
    }
}

void
MatchTarget::restore(int slot)
{
    fightSlots.restore(slot);
    if (slot >= 0 && static_cast<std::size_t>(slot) < kept.size()) {
        match.getTimeline() = kept[static_cast<std::size_t>(slot)].timeline;
        frame = kept[static_cast<std::size_t>(slot)].frame;
    }
}

void
MatchTarget::step(const FightInput& input)
{
    // Read before stepping, so the frame that ends the match is not itself marked as after the
    // end.
    const bool afterTheEnd = match.getTimeline().isOver();
    match.stepDriven(input, fightSlots.isReplaying());
    const std::size_t at = static_cast<std::size_t>(frame % FRAME_RING);
    frames[at] = {match.getFight().getFramesPlayed(), afterTheEnd};
    framesNumber[at] = frame;
    ++frame;
}

bool
MatchTarget::stepped(int steppedFrame, SteppedFrame& out) const
{
    if (steppedFrame < 0) {
        return false;
    }
    const std::size_t at = static_cast<std::size_t>(steppedFrame % FRAME_RING);
    // Frames 5 and 261 share entry 5, so the stored number tells which of them it holds.
    if (framesNumber[at] != steppedFrame) {
        return false;
    }
    out = frames[at];
    return true;
}

std::uint64_t
MatchTarget::digest() const
{
    return fightSlots.digest();
}
