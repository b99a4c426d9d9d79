// The moving pitch of one note: glide, initial drop, vibrato and slow drift.
#include "sound/PitchContour.h"

#include "sound/AudioFormat.h"
#include "sound/Oscillator.h"
#include "sound/Prng.h"

#include <algorithm>
#include <cmath>

namespace datagen::sound {

namespace {
constexpr double SAMPLE_S = 1.0 / SAMPLE_RATE_HZ;
constexpr double CENTS_PER_SEMITONE = 100.0;
constexpr std::size_t CONTROL_INTERVAL_SAMPLES = 8;
constexpr double SLIDE_TIME_CONSTANTS = 3.0;
// Two unrelated slow sines make a wander that never sounds periodic.
constexpr double DRIFT_SECOND_RATE = 1.618;
constexpr double DRIFT_FIRST_WEIGHT = 0.6;
constexpr double DRIFT_SECOND_WEIGHT = 0.4;
} // namespace

PitchContour::PitchContour(const PitchMotion& motionIn, const NoteEvent& note, std::uint64_t seed)
    : motion(motionIn),
      midi(note.midi),
      glideSemitones(note.glideFromMidi >= 0 ? note.glideFromMidi - note.midi : 0.0),
      steadyHz(midiToHz(note.midi))
{
    moving = glideSemitones != 0.0 || motion.dropSemitones != 0.0 || motion.vibratoCents != 0.0 ||
             motion.driftCents != 0.0;
    Prng random(seed);
    driftPhase1 = random.uniform();
    driftPhase2 = random.uniform();
}

void
PitchContour::fill(double* frequencyHz, std::size_t count)
{
    if (!moving) {
        std::fill(frequencyHz, frequencyHz + count, steadyHz);
        return;
    }
    // Pitch moves slowly next to the sample rate: recomputing it every few
    // samples and holding it in between is inaudible and much cheaper.
    for (std::size_t i = 0; i < count; ++i, ++samplesDone) {
        if (samplesDone % CONTROL_INTERVAL_SAMPLES == 0) {
            currentHz = hzAt(static_cast<double>(samplesDone) * SAMPLE_S);
        }
        frequencyHz[i] = currentHz;
    }
}

double
PitchContour::hzAt(double t) const
{
    double offset = 0.0;
    if (glideSemitones != 0.0) {
        offset += glideSemitones * std::exp(-t * SLIDE_TIME_CONSTANTS / std::max(SAMPLE_S, motion.glideS));
    }
    if (motion.dropSemitones != 0.0) {
        offset += motion.dropSemitones * std::exp(-t * SLIDE_TIME_CONSTANTS / std::max(SAMPLE_S, motion.dropS));
    }
    if (motion.vibratoCents != 0.0) {
        const double fadeIn = motion.vibratoDelayS > 0.0 ? std::min(1.0, t / motion.vibratoDelayS) : 1.0;
        offset += fadeIn * motion.vibratoCents / CENTS_PER_SEMITONE * Oscillator::sine(motion.vibratoHz * t);
    }
    if (motion.driftCents != 0.0) {
        const double wander = DRIFT_FIRST_WEIGHT * Oscillator::sine(motion.driftHz * t + driftPhase1) +
                              DRIFT_SECOND_WEIGHT * Oscillator::sine(motion.driftHz * DRIFT_SECOND_RATE * t + driftPhase2);
        offset += motion.driftCents / CENTS_PER_SEMITONE * wander;
    }
    return midiToHz(midi + offset);
}

} // namespace datagen::sound
