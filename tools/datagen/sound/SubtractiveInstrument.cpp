// Analogue-style voice: detuned oscillators, sub, noise, resonant filter, envelopes.
#include "sound/SubtractiveInstrument.h"

#include "sound/AudioFormat.h"
#include "sound/Prng.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace datagen::sound {

namespace {
// Oscillators run a block at a time; the filter cutoff moves once per block.
constexpr std::size_t BLOCK_SAMPLES = 32;
// Reference pitch for key tracking: note 60 leaves the cutoff where the patch puts it, whatever
// keyTracking says.
constexpr double MIDDLE_C_MIDI = 60.0;
constexpr double NEUTRAL_VELOCITY = 0.8;
constexpr double CENTS_PER_OCTAVE = 1200.0;
constexpr double CENTS_PER_SEMITONE = 100.0;
constexpr double SUB_RATIO = 0.5;
// Two uncorrelated halves add up to the level of one full noise source.
constexpr float NOISE_SIDE_GAIN = 0.7071f;

// One detuned copy of the main oscillator. The ratio multiplies the pitch contour that all copies
// share, and the two gains already contain level1, the unison scaling and the pan.
struct UnisonVoice {
    Oscillator oscillator;
    double ratio;
    float leftGain;
    float rightGain;
};

// The norm passed in is 1 / tanh(1 + drive), so an input of 1 comes out as 1 at any drive. For
// drive 1 that is tanh(2) = 0.964 times 1.037.
float
saturate(float sample, float drive, float norm)
{
    return std::tanh(sample * (1.0f + drive)) * norm;
}
} // namespace

SubtractiveInstrument::SubtractiveInstrument(const SubtractivePatch& patchIn)
    : patch(patchIn)
{
    // render() divides by the square root of the voice count and, above one voice, by the count
    // minus one, so it relies on at least one voice.
    patch.voices = std::max(1, patch.voices);
}

