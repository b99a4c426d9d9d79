// The fight as a rollback session steps it: numbered snapshots reserved before play,
// one frame at the fixed 60 steps a second per step.
#pragma once

#include <cstdint>
#include <vector>

#include "base/Snapshot.h"
#include "net/RollbackTarget.h"

class Fight;

class FightTarget final : public RollbackTarget {
public:
    // fight must be set up and outlive the target.
    explicit FightTarget(Fight& fight);

    void reserveSlots(int count) override;
    void save(int slot) override;
    void restore(int slot) override;
    void step(const FightInput& input) override;
    std::uint64_t digest() const override;
    // The fight keeps the frames it steps again silent by itself (it knows how far it
    // was ever stepped); this only notes that the session is stepping them.
    void setReplaying(bool on) override { replaying = on; }
    bool isReplaying() const { return replaying; }

private:
    // Null, logged, for a slot that was not reserved.
    Snapshot* slotAt(int slot);

    Fight& fight;
    std::vector<Snapshot> slots;
    bool replaying = false;
};
