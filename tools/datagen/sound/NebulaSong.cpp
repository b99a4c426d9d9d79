// The nebula track: spacious and calm with tension underneath, E flat lydian, 84 BPM.
// Intro (4 bars) - A (8) - B (8) - A again with the melody (8) - outro (4), whose
// last chord holds to the loop's end, so the intro's first chord rises out of it.
#include "sound/Songs.h"

#include "sound/ChordProgression.h"
#include "sound/DrumKit.h"
#include "sound/FmInstrument.h"
#include "sound/Pattern.h"
#include "sound/PluckInstrument.h"
#include "sound/SubtractiveInstrument.h"

#include <memory>

namespace datagen::sound {

namespace {
// Builds a second looping Song from chord strings and text patterns, with slower harmony and
// longer envelopes. Patch functions describe the instruments, and composeNebula() creates the
// progressions, adds each track and places its notes by section. Parts enter and leave to shape
// the form: the pulse and toms belong to the B section, the lead to the return of A. Tone sweeps
// and velocity ramps are given as bar ranges, so they depend on the same section constants as the
// notes.
constexpr double TEMPO_BPM = 84.0;
constexpr int BEATS_PER_BAR = 4;
constexpr int QUARTERS = 1;
constexpr int EIGHTHS = 2;
constexpr int SIXTEENTHS = 4;

constexpr int INTRO = 0;
constexpr int PART_A = 4;
constexpr int PART_B = 12;
constexpr int PART_A_AGAIN = 20;
constexpr int OUTRO = 28;
// 32 bars are 128 beats, about 91.4 seconds at 84 BPM.
constexpr int LENGTH_BARS = 32;
constexpr int LONG_SECTION_BARS = 8;

// Lowest notes of the voiced parts (MIDI): Eb2, Bb3, Eb4, Eb5, Eb3.
constexpr int BASS_LOW = 39;
constexpr int PAD_LOW = 58;
constexpr int ARP_LOW = 63;
constexpr int BELL_LOW = 75;
// An octave, 12 semitones, above BASS_LOW, which keeps the pulse clear of the sustained bass.
constexpr int PULSE_LOW = 51;

constexpr const char* INTRO_CHORDS = "Ebmaj9:8 Abmaj7#11:8";
// Four chords of eight beats make 32 beats, the eight bars of an A section. Both A sections share
// this string.
constexpr const char* PART_A_CHORDS = "Ebmaj9:8 Abmaj7#11:8 Cm9:8 Bbsus4:8";
// The last two bars split into four-beat chords, so the harmony moves twice as fast just before A
// returns.
constexpr const char* PART_B_CHORDS = "Abmaj7:8 Fm9:8 Dbmaj7:8 Gsus4:4 G7b9:4";
constexpr const char* OUTRO_CHORDS = "Ebmaj9:8 Abmaj7#11:8";

// Sixteen eighths are eight beats, one pass for each eight-beat chord. The rests leave room for
// echo and reverb.
constexpr const char* BELL_ARPEGGIO = "1 . 3 . 5 . 6 . | 5 . 3 . . . . .";
constexpr const char* PLUCK_ARPEGGIO = "1 2 3 5 4 3 2 3";
// Played at QUARTERS, these eight steps last eight beats, the length of most chords here.
constexpr const char* HELD = "R - - - - - - -";
// One bar of sixteenths with no holds, so each step strikes a new note.
constexpr const char* PULSE = "R! R? R R? R! R? R R? 8! R? R R? R! R? 8 R?";

// G5 opens bars one and five over different harmony: it is the third of Ebmaj9, then the fifth of
// Cm9.
constexpr const char* PART_A_AGAIN_MELODY = "G5 - - - - - F5 - | D5 - - - Bb4 - - - | C5 - - - D5 - - - | Eb5 - - - - - . . |"
                                            "G5 - - - - - Bb5 - | D5 - - - Eb5 - F5 - | Eb5 - - - - - - - | F5 - - - - - . . |";
// Written out note by note to follow the chords. The last bar plays B5 and Ab5, the third and flat
// ninth of G7b9, so a change to PART_B_CHORDS needs a matching change here.
constexpr const char* PART_B_BELLS = "Eb6 . . C6 . . G5 . | . . . . . . . . | Ab5 . . G5 . . C6 . | . . . . . . . . |"
                                     "F5 . . C6 . . Ab5 . | . . . . . . . . | C6 . . . G5 . . . | B5 . . . Ab5 . . . |";

// Two bars of 16 steps, split by the space, so the eight-bar section holds the pattern four times.
constexpr const char* DISTANT_TOMS = "x...........x... x.......o...x.o.";
constexpr const char* SHAKER = "oxoxoxoxoxoxoxox";

SubtractivePatch
padPatch()
{
    SubtractivePatch patch;
    patch.voices = 2;
    patch.voiceSpreadCents = 14.0;
    patch.stereoSpread = 0.9f;
    patch.wave2 = Wave::Triangle;
    patch.level2 = 0.5f;
    // Puts the second oscillator an octave below the first, thickening the pad without adding
    // chord notes.
    patch.interval2Semitones = -12.0;
    patch.cutoffHz = 1000.0;
    patch.keyTracking = 0.3;
    patch.filterEnvOctaves = 1.0;
    patch.filterEnv = {2.5, 3.0, 0.4, 2.5};
    patch.amp = {2.0, 2.0, 0.85, 3.0};
    patch.pitch.driftCents = 4.0;
    patch.level = 0.3f;
    return patch;
}

FmPatch
shimmerPatch()
{
    FmPatch patch;
    patch.ratio = 2.0;
    patch.index = 1.2;
    patch.indexDecayS = 1.0;
    patch.indexSustain = 0.1;
    patch.detuneCents = 8.0;
    patch.stereoSpread = 0.8f;
    patch.amp = {0.005, 3.0, 0.0, 2.5};
    patch.level = 0.4f;
    return patch;
}

PluckPatch
pluckPatch()
{
    PluckPatch patch;
    patch.sustainS = 2.5;
    patch.brightness = 0.35;
    // Slightly longer than an eighth, about 0.357 seconds at 84 BPM, so plucked notes overlap.
    patch.releaseS = 0.4;
    patch.level = 0.6f;
    return patch;
}

SubtractivePatch
subBassPatch()
{
    SubtractivePatch patch;
    patch.wave = Wave::Sine;
    patch.wave2 = Wave::Triangle;
    patch.level2 = 0.3f;
    patch.cutoffHz = 400.0;
    patch.keyTracking = 0.0;
    patch.amp = {0.05, 0.5, 0.9, 0.8};
    patch.level = 0.7f;
    return patch;
}

// The very short envelopes let each note die within its sixteenth, about 0.179 seconds, which
// keeps the repeated notes separate.
SubtractivePatch
pulsePatch()
{
    SubtractivePatch patch;
    patch.wave = Wave::Square;
    patch.cutoffHz = 800.0;
    patch.resonance = 1.5;
    patch.keyTracking = 0.0;
    patch.filterEnvOctaves = 1.0;
    patch.filterEnv = {0.002, 0.06, 0.0, 0.05};
    patch.amp = {0.002, 0.08, 0.0, 0.05};
    patch.level = 0.35f;
    return patch;
}

SubtractivePatch
leadPatch()
{
    SubtractivePatch patch;
    patch.wave = Wave::Triangle;
    patch.wave2 = Wave::Sine;
    patch.level2 = 0.4f;
    patch.interval2Semitones = 12.0;
    patch.cutoffHz = 2000.0;
    patch.amp = {0.12, 0.5, 0.85, 0.8};
    patch.pitch.vibratoHz = 4.5;
    patch.pitch.vibratoCents = 12.0;
    // An eighth lasts about 0.357 seconds, so only longer notes reach the vibrato.
    patch.pitch.vibratoDelayS = 0.4;
    patch.pitch.glideS = 0.1;
    patch.level = 0.55f;
    return patch;
}

// Lowers and lengthens a local copy of the stock tom; fields not set here follow tomDrum().
DrumPatch
distantTom()
{
    DrumPatch patch = tomDrum();
    patch.bodyStartHz = 120.0;
    patch.bodyEndHz = 70.0;
    patch.bodyDecayS = 0.4;
    return patch;
}
} // namespace

// Each track index returned by addTrack is used for that track's later calls. Velocity and tone
// ranges run from a first bar to an end bar, usually the next section's start.
Song
composeNebula()
{
    Song song("Nebula", TEMPO_BPM, BEATS_PER_BAR, LENGTH_BARS);
    EffectSettings effects;
    // Three sixteenths, about 0.54 seconds at 84 BPM.
    effects.delayBeats = 0.75;
    effects.delayFeedback = 0.45f;
    effects.delayToneHz = 3000.0;
    // Mixer adds the finished echoes to the reverb send at this level before running the reverb,
    // so the repeats blur into the space.
    effects.delayToReverb = 0.4f;
    effects.reverbSize = 0.92;
    effects.reverbDamping = 0.35;
    effects.reverbPreDelayS = 0.03;
    song.setEffects(effects);

    const ChordProgression intro(INTRO_CHORDS);
    const ChordProgression partA(PART_A_CHORDS);
    const ChordProgression partB(PART_B_CHORDS);
    const ChordProgression outro(OUTRO_CHORDS);

    const int pad = song.addTrack("pad", std::make_unique<SubtractiveInstrument>(padPatch()),
                                  TrackMix::level(0.9f).withDelay(0.1f).withReverb(0.6f));
    song.place(pad, INTRO, intro.pad(PAD_LOW, 0.6f));
    song.place(pad, PART_A, partA.pad(PAD_LOW, 0.7f));
    song.place(pad, PART_B, partB.pad(PAD_LOW, 0.8f));
    song.place(pad, PART_A_AGAIN, partA.pad(PAD_LOW, 0.75f));
    song.place(pad, OUTRO, outro.pad(PAD_LOW, 0.65f));
    // The range covers the B section alone, so the pad's tone opens up there and the other
    // sections keep the patch's own tone.
    song.sweepTone(pad, PART_B, PART_A_AGAIN, -0.3f, 0.6f);

    const int bells = song.addTrack("shimmer", std::make_unique<FmInstrument>(shimmerPatch()),
                                    TrackMix::level(0.8f).withPan(0.3f).withDelay(0.45f).withReverb(0.5f).withHumanise(0.1f));
    song.place(bells, INTRO, intro.arpeggio(BELL_ARPEGGIO, EIGHTHS, BELL_LOW));
    song.place(bells, PART_A, partA.arpeggio(BELL_ARPEGGIO, EIGHTHS, BELL_LOW));
    // The written part replaces the arpeggio for B. The bells then rest when A returns, leaving
    // that register to the lead.
    song.place(bells, PART_B, notes(PART_B_BELLS, EIGHTHS));
    song.place(bells, OUTRO, outro.arpeggio(BELL_ARPEGGIO, EIGHTHS, BELL_LOW));
    song.shapeVelocity(bells, INTRO, PART_A, 0.6f, 0.8f);
    // Falls to the 0.6 at which the intro ramp begins, so the level matches across the loop's
    // join.
    song.shapeVelocity(bells, OUTRO, LENGTH_BARS, 0.8f, 0.6f);

    const int pluck = song.addTrack("pluck", std::make_unique<PluckInstrument>(pluckPatch()),
                                    TrackMix::level(1.1f).withPan(-0.35f).withDelay(0.35f).withReverb(0.35f).withHumanise(0.12f));
    song.place(pluck, PART_A, partA.arpeggio(PLUCK_ARPEGGIO, EIGHTHS, ARP_LOW));
    song.place(pluck, PART_A_AGAIN, partA.arpeggio(PLUCK_ARPEGGIO, EIGHTHS, ARP_LOW));
    // Fades the pluck in over bars 4 and 5 only; its return at bar 20 starts without a ramp.
    song.shapeVelocity(pluck, PART_A, PART_A + 2, 0.4f, 0.9f);

    const int bass = song.addTrack("bass", std::make_unique<SubtractiveInstrument>(subBassPatch()),
                                   TrackMix::level(0.6f));
    // The bass has no intro part, so the low end first arrives with the A section.
    song.place(bass, PART_A, partA.bass(HELD, QUARTERS, BASS_LOW));
    song.place(bass, PART_B, partB.bass(HELD, QUARTERS, BASS_LOW));
    song.place(bass, PART_A_AGAIN, partA.bass(HELD, QUARTERS, BASS_LOW));
    song.place(bass, OUTRO, outro.bass(HELD, QUARTERS, BASS_LOW));

    const int pulse = song.addTrack("pulse", std::make_unique<SubtractiveInstrument>(pulsePatch()),
                                    TrackMix::level(0.7f).withPan(0.15f).withDelay(0.25f).withReverb(0.25f));
    song.place(pulse, PART_B, partB.bass(PULSE, SIXTEENTHS, PULSE_LOW));
    // Spans the pulse's whole part and the same bars as the pad's sweep, so both brighten
    // together.
    song.sweepTone(pulse, PART_B, PART_A_AGAIN, -0.5f, 1.5f);
    // The ramp reaches 1.0 after two bars, so it joins the unshaped bars that follow without a
    // step.
    song.shapeVelocity(pulse, PART_B, PART_B + 2, 0.3f, 1.0f);

    const int lead = song.addTrack("lead", std::make_unique<SubtractiveInstrument>(leadPatch()),
                                   TrackMix::level(0.9f).withDelay(0.35f).withReverb(0.5f));
    song.place(lead, PART_A_AGAIN, notes(PART_A_AGAIN_MELODY, EIGHTHS));

    const int toms = song.addTrack("toms", std::make_unique<DrumInstrument>(distantTom()),
                                   TrackMix::level(0.7f).withPan(-0.1f).withReverb(0.7f).withHumanise(0.1f));
    song.repeat(toms, PART_B, LONG_SECTION_BARS, notes(DISTANT_TOMS, SIXTEENTHS));
    // Grows over the full eight bars, building towards the return of A.
    song.shapeVelocity(toms, PART_B, PART_A_AGAIN, 0.5f, 1.0f);

    const int shakers = song.addTrack("shaker", std::make_unique<DrumInstrument>(shaker()),
                                      TrackMix::level(0.2f).withPan(0.4f).withReverb(0.3f).withHumanise(0.2f));
    song.repeat(shakers, PART_A_AGAIN, LONG_SECTION_BARS, notes(SHAKER, SIXTEENTHS));
    // Eases the shaker in over two bars, as the toms and pulse drop out at the same point.
    song.shapeVelocity(shakers, PART_A_AGAIN, PART_A_AGAIN + 2, 0.3f, 1.0f);
    return song;
}

} // namespace datagen::sound
