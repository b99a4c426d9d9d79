// A whole match as a rollback session steps it: the fight in its snapshots and the
// match's countdown and closing clocks beside them, so that the countdown and the
// result come on the same frame on both machines.
#pragma once

#include <cstdint>
#include <vector>

#include "match/MatchTimeline.h"
#include "net/FightTarget.h"
#include "net/RollbackTarget.h"

class Match;

class MatchTarget final : public RollbackTarget {
public:
    // match must be set up and outlive the target.
    explicit MatchTarget(Match& match);

    void reserveSlots(int count) override;
    void save(int slot) override;
    void restore(int slot) override;
    void step(const FightInput& input) override;
    std::uint64_t digest() const override;
    void setReplaying(bool on) override { fightSlots.setReplaying(on); }

private:
    Match& match;
    FightTarget fightSlots;
    std::vector<MatchTimeline> timelines;
};
