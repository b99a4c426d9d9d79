// The game's two sound effects, synthesised from scratch.
#include "sound/SoundEffects.h"

#include "sound/AudioFormat.h"
#include "sound/Filter.h"
#include "sound/GameMix.h"
#include "sound/Mastering.h"
#include "sound/Oscillator.h"
#include "sound/Prng.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace datagen::sound {

namespace {
// Each effect is first brought past its ceiling and then bent back under it, which
// keeps it dense and present at the low peak the game's mix allows.
constexpr float DRIVE_LEVEL = 1.25f * EFFECT_CEILING;
// The peak is first raised to 1.25 ceilings, so with the knee at 0.7 anything above 0.7 / 1.25 =
// 56% of that peak falls in the range that gets bent.
constexpr float LIMIT_KNEE = 0.7f * EFFECT_CEILING;
constexpr double ATTACK_S = 0.0015;
constexpr int CONTROL_INTERVAL_SAMPLES = 16;
constexpr double END_FADE_S = 0.02;
// Fixed seeds give the same noise, and so the same effect, on each run.
constexpr std::uint64_t BONK_SEED = 0xB0B;
constexpr std::uint64_t EXPLOSION_SEED = 0xB00;

// Bonk: the modes of a struck metal bar (non-harmonic ratios) over a thump.
constexpr double BONK_LENGTH_S = 0.36;
constexpr double BONK_BASE_HZ = 392.0;
// One index links the ratios, levels and decays, so the three arrays must keep the same order.
// Higher modes start quieter and die sooner, which dulls the ring as it fades. The second mode
// rings at 392 * 2.756 = 1080 Hz and the fourth near 3502 Hz, right where the click's band-pass
// sits.
constexpr std::array<double, 4> BAR_MODE_RATIOS{1.0, 2.756, 5.404, 8.933};
constexpr std::array<float, 4> BAR_MODE_LEVELS{1.0f, 0.55f, 0.3f, 0.16f};
constexpr std::array<double, 4> BAR_MODE_DECAYS_S{0.11, 0.06, 0.035, 0.02};
// The strike bends every mode down onto pitch, which gives the "bonk".
constexpr double BONK_BEND_SEMITONES = 4.0;
constexpr double BONK_BEND_S = 0.012;
constexpr double BONK_THUMP_START_HZ = 220.0;
constexpr double BONK_THUMP_END_HZ = 90.0;
constexpr double BONK_THUMP_SWEEP_S = 0.02;
constexpr double BONK_THUMP_DECAY_S = 0.045;
constexpr float BONK_THUMP_LEVEL = 0.9f;
constexpr double BONK_CLICK_HZ = 3500.0;
constexpr double BONK_CLICK_DECAY_S = 0.006;
constexpr float BONK_CLICK_LEVEL = 0.8f;
constexpr float BONK_DRIVE = 0.6f;
// The right side's partials start a little later in their cycle: a hint of width.
constexpr double BONK_STEREO_PHASE = 0.13;

// Explosion: crack, falling noise body, thump, rumble and flying debris.
constexpr double EXPLODE_LENGTH_S = 1.4;
constexpr double CRACK_DECAY_S = 0.02;
constexpr double CRACK_CUTOFF_HZ = 1200.0;
constexpr float CRACK_LEVEL = 0.9f;
constexpr double BODY_START_HZ = 7000.0;
constexpr double BODY_END_HZ = 220.0;
constexpr double BODY_SWEEP_S = 0.25;
constexpr double BODY_DECAY_S = 0.32;
constexpr float BODY_LEVEL = 1.1f;
constexpr double THUMP_START_HZ = 120.0;
constexpr double THUMP_END_HZ = 34.0;
constexpr double THUMP_SWEEP_S = 0.07;
constexpr double THUMP_DECAY_S = 0.3;
constexpr float THUMP_LEVEL = 1.3f;
constexpr double RUMBLE_CUTOFF_HZ = 160.0;
constexpr double RUMBLE_ATTACK_S = 0.04;
constexpr double RUMBLE_DECAY_S = 0.42;
constexpr float RUMBLE_LEVEL = 2.2f;
// Leaky integration turns white noise into deep brown noise.
constexpr double BROWN_LEAK = 0.995;
// Brings the integrated noise back to about the level of white noise.
constexpr double BROWN_GAIN = 8.0;
constexpr double DEBRIS_CUTOFF_HZ = 2600.0;
constexpr double DEBRIS_RATE_PER_S = 90.0;
constexpr double DEBRIS_DECAY_S = 0.35;
constexpr float DEBRIS_LEVEL = 0.5f;
// A single-sample kick must be strong to ring the narrow band-pass audibly.
constexpr float DEBRIS_KICK = 6.0f;
constexpr float EXPLODE_DRIVE = 0.5f;

// Returns the per-sample factor that takes a level down to 1/e, about 37%, in the given time; it
// is not the time to silence. At 44.1 kHz, 0.02 s is 882 samples, and exp(-1/882) applied 882
// times gives exp(-1). The time must be above zero.
double
decayFactor(double seconds)
{
    return std::exp(-1.0 / (seconds * SAMPLE_RATE_HZ));
}

// Ramps the first samples up and the last ones down so the effect starts and ends in silence.
void
shapeEnds(StereoBuffer& audio)
{
    const std::size_t attack = secondsToSamples(ATTACK_S);
    const std::size_t fade = secondsToSamples(END_FADE_S);
    for (std::size_t i = 0; i < audio.size(); ++i) {
        float gain = 1.0f;
        // A ramp of zero length never reaches the division, because no index is below it.
        if (i < attack) {
            gain = static_cast<float>(i) / static_cast<float>(attack);
        }
        // Reaches 0 on the last sample, which makes that sample fully silent. The index stays
        // below size(), so the subtraction can't wrap, and an empty buffer never enters the loop.
        const std::size_t fromEnd = audio.size() - 1 - i;
        if (fromEnd < fade) {
            // Multiplying keeps both ramps in force if a short buffer makes them overlap.
            gain *= static_cast<float>(fromEnd) / static_cast<float>(fade);
        }
        audio.left[i] *= gain;
        audio.right[i] *= gain;
    }
}

// Dividing by tanh(1 + drive) maps an input of 1 to exactly 1 whatever the drive. Louder input
// still goes slightly above: with a drive of 0.6 the output tends to 1 / tanh(1.6), about 1.08. A
// drive of -1 would divide by zero.
float
saturate(float sample, float drive)
{
    return std::tanh(sample * (1.0f + drive)) / std::tanh(1.0f + drive);
}

// The order matters. Removing the offset can lift the silent ends off zero, so they are shaped a
// second time at the close. That last pass only multiplies by gains from 0 to 1, so it can't push
// the peak back over the ceiling the limiter has set.
void
finish(StereoBuffer& audio)
{
    shapeEnds(audio);
    removeOffset(audio);
    normalisePeak(audio, DRIVE_LEVEL);
    softLimit(audio, LIMIT_KNEE, EFFECT_CEILING);
    shapeEnds(audio);
}
} // namespace

