// The fight behind a rollback session.
#include "net/FightTarget.h"

#include <string>

#include "base/ErrorLog.h"
#include "match/Fight.h"
#include "match/FrameClock.h"

// Lets a rollback session save, restore and step one fight through numbered snapshots.
// reserveSlots() has to come first, since it creates the slots and lets the fight prepare each
// one; saving or restoring any other slot is logged and changes nothing.
FightTarget::FightTarget(Fight& steppedFight) : fight(steppedFight) {}

void
FightTarget::reserveSlots(int count)
{
    slots.resize(static_cast<std::size_t>(count > 0 ? count : 0));
    for (Snapshot& slot : slots) {
        fight.prepare(slot);
    }
}

Snapshot*
FightTarget::slotAt(int slot)
{
    if (slot < 0 || static_cast<std::size_t>(slot) >= slots.size()) {
        logError("ERROR: FightTarget: no snapshot slot " + std::to_string(slot));
        return nullptr;
    }
    return &slots[static_cast<std::size_t>(slot)];
}

void
FightTarget::save(int slot)
{
    if (Snapshot* snapshot = slotAt(slot)) {
        fight.save(*snapshot);
    }
}

void
FightTarget::restore(int slot)
{
    if (const Snapshot* snapshot = slotAt(slot)) {
        fight.restore(*snapshot);
    }
}

void
FightTarget::step(const FightInput& input)
{
    // The frame time is fixed, so stepping again after a restore covers the same time.
    fight.step(FrameClock::PACED_FRAME_MS, input);
}

std::uint64_t
FightTarget::digest() const
{
    return fight.digest();
}
