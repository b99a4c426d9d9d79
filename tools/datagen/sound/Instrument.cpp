// Base of every voice that turns a note into samples.
#include "sound/Instrument.h"

#include "sound/AudioFormat.h"

#include <algorithm>

namespace datagen::sound {

namespace {
constexpr double TAIL_FADE_S = 0.004;
} // namespace

void
Instrument::fadeTail(std::vector<float>& samples)
{
    const std::size_t fade = std::min(samples.size(), secondsToSamples(TAIL_FADE_S));
    const std::size_t first = samples.size() - fade;
    for (std::size_t i = 0; i < fade; ++i) {
        samples[first + i] *= static_cast<float>(fade - i) / static_cast<float>(fade + 1);
    }
}

} // namespace datagen::sound
