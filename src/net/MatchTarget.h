// A whole match as a rollback session steps it: the fight in its snapshots and the
// match's countdown and closing clocks beside them, so that the countdown and the
// result come on the same frame on both machines.
#pragma once

#include <array>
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

    // What a session's frame was, while it is among the last FRAME_RING stepped: the
    // fight's frames of play after it, and whether the match was already over (its
    // closing time run out) when it was stepped.
    struct SteppedFrame {
        std::int32_t played = 0;
        bool afterTheEnd = false;
    };
    bool stepped(int frame, SteppedFrame& out) const;

    static constexpr int FRAME_RING = 256;

private:
    Match& match;
    FightTarget fightSlots;
    struct Kept {
        MatchTimeline timeline;
        int frame = 0;
    };
    std::vector<Kept> kept;
    // The session's frame stepped next, and the fight's frames of play after each.
    int frame = 0;
    std::array<SteppedFrame, FRAME_RING> frames{};
    std::array<int, FRAME_RING> framesNumber{};
};
