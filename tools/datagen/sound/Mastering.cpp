// Final level stage shared by the music and the effects: centring, loudness, limiting.
#include "sound/Mastering.h"

#include "sound/AudioFormat.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace datagen::sound {

namespace {
// Works in place on a StereoBuffer through independent steps that a caller chains. Mixer::render
// removes the offset, sets the loudness, limits the peaks and finally rotates the loop. That order
// matters: centring shifts sample values, so it precedes measuring, and the limiter bends what the
// loudness step pushes above the knee. Gains and rotations apply equally to both channels, which
// preserves the stereo image.
constexpr double LOUDNESS_QUANTILE = 0.999;
constexpr float SILENCE = 1e-9f;
constexpr std::size_t HISTOGRAM_BINS = 4096;
// Above any pair of samples, so the first sample searched always counts.
constexpr float SILENCE_SEARCH_START = 4.0f;

void
scale(StereoBuffer& audio, float gain)
{
    for (float& sample : audio.left) {
        sample *= gain;
    }
    for (float& sample : audio.right) {
        sample *= gain;
    }
}

void
removeChannelOffset(std::vector<float>& channel)
{
    if (channel.empty()) {
        return;
    }
    // Summed in double, since a float total would lose small samples over a long track.
    double sum = 0.0;
    for (const float sample : channel) {
        sum += sample;
    }
    const float mean = static_cast<float>(sum / static_cast<double>(channel.size()));
    for (float& sample : channel) {
        sample -= mean;
    }
}

float
limitSample(float sample, float knee, float ceiling)
{
    const float magnitude = std::fabs(sample);
    if (magnitude <= knee) {
        return sample;
    }
    // The curve leaves the knee with slope one, so there is no kink. With knee 0.77 and ceiling
    // 1.0, a sample of 1.0 becomes 0.77 + 0.23 * tanh(1), about 0.945.
    const float room = ceiling - knee;
    const float bent = knee + room * std::tanh((magnitude - knee) / room);
    return std::copysign(bent, sample);
}
} // namespace

void
removeOffset(StereoBuffer& audio)
{
    removeChannelOffset(audio.left);
    removeChannelOffset(audio.right);
}

void
normalisePeak(StereoBuffer& audio, float peak)
{
    float loudest = 0.0f;
    for (std::size_t i = 0; i < audio.size(); ++i) {
        loudest = std::max({loudest, std::fabs(audio.left[i]), std::fabs(audio.right[i])});
    }
    // Silent or empty audio stays as it is, which avoids dividing by nearly zero.
    if (loudest > SILENCE) {
        scale(audio, peak / loudest);
    }
}

void
normaliseLoudness(StereoBuffer& audio, float level)
{
    float loudest = 0.0f;
    for (std::size_t i = 0; i < audio.size(); ++i) {
        loudest = std::max({loudest, std::fabs(audio.left[i]), std::fabs(audio.right[i])});
    }
    if (loudest <= SILENCE) {
        return;
    }
    // A histogram of the louder side's magnitude finds the quantile without sorting a copy.
    std::vector<std::size_t> histogram(HISTOGRAM_BINS, 0);
    // Maps the loudest magnitude to the last bin, 4095, so the index stays inside the histogram.
    const float binsPerUnit = static_cast<float>(HISTOGRAM_BINS - 1) / loudest;
    for (std::size_t i = 0; i < audio.size(); ++i) {
        const float magnitude = std::max(std::fabs(audio.left[i]), std::fabs(audio.right[i]));
        ++histogram[static_cast<std::size_t>(magnitude * binsPerUnit)];
    }
    // For 1,000,000 samples this is 1000. Below about 1000 samples it is 0, the search stops at
    // the top bin, and the result matches normalisePeak.
    const auto louder = static_cast<std::size_t>((1.0 - LOUDNESS_QUANTILE) * static_cast<double>(audio.size()));
    std::size_t counted = 0;
    std::size_t bin = HISTOGRAM_BINS - 1;
    while (bin > 0 && counted + histogram[bin] <= louder) {
        counted += histogram[bin];
        --bin;
    }
    // Takes the bin's upper edge, at most one bin too high. For the top bin that edge lies just
    // above loudest, hence the min below.
    const float quantile = static_cast<float>(bin + 1) / binsPerUnit;
    scale(audio, level / std::min(quantile, loudest));
}

void
softLimit(StereoBuffer& audio, float knee, float ceiling)
{
    for (float& sample : audio.left) {
        sample = limitSample(sample, knee, ceiling);
    }
    for (float& sample : audio.right) {
        sample = limitSample(sample, knee, ceiling);
    }
}

void
startAtQuietestSample(StereoBuffer& audio, double searchS)
{
    const std::size_t search = std::min(audio.size(), secondsToSamples(searchS));
    std::size_t quietest = 0;
    float lowest = SILENCE_SEARCH_START;
    for (std::size_t i = 0; i < search; ++i) {
        const float level = std::fabs(audio.left[i]) + std::fabs(audio.right[i]);
        // The strict comparison keeps the earliest of equally quiet samples.
        if (level < lowest) {
            lowest = level;
            quietest = i;
        }
    }
    const auto first = static_cast<std::ptrdiff_t>(quietest);
    std::rotate(audio.left.begin(), audio.left.begin() + first, audio.left.end());
    std::rotate(audio.right.begin(), audio.right.begin() + first, audio.right.end());
}

} // namespace datagen::sound
