// The dimensional-rift track: eerie and warped, E minor pulled towards G minor, 70 BPM.
// Intro (4 bars) - A (8) - B (8) - A again (8) - outro (4); the outro's F major
// slips back down to the intro's E minor.
#include "sound/Songs.h"

#include "sound/ChordProgression.h"
#include "sound/DrumKit.h"
#include "sound/FmInstrument.h"
#include "sound/Pattern.h"
#include "sound/SubtractiveInstrument.h"

#include <memory>

namespace datagen::sound {

namespace {
// Builds a looping Song out of constants: step patterns and chord texts are turned into phrases,
// and each phrase is placed on a track at a bar number. The patch functions fill in plain settings
// structs that are wrapped in an instrument and handed to the song when its track is added. Chord
// texts drive the drone, the pad and part of the bells, while the other parts are written out note
// by note, so a change of harmony has to be made in both. Section starts and pattern lengths are
// separate constants that must agree. At 70 BPM the 32 bars last about 110 seconds.
constexpr double TEMPO_BPM = 70.0;
constexpr int BEATS_PER_BAR = 4;
// Steps per beat, passed along with a pattern to set how long one step lasts. The same eight steps
// fill 8 beats at QUARTERS but 4 beats at EIGHTHS.
constexpr int QUARTERS = 1;
constexpr int EIGHTHS = 2;
constexpr int SIXTEENTHS = 4;

// Section starts are counted in bars from 0, and each section ends where the next begins. Moving
// one start means changing the length of the texts placed there too.
constexpr int INTRO = 0;
constexpr int PART_A = 4;
constexpr int PART_B = 12;
constexpr int PART_A_AGAIN = 20;
constexpr int OUTRO = 28;
constexpr int LENGTH_BARS = 32;
constexpr int SHORT_SECTION_BARS = 4;
constexpr int LONG_SECTION_BARS = 8;

// Lowest notes of the voiced parts (MIDI): E1, G3, E5.
constexpr int DRONE_LOW = 28;
constexpr int PAD_LOW = 55;
constexpr int BELL_LOW = 76;

constexpr const char* INTRO_CHORDS = "Em9:8 Fmaj7:8";
// The beats add up to the section length: 4 chords of 8 beats are 32 beats, or 8 bars of 4.
constexpr const char* PART_A_CHORDS = "Em9:8 Cmaj7:8 Em9:8 Fmaj7:8";
constexpr const char* PART_B_CHORDS = "Gm9:8 Ebmaj7:8 Am9:8 B7b9:8";
// The outro lets go early so that only echoes remain where the loop closes.
constexpr const char* OUTRO_CHORDS = "Em9:8 Fmaj7:8";

// '~' slides into a note from the one before, like a theremin.
constexpr const char* PART_A_MELODY = "B4 - - - - - ~C5 - | ~B4 - - - G4 - - - | E5 - - - - - ~D5 - | ~B4 - - - - - . . |"
                                      "F#5 - - - ~G5 - - - | ~F#5 - - - E5 - - - | ~F5 - - - E5 - C5 - | ~B4 - - - - - . . |";
// The first four bars are part A's melody an octave higher. The last bar holds its B4 to the end
// where part A rests for two steps, so the line runs on into the outro.
constexpr const char* PART_A_AGAIN_MELODY =
    "B5 - - - - - ~C6 - | ~B5 - - - G5 - - - | E6 - - - - - ~D6 - | ~B5 - - - - - . . |"
    "F#5 - - - ~G5 - - - | ~A5 - - - ~G5 - F#5 - | ~F5 - - - E5 - C5 - | ~B4 - - - - - - - |";
// The notes are chord tones of PART_B_CHORDS, two bars to a chord: D and Bb over Gm9, G and D over
// Ebmaj7, E and C over Am9, then D#, F# and B over B7b9. Changing a chord without its two bars
// here makes them clash.
constexpr const char* PART_B_MELODY = "D5 - - - - - - - | ~Bb4 - - - - - - - | ~G4 - - - - - - - | ~D5 - - - - - . . |"
                                      "E5 - - - - - - - | ~C5 - - - - - - - | ~D#5 - - - - - - - | ~F#5 - - - ~B4 - - - |";
constexpr const char* OUTRO_MELODY = "B4 - - - - - - - | ~E5 - - - - - - - | ~F5 - - - - - - - | ~E5 - - - - - . . |";
// The bells fall on steps 0, 10, 20 and 30, five beats apart, so each bar's bell comes one beat
// later than the last.
constexpr const char* INTRO_BELLS = "E6 . . . . . . . | . . B5 . . . . . | . . . . A5 . . . | . . . . . . E6 . |";
constexpr const char* PART_B_BELLS = "D6 . . Bb5 . . A5 . | . . . . F5 . . . | G5 . . D6 . . Bb5 . | . . . . . . . . |"
                                     "B5 . . E6 . . C6 . | . . . . G5 . . . | D#6 . . C6 . . A5 . | F#5 . . . D#5 . . . |";
// Sixteen eighth steps last 8 beats, as long as one chord of part A, so the pattern starts afresh
// with each chord. Counted up from E5, Cmaj7 gives E5, G5, B5, C6, E6, and the steps 1 3 5 4
// become E5, B5, E6, C6.
constexpr const char* PART_A_BELLS = "1 . . 3 . . 5 . | . . . . 4 . . . |";

// Eight quarter steps match the 8 beats each chord lasts, which gives one root per chord. A chord
// of another length would put the restart of the pattern out of step with the chord change.
constexpr const char* HELD = "R - - - - - - -";
// The two hits are one sixteenth apart, about 0.21 seconds at this tempo.
constexpr const char* HEARTBEAT = "xo..............";
constexpr const char* DOUBLE_HEARTBEAT = "xo......xo......";
// Two bars long, 32 sixteenths, so a section that repeats it needs an even number of bars to end
// on a whole pattern.
constexpr const char* TICKS = "..x.....x..x.... ....x.....x....o";
constexpr const char* SWELL = "x - - -";

SubtractivePatch
dronePatch()
{
    SubtractivePatch patch;
    patch.voices = 2;
    patch.voiceSpreadCents = 14.0;
    patch.subLevel = 0.6f;
    patch.cutoffHz = 260.0;
    patch.resonance = 1.6;
    patch.keyTracking = 0.0;
    // In order: attack, decay, sustain and release. With sustain at 1.0 the decay changes nothing,
    // and the 3 second release overlaps the next chord's 2.5 second attack, so the drone has no
    // gap at chord changes.
    patch.amp = {2.5, 1.0, 1.0, 3.0};
    patch.pitch.driftCents = 6.0;
    patch.pitch.driftHz = 0.1;
    patch.level = 0.8f;
    return patch;
}

SubtractivePatch
warpedPadPatch()
{
    SubtractivePatch patch;
    patch.voices = 2;
    patch.voiceSpreadCents = 25.0;
    patch.stereoSpread = 1.0f;
    patch.wave2 = Wave::Square;
    patch.level2 = 0.25f;
    patch.interval2Semitones = 12.0;
    patch.detune2Cents = 9.0;
    patch.cutoffHz = 900.0;
    patch.resonance = 1.2;
    patch.keyTracking = 0.2;
    patch.filterEnvOctaves = 1.2;
    patch.filterEnv = {3.0, 3.0, 0.4, 2.0};
    patch.amp = {1.5, 2.0, 0.8, 2.5};
    patch.pitch.driftCents = 22.0;
    patch.pitch.driftHz = 0.15;
    patch.pitch.vibratoHz = 0.3;
    patch.pitch.vibratoCents = 10.0;
    patch.level = 0.3f;
    return patch;
}

FmPatch
glassBellPatch()
{
    FmPatch patch;
    // A ratio that is not a whole number puts the partials off the harmonic series: for E6, about
    // 1319 Hz, the modulator runs near 3639 Hz. The depth falls from 2.5 to 0.125 radians, so the
    // clang fades into a nearly pure tone.
    patch.ratio = 2.76;
    patch.index = 2.5;
    patch.indexDecayS = 0.8;
    patch.indexSustain = 0.05;
    patch.ratio2 = 5.4;
    patch.index2 = 0.6;
    patch.detuneCents = 9.0;
    patch.stereoSpread = 0.8f;
    // Sustain 0 lets the bell ring down even while the key is held. A key held for one eighth,
    // 0.43 seconds, is released at about 60 percent of the peak, and the 2 second release carries
    // the rest.
    patch.amp = {0.002, 2.5, 0.0, 2.0};
    patch.pitch.driftCents = 15.0;
    patch.pitch.driftHz = 0.4;
    patch.level = 0.4f;
    return patch;
}

SubtractivePatch
thereminPatch()
{
    SubtractivePatch patch;
    patch.wave = Wave::Sine;
    patch.wave2 = Wave::Triangle;
    patch.level2 = 0.15f;
    patch.interval2Semitones = 12.0;
    patch.cutoffHz = 3000.0;
    patch.keyTracking = 0.0;
    patch.amp = {0.15, 0.5, 0.9, 0.6};
    patch.pitch.vibratoHz = 5.5;
    patch.pitch.vibratoCents = 25.0;
    patch.pitch.vibratoDelayS = 0.2;
    // The slides in the melodies span at least two eighths, 0.86 seconds, so a quarter-second
    // glide leaves most of the note at its own pitch.
    patch.pitch.glideS = 0.25;
    patch.pitch.driftCents = 6.0;
    patch.level = 0.6f;
    return patch;
}

SubtractivePatch
swellPatch()
{
    SubtractivePatch patch;
    // The first oscillator is silenced, which leaves noise as the source.
    patch.level1 = 0.0f;
    patch.noiseLevel = 1.0f;
    patch.stereoSpread = 1.0f;
    patch.filterMode = FilterMode::BandPass;
    patch.cutoffHz = 300.0;
    patch.resonance = 2.0;
    patch.keyTracking = 0.0;
    patch.filterEnvOctaves = 4.0;
    patch.filterEnv = {3.4, 0.1, 1.0, 0.3};
    // The attack is matched to one bar at 70 BPM, 4 * 60 / 70 = 3.43 seconds, so the swell peaks
    // just before the bar line. At a faster tempo the key would be let go before the peak, and the
    // envelope would fall from wherever it had got to.
    patch.amp = {3.4, 0.1, 1.0, 0.25};
    patch.level = 0.35f;
    return patch;
}

DrumPatch
heartbeat()
{
    // Starts from the kit's kick because a bare DrumPatch has all its levels but the overall one
    // at zero. Fields not set here keep the kick's values.
    DrumPatch patch = kickDrum();
    patch.bodyStartHz = 90.0;
    patch.bodyEndHz = 42.0;
    patch.bodyDecayS = 0.22;
    patch.clickLevel = 0.1f;
    patch.drive = 0.3f;
    return patch;
}

DrumPatch
tick()
{
    DrumPatch patch = metalTick();
    patch.metalHz = 1400.0;
    patch.metalDecayS = 0.015;
    return patch;
}
} // namespace

Song
composeDimensionalRift()
{
    Song song("DimensionalRift", TEMPO_BPM, BEATS_PER_BAR, LENGTH_BARS);
    EffectSettings effects;
    // Three quarters of a beat is 0.64 seconds, or one and a half eighths, so the first echo of a
    // note on the eighth grid falls between two steps.
    effects.delayBeats = 0.75;
    effects.delayFeedback = 0.5f;
    effects.delayToneHz = 2500.0;
    effects.delayToReverb = 0.5f;
    effects.reverbSize = 0.95;
    effects.reverbDamping = 0.3;
    effects.reverbPreDelayS = 0.04;
    song.setEffects(effects);

    const ChordProgression intro(INTRO_CHORDS);
    const ChordProgression partA(PART_A_CHORDS);
    const ChordProgression partB(PART_B_CHORDS);

    // The song takes over the instrument, and the number returned stands for the track in the
    // calls that follow.
    const int drone = song.addTrack("drone", std::make_unique<SubtractiveInstrument>(dronePatch()),
                                    TrackMix::level(0.45f).withReverb(0.2f));
    song.place(drone, INTRO, intro.bass(HELD, QUARTERS, DRONE_LOW));
    song.place(drone, PART_A, partA.bass(HELD, QUARTERS, DRONE_LOW));
    song.place(drone, PART_B, partB.bass(HELD, QUARTERS, DRONE_LOW));
    song.place(drone, PART_A_AGAIN, partA.bass(HELD, QUARTERS, DRONE_LOW));
    song.place(drone, OUTRO, ChordProgression(OUTRO_CHORDS).bass(HELD, QUARTERS, DRONE_LOW));
    song.sweepTone(drone, PART_B, PART_A_AGAIN, 0.0f, 1.5f);

    const int pad = song.addTrack("pad", std::make_unique<SubtractiveInstrument>(warpedPadPatch()),
                                  TrackMix::level(0.9f).withDelay(0.15f).withReverb(0.6f));
    // The velocity passed in rises from 0.6 in the intro to 0.8 in part B and falls back to 0.65
    // in the outro.
    song.place(pad, INTRO, intro.pad(PAD_LOW, 0.6f));
    song.place(pad, PART_A, partA.pad(PAD_LOW, 0.7f));
    song.place(pad, PART_B, partB.pad(PAD_LOW, 0.8f));
    song.place(pad, PART_A_AGAIN, partA.pad(PAD_LOW, 0.75f));
    song.place(pad, OUTRO, ChordProgression(OUTRO_CHORDS).pad(PAD_LOW, 0.65f));
    song.sweepTone(pad, PART_B, PART_A_AGAIN, 0.0f, 0.8f);

    const int bells = song.addTrack("bells", std::make_unique<FmInstrument>(glassBellPatch()),
                                    TrackMix::level(1.0f).withPan(0.2f).withDelay(0.45f).withReverb(0.5f).withHumanise(0.1f));
    song.place(bells, INTRO, notes(INTRO_BELLS, EIGHTHS));
    song.place(bells, PART_A, partA.arpeggio(PART_A_BELLS, EIGHTHS, BELL_LOW));
    song.place(bells, PART_B, notes(PART_B_BELLS, EIGHTHS));
    song.place(bells, PART_A_AGAIN, partA.arpeggio(PART_A_BELLS, EIGHTHS, BELL_LOW));
    // Equal start and end values give a flat setting across the section instead of a ramp.
    song.shapeVelocity(bells, PART_A, PART_B, 0.6f, 0.6f);
    song.shapeVelocity(bells, PART_A_AGAIN, OUTRO, 0.5f, 0.5f);

    const int theremin = song.addTrack("theremin", std::make_unique<SubtractiveInstrument>(thereminPatch()),
                                       TrackMix::level(0.9f).withPan(-0.1f).withDelay(0.3f).withReverb(0.45f));
    song.place(theremin, PART_A, notes(PART_A_MELODY, EIGHTHS));
    song.place(theremin, PART_B, notes(PART_B_MELODY, EIGHTHS));
    song.place(theremin, PART_A_AGAIN, notes(PART_A_AGAIN_MELODY, EIGHTHS));
    song.place(theremin, OUTRO, notes(OUTRO_MELODY, EIGHTHS));
    song.shapeVelocity(theremin, OUTRO, LENGTH_BARS, 0.9f, 0.75f);

    const int heart = song.addTrack("heartbeat", std::make_unique<DrumInstrument>(heartbeat()),
                                    TrackMix::level(0.9f).withReverb(0.15f));
    // The heartbeat stays out of the first two bars and enters in bars 2 and 3, rising from 0.4 to
    // 0.8 by the start of part A.
    song.repeat(heart, INTRO + 2, 2, notes(HEARTBEAT, SIXTEENTHS));
    song.repeat(heart, PART_A, LONG_SECTION_BARS, notes(HEARTBEAT, SIXTEENTHS));
    song.repeat(heart, PART_B, LONG_SECTION_BARS, notes(DOUBLE_HEARTBEAT, SIXTEENTHS));
    song.repeat(heart, PART_A_AGAIN, LONG_SECTION_BARS, notes(HEARTBEAT, SIXTEENTHS));
    song.repeat(heart, OUTRO, SHORT_SECTION_BARS, notes(HEARTBEAT, SIXTEENTHS));
    song.shapeVelocity(heart, INTRO + 2, PART_A, 0.4f, 0.8f);
    song.shapeVelocity(heart, OUTRO, LENGTH_BARS, 0.8f, 0.6f);

    const int ticks = song.addTrack("ticks", std::make_unique<DrumInstrument>(tick()),
                                    TrackMix::level(0.4f).withPan(0.5f).withDelay(0.5f).withReverb(0.3f).withHumanise(0.3f));
    song.repeat(ticks, PART_B, LONG_SECTION_BARS, notes(TICKS, SIXTEENTHS));
    song.repeat(ticks, PART_A_AGAIN, LONG_SECTION_BARS, notes(TICKS, SIXTEENTHS));
    song.shapeVelocity(ticks, PART_A_AGAIN, OUTRO, 1.0f, 0.4f);

    const int swells = song.addTrack("swell", std::make_unique<SubtractiveInstrument>(swellPatch()),
                                     TrackMix::level(0.8f).withReverb(0.5f));
    const Phrase swell = notes(SWELL, QUARTERS);
    // The one-bar swell begins a bar early, in bars 11 and 19, so that it crests as the new
    // section starts.
    song.place(swells, PART_B - 1, swell);
    song.place(swells, PART_A_AGAIN - 1, swell);
    return song;
}

} // namespace datagen::sound
