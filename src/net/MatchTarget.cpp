// The match behind a rollback session.
#include "net/MatchTarget.h"

#include "match/Match.h"

MatchTarget::MatchTarget(Match& steppedMatch) : match(steppedMatch), fightSlots(steppedMatch.getFight()) {}

void
MatchTarget::reserveSlots(int count)
{
    fightSlots.reserveSlots(count);
    timelines.resize(static_cast<std::size_t>(count > 0 ? count : 0));
}

void
MatchTarget::save(int slot)
{
    fightSlots.save(slot);
    if (slot >= 0 && static_cast<std::size_t>(slot) < timelines.size()) {
        timelines[static_cast<std::size_t>(slot)] = match.getTimeline();
    }
}

void
MatchTarget::restore(int slot)
{
    fightSlots.restore(slot);
    if (slot >= 0 && static_cast<std::size_t>(slot) < timelines.size()) {
        match.getTimeline() = timelines[static_cast<std::size_t>(slot)];
    }
}

void
MatchTarget::step(const FightInput& input)
{
    match.stepDriven(input, fightSlots.isReplaying());
}

std::uint64_t
MatchTarget::digest() const
{
    return fightSlots.digest();
}
