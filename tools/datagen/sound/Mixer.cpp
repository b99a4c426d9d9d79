// Renders a song to stereo: every track's notes, panning, pumping, echo and reverb.
#include "sound/Mixer.h"

#include "sound/AudioFormat.h"
#include "sound/GameMix.h"
#include "sound/Mastering.h"
#include "sound/Prng.h"
#include "sound/Reverb.h"
#include "sound/StereoDelay.h"

#include <algorithm>
#include <cmath>

namespace datagen::sound {

namespace {
constexpr double DUCK_ATTACK_S = 0.004;
constexpr double DUCK_RELEASE_S = 0.18;
constexpr double DUCK_LENGTH_S = 0.5;
// By then the longest reverb tail has fallen by over 120 dB and the longest echo by over 90 dB.
constexpr double EFFECT_WARM_UP_S = 12.0;
// How far into the loop its first sample may move to find a quiet one: well under a beat.
constexpr double QUIET_START_SEARCH_S = 0.01;
// The level one sample in a thousand exceeds, and where limiting starts, as shares of the ceiling.
constexpr float LOUDNESS_LEVEL = 0.64f * MUSIC_CEILING;
constexpr float LIMIT_KNEE = 0.77f * MUSIC_CEILING;
constexpr std::uint64_t FNV_OFFSET = 0xCBF29CE484222325ULL;
constexpr std::uint64_t FNV_PRIME = 0x100000001B3ULL;

// FNV-1a: each byte is xored in before the multiply. The result depends only on the text, so a
// song gets the same seed whatever was rendered before it.
std::uint64_t
hashText(const std::string& text)
{
    std::uint64_t hash = FNV_OFFSET;
    for (const char c : text) {
        // Without the cast, bytes above 127 would be negative where char is signed and would
        // change the hash.
        hash = (hash ^ static_cast<unsigned char>(c)) * FNV_PRIME;
    }
    return hash;
}

// Equal-power panning scaled so that a centred sound keeps its level.
void
panGains(float pan, float& left, float& right)
{
    // Pan -1 gives angle 0 (left 1.41, right 0), pan 0 gives PI / 4 (both 1) and pan 0.3 gives
    // about 0.74 and 1.21. The clamp keeps either gain from going negative.
    const double angle = (std::clamp(static_cast<double>(pan), -1.0, 1.0) + 1.0) * PI / 4.0;
    left = static_cast<float>(std::cos(angle) * std::sqrt(2.0));
    right = static_cast<float>(std::sin(angle) * std::sqrt(2.0));
}

// target += source * gain, skipped when the gain is zero (a track with no send).
void
addScaled(StereoBuffer& target, const StereoBuffer& source, float gain)
{
    if (gain == 0.0f) {
        return;
    }
    for (std::size_t i = 0; i < target.size(); ++i) {
        target.left[i] += source.left[i] * gain;
        target.right[i] += source.right[i] * gain;
    }
}

// Runs a stereo effect over the loop and replaces the signal with its output.
// The effect first hears the loop's last seconds, so it starts the loop
// already carrying the tail that the end leaves behind. Each sample is read
// before it is overwritten.
template <typename Effect>
void
runLooped(Effect& effect, StereoBuffer& signal)
{
    float left = 0.0f;
    float right = 0.0f;
    // A loop shorter than 12 s is heard once in full as the warm-up; min also keeps the start
    // index below from wrapping under zero.
    const std::size_t warmUp = std::min(signal.size(), secondsToSamples(EFFECT_WARM_UP_S));
    for (std::size_t i = signal.size() - warmUp; i < signal.size(); ++i) {
        // The output is dropped here; this pass only fills the effect's memory.
        effect.process(signal.left[i], signal.right[i], left, right);
    }
    for (std::size_t i = 0; i < signal.size(); ++i) {
        effect.process(signal.left[i], signal.right[i], left, right);
        signal.left[i] = left;
        signal.right[i] = right;
    }
}
} // namespace

void
Mixer::reserve(std::size_t samples)
{
    for (StereoBuffer* buffer : {&mix, &delaySend, &reverbSend}) {
        buffer->reserve(samples);
    }
    duck.reserve(samples);
}

const StereoBuffer&
Mixer::render(const Song& song)
{
    const std::size_t length = song.lengthSamples();
    seed = hashText(song.getTitle());
    mix.reset(length);
    delaySend.reset(length);
    reverbSend.reset(length);
    buildDuckCurve(song);
    for (std::size_t t = 0; t < song.getTracks().size(); ++t) {
        renderTrack(song, t);
    }
    addEffects(song);
    removeOffset(mix);
    normaliseLoudness(mix, LOUDNESS_LEVEL);
    softLimit(mix, LIMIT_KNEE, MUSIC_CEILING);
    startAtQuietestSample(mix, QUIET_START_SEARCH_S);
    return mix;
}

void
Mixer::buildDuckCurve(const Song& song)
{
    const std::size_t length = song.lengthSamples();
    duck.clear();
    for (const Track& track : song.getTracks()) {
        if (track.mix.ducksOthers) {
            duck.assign(length, 0.0f);
        }
    }
    // At least one sample, so that a hit's curve starts from 0 rather than jumping straight to its
    // peak.
    const std::size_t attack = std::max<std::size_t>(1, secondsToSamples(DUCK_ATTACK_S));
    const std::size_t span = secondsToSamples(DUCK_LENGTH_S);
    const double release = std::exp(-1.0 / (DUCK_RELEASE_S * SAMPLE_RATE_HZ));
    for (const Track& track : song.getTracks()) {
        if (!track.mix.ducksOthers) {
            continue;
        }
        for (const NoteEvent& note : track.notes) {
            const std::size_t start = static_cast<std::size_t>(std::llround(note.beat * song.samplesPerBeat()));
            double level = 1.0;
            for (std::size_t i = 0; i < span; ++i) {
                const float shape = i < attack ? static_cast<float>(i) / static_cast<float>(attack) : static_cast<float>(level);
                // The decay waits for the ramp to finish, so the shape peaks at exactly 1 when i
                // equals attack.
                if (i >= attack) {
                    level *= release;
                }
                float& slot = duck[(start + i) % length];
                // The larger value wins instead of the sum, so close hits never dip deeper than
                // the stronger velocity. At 140 BPM, kicks on each beat are 0.43 s apart and
                // overlap within the 0.5 s span.
                slot = std::max(slot, shape * note.velocity);
            }
        }
    }
}

void
Mixer::renderTrack(const Song& song, std::size_t index)
{
    const Track& track = song.getTracks()[index];
    const std::size_t length = song.lengthSamples();
    float leftGain = 1.0f;
    float rightGain = 1.0f;
    panGains(track.mix.pan, leftGain, rightGain);
    // Has to come before the cache.render calls below, which pass only the note and rely on the
    // instrument set here.
    cache.startTrack(*track.instrument, song.samplesPerBeat() / SAMPLE_RATE_HZ, Prng::mix(seed, index));
    // Humanising varies each note's level, not its timbre, so repeated notes still share one render.
    Prng variation(Prng::mix(seed, index));
    for (const NoteEvent& note : track.notes) {
        const float noteGain = track.mix.gain * (1.0f + track.mix.humanise * variation.bipolar());
        const RenderedNote& rendered = cache.render(note);
        // An empty right channel marks a mono render, whose left samples feed both sides.
        const std::vector<float>& right = rendered.right.empty() ? rendered.left : rendered.right;
        const std::size_t start = static_cast<std::size_t>(std::llround(note.beat * song.samplesPerBeat())) % length;
        // A tail that runs past the end of the loop continues from its start.
        for (std::size_t done = 0; done < rendered.left.size();) {
            const std::size_t at = (start + done) % length;
            // In a loop of 1000 samples, a 250-sample note at 900 is added as 100 samples at 900
            // and 150 at 0. A note longer than the loop goes round again.
            const std::size_t span = std::min(rendered.left.size() - done, length - at);
            const NoteSpan part{rendered.left.data() + done, right.data() + done, at, span,
                                noteGain * leftGain, noteGain * rightGain, track.mix.duck};
            addNote(part, mix, 1.0f);
            // The sends take the note after gain, pan and humanising, so lowering a track's level
            // lowers its echo and reverb too.
            addNote(part, delaySend, track.mix.delaySend);
            addNote(part, reverbSend, track.mix.reverbSend);
            done += span;
        }
    }
}

void
Mixer::addNote(const NoteSpan& part, StereoBuffer& bus, float send) const
{
    if (send == 0.0f) {
        return;
    }
    const float left = part.leftGain * send;
    const float right = part.rightGain * send;
    float* busLeft = bus.left.data() + part.at;
    float* busRight = bus.right.data() + part.at;
    if (duck.empty()) {
        for (std::size_t i = 0; i < part.count; ++i) {
            busLeft[i] += part.left[i] * left;
            busRight[i] += part.right[i] * right;
        }
        return;
    }
    const float* dip = duck.data() + part.at;
    for (std::size_t i = 0; i < part.count; ++i) {
        // A duckDepth of 0.5 under a dip of 0.8 gives 0.6; a depth of 0 leaves the note as it is.
        // The dip is read by loop position, so a wrapped tail follows the hits where it lands.
        const float pump = 1.0f - part.duckDepth * dip[i];
        busLeft[i] += part.left[i] * left * pump;
        busRight[i] += part.right[i] * right * pump;
    }
}

void
Mixer::addEffects(const Song& song)
{
    const EffectSettings& settings = song.getEffects();
    StereoDelay delay(settings.delayBeats * song.samplesPerBeat() / SAMPLE_RATE_HZ, settings.delayFeedback,
                      settings.delayToneHz);
    // Replaces the send with the delay's output, which must reach reverbSend before the reverb
    // runs over it.
    runLooped(delay, delaySend);
    addScaled(mix, delaySend, 1.0f);
    addScaled(reverbSend, delaySend, settings.delayToReverb);

    Reverb reverb(settings.reverbSize, settings.reverbDamping, settings.reverbPreDelayS);
    runLooped(reverb, reverbSend);
    addScaled(mix, reverbSend, 1.0f);
}

} // namespace datagen::sound