// Phases and levels carry over from sample to sample, and each level is used before it decays, so
// the strike starts at full strength. The slowest mode is down to exp(-0.36 / 0.11), about 4%,
// when the buffer ends, and the closing fade hides the rest.
StereoBuffer
renderBonk()
{
    StereoBuffer audio(secondsToSamples(BONK_LENGTH_S));
    Prng random(BONK_SEED);
    Filter click(FilterMode::BandPass, BONK_CLICK_HZ, 1.0);
    std::array<double, BAR_MODE_RATIOS.size()> leftPhases{};
    std::array<double, BAR_MODE_RATIOS.size()> rightPhases{};
    // Offsets are in cycles: 0.13, 0.26, 0.39 and 0.52. Both sides later advance by the same step,
    // so these differences last for the whole sound. The right side therefore starts away from
    // zero, and the opening ramp in finish covers that jump.
    for (std::size_t m = 0; m < rightPhases.size(); ++m) {
        rightPhases[m] = BONK_STEREO_PHASE * static_cast<double>(m + 1);
    }
    std::array<double, BAR_MODE_RATIOS.size()> levels{};
    std::array<double, BAR_MODE_RATIOS.size()> decays{};
    for (std::size_t m = 0; m < levels.size(); ++m) {
        levels[m] = BAR_MODE_LEVELS[m];
        decays[m] = decayFactor(BAR_MODE_DECAYS_S[m]);
    }
    Oscillator thump(Wave::Sine);
    double thumpLevel = 1.0;
    const double thumpDecay = decayFactor(BONK_THUMP_DECAY_S);
    double clickLevel = BONK_CLICK_LEVEL;
    const double clickDecay = decayFactor(BONK_CLICK_DECAY_S);

    for (std::size_t i = 0; i < audio.size(); ++i) {
        const double t = static_cast<double>(i) / SAMPLE_RATE_HZ;
        // The bend starts 4 semitones high, a factor of 2^(4/12) = 1.26, so the lowest mode begins
        // near 494 Hz. After 0.012 s about 1.5 semitones are left.
        const double bend = std::exp2(BONK_BEND_SEMITONES * std::exp(-t / BONK_BEND_S) / 12.0);
        float left = 0.0f;
        float right = 0.0f;
        for (std::size_t m = 0; m < levels.size(); ++m) {
            // The pitch changes with each sample, so the phase is summed up step by step. Taking
            // the sine of frequency times t would bend the pitch wrongly while the frequency
            // moves.
            const double step = BONK_BASE_HZ * BAR_MODE_RATIOS[m] * bend / SAMPLE_RATE_HZ;
            left += static_cast<float>(levels[m]) * Oscillator::sine(leftPhases[m]);
            right += static_cast<float>(levels[m]) * Oscillator::sine(rightPhases[m]);
            leftPhases[m] += step;
            rightPhases[m] += step;
            levels[m] *= decays[m];
        }
        const double thumpHz =
            BONK_THUMP_END_HZ + (BONK_THUMP_START_HZ - BONK_THUMP_END_HZ) * std::exp(-t / BONK_THUMP_SWEEP_S);
        // The thump and the click are made once per sample and added equally to both sides, which
        // keeps them in the centre; only the modes differ between left and right.
        const float low = static_cast<float>(thumpLevel) * BONK_THUMP_LEVEL * thump.next(thumpHz);
        thumpLevel *= thumpDecay;
        const float tick = static_cast<float>(clickLevel) * click.process(random.bipolar());
        clickLevel *= clickDecay;
        // The mode levels alone can add up to 2.01 and the thump adds up to 0.9, so the sum is
        // squeezed before it is stored.
        audio.left[i] = saturate(left + low + tick, BONK_DRIVE);
        audio.right[i] = saturate(right + low + tick, BONK_DRIVE);
    }
    finish(audio);
    return audio;
}

