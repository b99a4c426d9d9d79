// Torch's Screaming Phoenix flame: a spark that bursts almost at once where it is set.
#include "weapons/ScreamingPhoenix.h"

#include <iterator>

#include "base/Random.h"
#include "weapons/FieldTable.h"

namespace {

// In the order a draw's remainder picks them.
constexpr FrameRange BLASTS[] = {
    frames::torch::SCREAMING_PHOENIX_BLAST_A,
    frames::torch::SCREAMING_PHOENIX_BLAST_B,
    frames::torch::SCREAMING_PHOENIX_BLAST_C,
};
constexpr int BLAST_COUNT = static_cast<int>(std::size(BLASTS));

} // namespace

ScreamingPhoenix::ScreamingPhoenix()
    : FieldWeapon(fields::SCREAMING_PHOENIX)
{
}

void
ScreamingPhoenix::launch(float launchX, float launchY, float headingDeg)
{
    Weapon::launch(launchX, launchY, headingDeg);
    const FrameRange& blast = BLASTS[randomBelow(BLAST_COUNT)];
    explosionFirstFrame = blast.first;
    explosionLastFrame = blast.last;
    lifetime = static_cast<float>(randomInt() / RANDOM_PER_LIFETIME_MS);
}
