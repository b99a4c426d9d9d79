// What a rollback session steps: a game that can save its whole state into numbered
// slots and go back to one. The fight takes this part through an adapter.
#pragma once

#include <cstdint>

#include "match/FightInput.h"

class RollbackTarget {
public:
    RollbackTarget() = default;
    RollbackTarget(const RollbackTarget&) = delete;
    RollbackTarget& operator=(const RollbackTarget&) = delete;
    virtual ~RollbackTarget() = default;

    // Called once, before anything else: room for this many saved states, slots 0
    // to count - 1. Nothing is allocated by the calls after it.
    virtual void reserveSlots(int count) = 0;
    virtual void save(int slot) = 0;
    virtual void restore(int slot) = 0;
    // One frame at the fixed 60 steps a second.
    virtual void step(const FightInput& input) = 0;
    // Equal states give equal values on both machines.
    virtual std::uint64_t digest() const = 0;
    // While on, the frames stepped are frames stepped before, again: they make no sound.
    virtual void setReplaying(bool replaying) = 0;
};