// The layers share one generator, so the order of the random calls is part of the sound: adding or
// removing a draw changes all the noise after it.
StereoBuffer
renderExplosion()
{
    StereoBuffer audio(secondsToSamples(EXPLODE_LENGTH_S));
    Prng random(EXPLOSION_SEED);
    Filter crackLeft(FilterMode::HighPass, CRACK_CUTOFF_HZ);
    Filter crackRight(FilterMode::HighPass, CRACK_CUTOFF_HZ);
    Filter bodyLeft(FilterMode::LowPass, BODY_START_HZ, 0.9);
    Filter bodyRight(FilterMode::LowPass, BODY_START_HZ, 0.9);
    Filter rumbleLeft(FilterMode::LowPass, RUMBLE_CUTOFF_HZ);
    Filter rumbleRight(FilterMode::LowPass, RUMBLE_CUTOFF_HZ);
    Filter debris(FilterMode::BandPass, DEBRIS_CUTOFF_HZ, 2.0);
    Oscillator thump(Wave::Sine);

    double crack = CRACK_LEVEL;
    double body = BODY_LEVEL;
    double thumpLevel = THUMP_LEVEL;
    double rumbleFall = 1.0;
    double brownLeft = 0.0;
    double brownRight = 0.0;
    double debrisRate = DEBRIS_RATE_PER_S;
    const double crackDecay = decayFactor(CRACK_DECAY_S);
    const double bodyDecay = decayFactor(BODY_DECAY_S);
    const double thumpDecay = decayFactor(THUMP_DECAY_S);
    const double rumbleDecay = decayFactor(RUMBLE_DECAY_S);
    const double debrisDecay = decayFactor(DEBRIS_DECAY_S);
    float debrisPan = 0.0f;

    for (std::size_t i = 0; i < audio.size(); ++i) {
        const double t = static_cast<double>(i) / SAMPLE_RATE_HZ;
        // The cutoff moves slowly enough to be updated in steps of 16 samples, which saves an
        // exponential and two filter updates on the rest. It falls from 7000 Hz to about 2714 Hz
        // after 0.25 s.
        if (i % CONTROL_INTERVAL_SAMPLES == 0) {
            const double cutoff = BODY_END_HZ + (BODY_START_HZ - BODY_END_HZ) * std::exp(-t / BODY_SWEEP_S);
            bodyLeft.setCutoff(cutoff);
            bodyRight.setCutoff(cutoff);
        }
        // The crack and the body filter the same pair of noise values, so they act as one burst,
        // while separate draws for left and right give it width.
        const float noiseLeft = random.bipolar();
        const float noiseRight = random.bipolar();

        float left = static_cast<float>(crack) * crackLeft.process(noiseLeft);
        float right = static_cast<float>(crack) * crackRight.process(noiseRight);
        crack *= crackDecay;

        left += static_cast<float>(body) * bodyLeft.process(noiseLeft);
        right += static_cast<float>(body) * bodyRight.process(noiseRight);
        body *= bodyDecay;

        const double thumpHz = THUMP_END_HZ + (THUMP_START_HZ - THUMP_END_HZ) * std::exp(-t / THUMP_SWEEP_S);
        const float low = static_cast<float>(thumpLevel) * thump.next(thumpHz);
        thumpLevel *= thumpDecay;
        left += low;
        right += low;

        // The leak bounds the running sum. With input within -1 to 1 it can't exceed BROWN_GAIN,
        // whereas a plain sum would wander without limit.
        brownLeft = BROWN_LEAK * brownLeft + random.bipolar() * (1.0 - BROWN_LEAK) * BROWN_GAIN;
        brownRight = BROWN_LEAK * brownRight + random.bipolar() * (1.0 - BROWN_LEAK) * BROWN_GAIN;
        // The rise and the fall both run from the first sample. The rumble peaks when the rise
        // ends at 0.04 s, at 2.2 * exp(-0.04 / 0.42), about 2.0.
        const double rumbleRise = std::min(1.0, t / RUMBLE_ATTACK_S);
        const float rumble = static_cast<float>(RUMBLE_LEVEL * rumbleRise * rumbleFall);
        rumbleFall *= rumbleDecay;
        left += rumble * rumbleLeft.process(static_cast<float>(brownLeft));
        right += rumble * rumbleRight.process(static_cast<float>(brownRight));

        // Debris: sparse single-sample kicks into a ringing band-pass, each placed somewhere in the stereo field.
        float impulse = 0.0f;
        // The rate becomes a chance per sample: 90 / 44100 is about 0.002 at the start. As it
        // decays over 0.35 s, some 31 pieces are expected in the whole effect.
        if (random.uniform() < debrisRate / SAMPLE_RATE_HZ) {
            // Later pieces are both rarer and fainter.
            impulse = random.bipolar() * static_cast<float>(debrisRate / DEBRIS_RATE_PER_S);
            // All debris rings in one filter, so a new piece also moves whatever is still ringing
            // from the last one to its own position.
            debrisPan = random.bipolar();
        }
        debrisRate *= debrisDecay;
        // The filter runs on silent samples too, since its ringing between kicks is what makes
        // each piece audible.
        const float spark = DEBRIS_LEVEL * debris.process(impulse * DEBRIS_KICK);
        // The two gains add up to 1: a pan of 0.5 sends a quarter to the left and three quarters
        // to the right.
        left += spark * (1.0f - debrisPan) * 0.5f;
        right += spark * (1.0f + debrisPan) * 0.5f;

        audio.left[i] = saturate(left, EXPLODE_DRIVE);
        audio.right[i] = saturate(right, EXPLODE_DRIVE);
    }
    finish(audio);
    return audio;
}

} // namespace datagen::sound
