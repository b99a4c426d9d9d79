// Plucked-string voice (Karplus-Strong): a noise burst ringing in a tuned delay loop.
#include "sound/PluckInstrument.h"

#include "sound/AudioFormat.h"
#include "sound/Envelope.h"
#include "sound/Filter.h"
#include "sound/Prng.h"

#include <algorithm>
#include <cmath>

namespace datagen::sound {

namespace {
// Fills the first loop length with filtered noise, then builds later samples from slightly weaker,
// smoothed copies of those one period earlier, so the noise settles into a decaying tone. The left
// buffer is both delay line and output, so the string must be finished before the DC blocker and
// envelope rewrite it in place. The seed picks the noise, so equal arguments give equal notes.
constexpr double DECIBELS_PER_SUSTAIN = -60.0;
constexpr double MAX_LOOP_DAMPING = 0.5;
constexpr double PICK_CUTOFF_MIN_HZ = 800.0;
constexpr double PICK_CUTOFF_OCTAVES = 4.0;
constexpr double DC_BLOCK_POLE = 0.995;
constexpr AdsrShape HELD_SHAPE{0.0005, 0.1, 1.0, 0.0};
} // namespace

PluckInstrument::PluckInstrument(const PluckPatch& patchIn)
    : patch(patchIn)
{
}

void
PluckInstrument::render(const NoteEvent& note, double gateS, std::uint64_t seed, RenderedNote& out) const
{
    AdsrShape shape = HELD_SHAPE;
    shape.releaseS = patch.releaseS;
    const std::size_t length = secondsToSamples(Envelope::lengthS(shape, gateS));
    // NoteCache passes in buffers that held earlier notes, and the loop below adds onto y, so it
    // has to start at zero.
    out.left.assign(length, 0.0f);
    out.right.clear();

    const double hz = midiToHz(note.midi);
    const double damping = MAX_LOOP_DAMPING * (1.0 - std::clamp(patch.brightness, 0.0, 1.0));
    // The loop's two-point average delays by `damping` samples; take it off the line.
    const double delay = std::max(2.0, SAMPLE_RATE_HZ / hz - damping);
    // The signal goes round about hz times a second, so the 60 dB are spread over sustainS * hz
    // passes: 1.5 s at 440 Hz is 660 passes with a gain of about 0.9896 each.
    const double loopGain = std::pow(10.0, DECIBELS_PER_SUSTAIN / 20.0 / (std::max(0.01, patch.sustainS) * hz));

    Prng random(seed);
    Filter pick(FilterMode::LowPass, PICK_CUTOFF_MIN_HZ * std::exp2(PICK_CUTOFF_OCTAVES * patch.brightness));
    const std::size_t burst = std::min(length, static_cast<std::size_t>(delay));
    std::vector<float>& y = out.left;
    for (std::size_t i = 0; i < burst; ++i) {
        y[i] = pick.process(random.bipolar()) * note.velocity;
    }
    for (std::size_t i = 0; i < length; ++i) {
        // As delay is at least 2, whole + 1 stays below i and only finished samples are read.
        // Positions under 1 are skipped because y[whole - 1] would not exist.
        const double readPosition = static_cast<double>(i) - delay;
        if (readPosition < 1.0) {
            continue;
        }
        const std::size_t whole = static_cast<std::size_t>(readPosition);
        const double fraction = readPosition - static_cast<double>(whole);
        const double delayed = y[whole] + (y[whole + 1] - y[whole]) * fraction;
        const double before = y[whole - 1] + (y[whole] - y[whole - 1]) * fraction;
        y[i] += static_cast<float>(loopGain * ((1.0 - damping) * delayed + damping * before));
    }

    Envelope release(shape, gateS);
    double previousIn = 0.0;
    double previousOut = 0.0;
    for (float& sample : y) {
        const double blocked = sample - previousIn + DC_BLOCK_POLE * previousOut;
        previousIn = sample;
        previousOut = blocked;
        sample = static_cast<float>(blocked) * release.next() * patch.level;
    }
    fadeTail(y);
}

} // namespace datagen::sound
