// The junkyard track: mechanical and percussive, C minor, 126 BPM.
// Intro (4 bars of machinery) - A (8) - B (8) - break (4) - A again (8) - B again (8)
// - outro (4), which winds the machines down into the intro.
#include "sound/Songs.h"

#include "sound/ChordProgression.h"
#include "sound/DrumKit.h"
#include "sound/FmInstrument.h"
#include "sound/Pattern.h"
#include "sound/SubtractiveInstrument.h"

#include <memory>

namespace datagen::sound {

namespace {
// Assembles a looping Song in which drum patterns, a chord-driven anvil, bass and stabs, and a
// written-out lead are laid over a bar grid. Each block of the compose function adds a track with
// its own instrument, places or repeats phrases at section starts, and where needed shapes
// velocity or tone over a range of bars. Hats, clank and piston run through all 44 bars, and the
// other tracks come and go to mark the sections. Patterns, chord texts and section constants
// depend on one another's lengths. At 126 BPM the loop lasts about 84 seconds.
constexpr double TEMPO_BPM = 126.0;
constexpr int BEATS_PER_BAR = 4;
constexpr int EIGHTHS = 2;
constexpr int SIXTEENTHS = 4;

// First bars of the sections, counted from 0. The texts placed in a section must fill the gap to
// the next start, for example 24 - 20 = 4 bars for the break.
constexpr int INTRO = 0;
constexpr int PART_A = 4;
constexpr int PART_B = 12;
constexpr int BREAK = 20;
constexpr int PART_A_AGAIN = 24;
constexpr int PART_B_AGAIN = 32;
constexpr int OUTRO = 40;
constexpr int LENGTH_BARS = 44;
constexpr int SHORT_SECTION_BARS = 4;
constexpr int LONG_SECTION_BARS = 8;

// Lowest notes of the voiced parts (MIDI): C2, C5, G3.
constexpr int BASS_LOW = 36;
constexpr int ANVIL_LOW = 72;
constexpr int STAB_LOW = 55;

// The beats sum to 32, the 8 bars of the section. The closing G7 leads back to C minor, and the
// melodies use its B natural there.
constexpr const char* PART_A_CHORDS = "Cm:8 Ab:4 Bb:4 Cm:8 Ab:4 G7:4";
constexpr const char* PART_B_CHORDS = "Fm:4 Ab:4 Cm:4 G7:4 Fm:4 Ab:4 Cm:4 G7:4";
constexpr const char* BREAK_CHORDS = "Cm:16";
constexpr const char* OUTRO_CHORDS = "Cm:8 Ab:4 G7:4";

// One bar with hits on steps 0, 3, 6, 8, 11 and 13. Counted up from C5, Cm gives C5, Eb5 and G5
// for 1, 2 and 3, while Ab gives C5, Eb5 and Ab5, so between those two chords just the top note
// moves.
constexpr const char* ANVIL_RIFF = "1 . . 3 . . 1 . 2 . . 1 . 3 . .";
// These steps are sixteenths, so the bar sign marks half a bar here, unlike in the melodies, where
// eight eighths make a whole one.
constexpr const char* PART_A_BASS = "R . R R . R . 5 | R . R . 7 . 5 .";
constexpr const char* PART_B_BASS = "R . . . R . 8 . | R . . 5 . . R .";
// Written out for all four bars, 64 sixteenths. It has a single root in bars one and three, none
// in bar two, and five in the last one to drive into the return of part A.
constexpr const char* BREAK_BASS = "R . . . . . . . | . . . . . . . . | . . . . . . . . | . . . . . . . . |"
                                   "R . . . . . . . | . . . . . . . . | R . . R . . R . | . . . . R . R .";
// Opens like the part A bass, then falls silent after step 10 of the bar to leave room as the
// track winds down.
constexpr const char* OUTRO_BASS = "R . R R . R . 5 | R . R . . . . .";
// The chords hit halfway between the beats, on steps 2, 6, 10 and 14, with one more on step 15
// pushing into the next bar.
constexpr const char* STABS = ". . x . . . x . . . x . . . x x";

// One chord lasts one bar here. Bars four and eight sit on G7 and use its B, D and F, so a change
// to those chords needs new notes too.
constexpr const char* PART_B_MELODY = "F5 - Ab5 - G5 F5 Eb5 - | C5 - - Eb5 - - C5 - | G5 - F5 - Eb5 - D5 - | B4 - - D5 - F5 - - |"
                                      "F5 - Ab5 - Bb5 - C6 - | Eb6 - - C6 - - Ab5 - | G5 - - Gb5 - F5 Eb5 - | D5 - - - B4 - - - |";
constexpr const char* PART_A_AGAIN_MELODY =
    "C5 - Eb5 - G5 - Bb5 - | Ab5 - G5 - Eb5 - . . | C6 - - Bb5 - Ab5 - - | F5 - - - D5 - - - |"
    "C5 - Eb5 - G5 - Bb5 - | C6 - Bb5 - G5 - . . | Ab5 - - G5 - Eb5 - - | D5 - - - B4 - - - |";

constexpr const char* KICK = "x...x...x...x..o";
constexpr const char* KICK_BREAK = "x.........x.....";
constexpr const char* CLAP = "....x.......x...";
constexpr const char* HATS = "x.xxx.xxx.xxx.xX";
// Steps 3, 6, 11 and 13 are also hits of ANVIL_RIFF, so the clank doubles the anvil wherever both
// play. Shift one and the other should follow.
constexpr const char* CLANK = "...x..x....x.x..";
// Strikes halfway between the kick's four main beats, which makes the two alternate like a
// machine.
constexpr const char* PISTON = "..x...x...x...x.";
// Rests for half a bar, then falls an octave. The pitch retunes the drum around middle C, so C4
// plays the tom as it is and C3 an octave lower.
constexpr const char* TOM_FILL = ". . . . . . . . C4 . A3 . F3 . C3 C3";
constexpr const char* BAR_ONE = "x...............";

DrumPatch
hammerKick()
{
    // The end pitch and any other field not set here come from the kit's kick, so changes there
    // are heard in this one as well.
    DrumPatch patch = kickDrum();
    patch.bodyStartHz = 180.0;
    patch.bodyDecayS = 0.14;
    patch.clickLevel = 0.7f;
    patch.drive = 1.0f;
    return patch;
}

DrumPatch
clankPatch()
{
    // Built from an empty patch, whose body level is 0, so there is no tonal thump. The noise
    // decays in 0.03 seconds against 0.08 for the metal, leaving the ring after the scrape.
    DrumPatch patch;
    patch.metalLevel = 1.0f;
    patch.metalHz = 540.0;
    patch.metalDecayS = 0.08;
    patch.noiseLevel = 0.3f;
    patch.noiseDecayS = 0.03;
    patch.noiseFilter = FilterMode::BandPass;
    patch.noiseCutoffHz = 2500.0;
    patch.clickLevel = 0.3f;
    return patch;
}

DrumPatch
pistonPatch()
{
    DrumPatch patch;
    patch.noiseLevel = 1.0f;
    patch.noiseDecayS = 0.05;
    patch.noiseFilter = FilterMode::LowPass;
    patch.noiseCutoffHz = 900.0;
    patch.bodyStartHz = 70.0;
    patch.bodyEndHz = 55.0;
    patch.bodyDecayS = 0.04;
    patch.bodyLevel = 0.5f;
    return patch;
}

FmPatch
anvilPatch()
{
    FmPatch patch;
    patch.ratio = 1.41;
    patch.index = 4.0;
    patch.indexDecayS = 0.08;
    // With no sustained modulation the clang dies away within the note and leaves the plain
    // carrier.
    patch.indexSustain = 0.0;
    patch.ratio2 = 3.73;
    patch.index2 = 1.5;
    patch.amp = {0.001, 0.25, 0.0, 0.1};
    patch.level = 0.5f;
    return patch;
}

SubtractivePatch
bassPatch()
{
    SubtractivePatch patch;
    patch.wave2 = Wave::Square;
    patch.level2 = 0.5f;
    patch.cutoffHz = 600.0;
    patch.resonance = 2.2;
    patch.keyTracking = 0.3;
    patch.filterEnvOctaves = 2.2;
    // The 0.12 second decay is about one sixteenth at 126 BPM, 0.119 seconds, and it falls to
    // zero, so the filter's pluck is over by the next step. A slower tempo leaves a gap, a faster
    // one blurs the notes together.
    patch.filterEnv = {0.002, 0.12, 0.0, 0.1};
    patch.amp = {0.003, 0.2, 0.6, 0.06};
    patch.drive = 0.8f;
    patch.level = 0.6f;
    return patch;
}

SubtractivePatch
leadPatch()
{
    SubtractivePatch patch;
    patch.wave = Wave::Square;
    patch.cutoffHz = 2400.0;
    patch.resonance = 1.2;
    patch.filterEnvOctaves = 1.0;
    patch.filterEnv = {0.003, 0.2, 0.3, 0.1};
    patch.amp = {0.005, 0.2, 0.7, 0.1};
    patch.pitch.vibratoHz = 6.0;
    patch.pitch.vibratoCents = 8.0;
    // A single eighth lasts 0.24 seconds, so short notes stay almost straight and the vibrato is
    // heard on held ones.
    patch.pitch.vibratoDelayS = 0.2;
    patch.drive = 0.5f;
    patch.level = 0.45f;
    return patch;
}

SubtractivePatch
stabPatch()
{
    SubtractivePatch patch;
    patch.voices = 2;
    patch.voiceSpreadCents = 10.0;
    patch.stereoSpread = 0.6f;
    patch.cutoffHz = 1500.0;
    patch.filterEnvOctaves = 1.5;
    patch.filterEnv = {0.002, 0.15, 0.2, 0.1};
    patch.amp = {0.003, 0.25, 0.3, 0.1};
    patch.level = 0.35f;
    return patch;
}
} // namespace

Song
composeJunkyard()
{
    Song song("Junkyard", TEMPO_BPM, BEATS_PER_BAR, LENGTH_BARS);
    EffectSettings effects;
    // Half a beat is two sixteenths, so echoes land on the same grid as the patterns: a hit on
    // step 0 comes back on step 2.
    effects.delayBeats = 0.5;
    effects.delayFeedback = 0.3f;
    effects.reverbSize = 0.5;
    effects.reverbDamping = 0.5;
    effects.reverbPreDelayS = 0.01;
    song.setEffects(effects);

    const ChordProgression partA(PART_A_CHORDS);
    const ChordProgression partB(PART_B_CHORDS);
    const ChordProgression breakdown(BREAK_CHORDS);
    const ChordProgression outro(OUTRO_CHORDS);

    const int kick = song.addTrack("kick", std::make_unique<DrumInstrument>(hammerKick()), TrackMix::level(0.7f));
    // The break is left out of this list because it has its own sparser pattern. The intro and
    // outro are the 4-bar sections here; giving them 8 bars would run past their ends.
    for (const int section : {INTRO, PART_A, PART_B, PART_A_AGAIN, PART_B_AGAIN, OUTRO}) {
        const int bars = section == INTRO || section == OUTRO ? SHORT_SECTION_BARS : LONG_SECTION_BARS;
        song.repeat(kick, section, bars, notes(KICK, SIXTEENTHS));
    }
    song.repeat(kick, BREAK, SHORT_SECTION_BARS, notes(KICK_BREAK, SIXTEENTHS));
    song.shapeVelocity(kick, INTRO, PART_A, 0.7f, 0.9f);
    // The outro ends at 0.7, the value the intro starts from, so the kick's level does not jump
    // where the loop closes. Hats, clank and piston are paired in the same way, and both ends
    // should be changed together.
    song.shapeVelocity(kick, OUTRO, LENGTH_BARS, 0.9f, 0.7f);

    const int clap = song.addTrack("clap", std::make_unique<DrumInstrument>(handClap()),
                                   TrackMix::level(0.9f).withReverb(0.25f).withHumanise(0.1f));
    for (const int section : {PART_A, PART_B, PART_A_AGAIN, PART_B_AGAIN}) {
        song.repeat(clap, section, LONG_SECTION_BARS, notes(CLAP, SIXTEENTHS));
    }

    const int hats = song.addTrack("hats", std::make_unique<DrumInstrument>(closedHat()),
                                   TrackMix::level(0.4f).withPan(0.3f).withHumanise(0.15f));
    song.repeat(hats, INTRO, LENGTH_BARS, notes(HATS, SIXTEENTHS));
    song.shapeVelocity(hats, INTRO, INTRO + 2, 0.6f, 0.8f);
    song.shapeVelocity(hats, OUTRO, LENGTH_BARS, 0.9f, 0.6f);

    const int clank = song.addTrack("clank", std::make_unique<DrumInstrument>(clankPatch()),
                                    TrackMix::level(0.45f).withPan(-0.4f).withDelay(0.2f).withReverb(0.2f).withHumanise(0.2f));
    song.repeat(clank, INTRO, LENGTH_BARS, notes(CLANK, SIXTEENTHS));
    song.shapeVelocity(clank, INTRO, INTRO + 2, 0.6f, 1.0f);
    song.shapeVelocity(clank, OUTRO, LENGTH_BARS, 1.0f, 0.6f);

    const int piston = song.addTrack("piston", std::make_unique<DrumInstrument>(pistonPatch()),
                                     TrackMix::level(0.35f).withPan(0.15f).withHumanise(0.1f));
    song.repeat(piston, INTRO, LENGTH_BARS, notes(PISTON, SIXTEENTHS));
    song.shapeVelocity(piston, OUTRO, LENGTH_BARS, 0.7f, 0.5f);
    song.shapeVelocity(piston, INTRO, INTRO + 1, 0.5f, 0.7f);

    const int toms = song.addTrack("toms", std::make_unique<DrumInstrument>(tomDrum()),
                                   TrackMix::level(0.6f).withReverb(0.2f));
    // The last fill runs the outro back into the intro.
    for (const int bar : {PART_A - 1, PART_B - 1, BREAK + SHORT_SECTION_BARS - 1, PART_B_AGAIN - 1, LENGTH_BARS - 1}) {
        // The fills sit in the bar before a section, in bars 3, 11, 23, 31 and 43. There is none
        // in bar 19, so the break arrives without an announcement.
        song.place(toms, bar, notes(TOM_FILL, SIXTEENTHS));
    }
    song.shapeVelocity(toms, LENGTH_BARS - 1, LENGTH_BARS, 0.6f, 0.6f);

    const int crash = song.addTrack("crash", std::make_unique<DrumInstrument>(crashCymbal()),
                                    TrackMix::level(0.3f).withReverb(0.2f));
    for (const int section : {PART_A, PART_B, PART_A_AGAIN, PART_B_AGAIN}) {
        // One hit on the first step of bars 4, 12, 24 and 32, each directly after a tom fill.
        song.place(crash, section, notes(BAR_ONE, SIXTEENTHS));
    }

    const int anvil = song.addTrack("anvil", std::make_unique<FmInstrument>(anvilPatch()),
                                    TrackMix::level(1.2f).withPan(0.35f).withDelay(0.25f).withReverb(0.15f).withHumanise(0.1f));
    song.place(anvil, PART_A, partA.arpeggio(ANVIL_RIFF, SIXTEENTHS, ANVIL_LOW));
    song.place(anvil, BREAK, breakdown.arpeggio(ANVIL_RIFF, SIXTEENTHS, ANVIL_LOW));
    song.place(anvil, PART_A_AGAIN, partA.arpeggio(ANVIL_RIFF, SIXTEENTHS, ANVIL_LOW));
    // Rises through the break so that the riff is back at full strength when part A returns.
    song.shapeVelocity(anvil, BREAK, PART_A_AGAIN, 0.6f, 1.0f);

    const int bass = song.addTrack("bass", std::make_unique<SubtractiveInstrument>(bassPatch()),
                                   TrackMix::level(0.8f).withHumanise(0.1f));
    song.place(bass, PART_A, partA.bass(PART_A_BASS, SIXTEENTHS, BASS_LOW));
    song.place(bass, PART_B, partB.bass(PART_B_BASS, SIXTEENTHS, BASS_LOW));
    song.place(bass, BREAK, breakdown.bass(BREAK_BASS, SIXTEENTHS, BASS_LOW));
    song.place(bass, PART_A_AGAIN, partA.bass(PART_A_BASS, SIXTEENTHS, BASS_LOW));
    song.place(bass, PART_B_AGAIN, partB.bass(PART_B_BASS, SIXTEENTHS, BASS_LOW));
    song.place(bass, OUTRO, outro.bass(OUTRO_BASS, SIXTEENTHS, BASS_LOW));
    song.sweepTone(bass, PART_A, PART_B, -0.5f, 0.5f);
    // The second sweep covers the same distance as the first but starts and ends 0.2 higher, so
    // the repeat of part A sounds more open.
    song.sweepTone(bass, PART_A_AGAIN, PART_B_AGAIN, -0.3f, 0.7f);

    const int stabs = song.addTrack("stabs", std::make_unique<SubtractiveInstrument>(stabPatch()),
                                    TrackMix::level(1.2f).withDelay(0.3f).withReverb(0.2f));
    // The one-bar pattern repeats until the chords run out, eight times over the 32 beats of part
    // B.
    song.place(stabs, PART_B, partB.stabs(STABS, SIXTEENTHS, STAB_LOW));
    song.place(stabs, PART_B_AGAIN, partB.stabs(STABS, SIXTEENTHS, STAB_LOW));

    const int lead = song.addTrack("lead", std::make_unique<SubtractiveInstrument>(leadPatch()),
                                   TrackMix::level(0.8f).withPan(-0.1f).withDelay(0.25f).withReverb(0.2f));
    // The lead waits until part B, leaving the first part A to the anvil. Both B sections share
    // one melody, so an edit to it changes both.
    song.place(lead, PART_B, notes(PART_B_MELODY, EIGHTHS));
    song.place(lead, PART_A_AGAIN, notes(PART_A_AGAIN_MELODY, EIGHTHS));
    song.place(lead, PART_B_AGAIN, notes(PART_B_MELODY, EIGHTHS));
    return song;
}

} // namespace datagen::sound