// All changing state is local to the call and the patch is only read, so notes do not influence
// each other; the random phases and noise follow from the seed.
void
SubtractiveInstrument::render(const NoteEvent& note, double gateS, std::uint64_t seed, RenderedNote& out) const
{
    const std::size_t length = secondsToSamples(Envelope::lengthS(patch.amp, gateS));
    // One centred voice without noise would give two equal sides, so it is rendered as mono even
    // if a spread is set.
    const bool stereo = patch.stereoSpread > 0.0f && (patch.voices > 1 || patch.noiseLevel != 0.0f);
    out.left.assign(length, 0.0f);
    // An empty right side marks the note as mono, and left then holds the whole signal.
    out.right.assign(stereo ? length : 0, 0.0f);

    Prng random(seed);
    // The contour gets a derived seed of its own, so the draws made here for phases and noise do
    // not shift it.
    PitchContour contour(patch.pitch, note, Prng::mix(seed, 1));
    std::vector<UnisonVoice> voices;
    // Copies with unrelated phases add up in power, not amplitude, hence the square root: four
    // voices get half of level1 each.
    const float unisonGain = patch.level1 / std::sqrt(static_cast<float>(patch.voices));
    const int voiceCount = patch.level1 != 0.0f ? patch.voices : 0;
    for (int v = 0; v < voiceCount; ++v) {
        // Spaces the copies evenly from -1 to 1: three voices sit at -1, 0 and 1. The single voice
        // is handled apart because the formula would divide by zero.
        const double position = patch.voices == 1 ? 0.0 : 2.0 * v / (patch.voices - 1) - 1.0;
        // Half the spread goes each way, so 20 cents over three voices gives -10, 0 and +10.
        const double cents = 0.5 * patch.voiceSpreadCents * position;
        const float pan = static_cast<float>(position) * patch.stereoSpread;
        // The side gains add up to unisonGain at any pan: at pan 0.5 they are a quarter and three
        // quarters of it. Random start phases keep the copies from peaking together.
        voices.push_back({Oscillator(patch.wave, random.uniform()), std::exp2(cents / CENTS_PER_OCTAVE),
                          unisonGain * 0.5f * (1.0f - pan), unisonGain * 0.5f * (1.0f + pan)});
    }
    // The phase is drawn even when level2 is 0, so switching this oscillator on does not change
    // the noise drawn later.
    Oscillator second(patch.wave2, random.uniform());
    // Seven semitones plus 5 cents make 705 / 1200 octaves, a ratio of about 1.503.
    const double secondRatio =
        std::exp2((patch.interval2Semitones * CENTS_PER_SEMITONE + patch.detune2Cents) / CENTS_PER_OCTAVE);
    Oscillator sub(Wave::Sine);

    Envelope amp(patch.amp, gateS);
    // Told the block size because next() is called once per block here, whereas amp advances once
    // per sample. The two must change together or the filter sweep runs at the wrong speed.
    Envelope filterEnv(patch.filterEnv, gateS, static_cast<int>(BLOCK_SAMPLES));
    Filter leftFilter(patch.filterMode, patch.cutoffHz, patch.resonance);
    Filter rightFilter(patch.filterMode, patch.cutoffHz, patch.resonance);
    // Everything that moves the cutoff by a fixed amount for this note, in octaves: note 72 with
    // keyTracking 0.5 adds 0.5.
    const double staticOctaves = patch.keyTracking * (note.midi - MIDDLE_C_MIDI) / 12.0 +
                                 patch.velocityOctaves * (note.velocity - NEUTRAL_VELOCITY) + note.toneOctaves;
    const float driveNorm = patch.drive > 0.0f ? 1.0f / std::tanh(1.0f + patch.drive) : 1.0f;
    const float gain = patch.level * note.velocity;

    std::array<double, BLOCK_SAMPLES> hz{};
    std::array<float, BLOCK_SAMPLES> wave{};
    std::array<float, BLOCK_SAMPLES> left{};
    std::array<float, BLOCK_SAMPLES> right{};
    for (std::size_t start = 0; start < length; start += BLOCK_SAMPLES) {
        // The last block may be short: 100 samples run as 32, 32, 32 and 4.
        const std::size_t count = std::min(BLOCK_SAMPLES, length - start);
        contour.fill(hz.data(), count);
        const double filterLevel = filterEnv.next();
        // Adding octaves multiplies the frequency: 2 octaves at full envelope level take 2000 Hz
        // to 8000 Hz.
        const double cutoff = patch.cutoffHz * std::exp2(staticOctaves + patch.filterEnvOctaves * filterLevel);
        leftFilter.setCutoff(cutoff);
        rightFilter.setCutoff(cutoff);

        left.fill(0.0f);
        right.fill(0.0f);
        for (UnisonVoice& voice : voices) {
            voice.oscillator.render(hz.data(), voice.ratio, wave.data(), count);
            for (std::size_t i = 0; i < count; ++i) {
                left[i] += wave[i] * voice.leftGain;
                right[i] += wave[i] * voice.rightGain;
            }
        }
        // Centred parts go half to each side, so the mono sum of the sides hears them whole.
        if (patch.level2 != 0.0f) {
            second.render(hz.data(), secondRatio, wave.data(), count);
            for (std::size_t i = 0; i < count; ++i) {
                left[i] += 0.5f * patch.level2 * wave[i];
                right[i] += 0.5f * patch.level2 * wave[i];
            }
        }
        if (patch.subLevel != 0.0f) {
            sub.render(hz.data(), SUB_RATIO, wave.data(), count);
            for (std::size_t i = 0; i < count; ++i) {
                left[i] += 0.5f * patch.subLevel * wave[i];
                right[i] += 0.5f * patch.subLevel * wave[i];
            }
        }
        if (patch.noiseLevel != 0.0f) {
            // In stereo each side hears its own noise, so breath and wind sound wide.
            for (std::size_t i = 0; i < count; ++i) {
                if (stereo) {
                    left[i] += NOISE_SIDE_GAIN * patch.noiseLevel * random.bipolar();
                    right[i] += NOISE_SIDE_GAIN * patch.noiseLevel * random.bipolar();
                } else {
                    // One side is enough, since the mono path below filters the sum of left and
                    // right.
                    left[i] += patch.noiseLevel * random.bipolar();
                }
            }
        }

        for (std::size_t i = 0; i < count; ++i) {
            // Applied after filter and saturation, so a fading or softer note keeps the same
            // amount of distortion.
            const float envelope = amp.next() * gain;
            if (stereo) {
                float l = leftFilter.process(left[i]);
                float r = rightFilter.process(right[i]);
                if (patch.drive > 0.0f) {
                    l = saturate(l, patch.drive, driveNorm);
                    r = saturate(r, patch.drive, driveNorm);
                }
                out.left[start + i] = l * envelope;
                out.right[start + i] = r * envelope;
            } else {
                // The sum undoes the halving of the centred and unison parts, and one filter then
                // serves the whole signal.
                float m = leftFilter.process(left[i] + right[i]);
                if (patch.drive > 0.0f) {
                    m = saturate(m, patch.drive, driveNorm);
                }
                out.left[start + i] = m * envelope;
            }
        }
    }
    fadeTail(out.left);
    if (stereo) {
        fadeTail(out.right);
    }
}

} // namespace datagen::sound
