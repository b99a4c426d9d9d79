// The northern-edge track: cold and driving, B minor, 140 BPM.
// Intro (4 bars) - A (8) - B (8) - half-time bridge (8) - A again (8) - B again with
// harmony (8) - outro (4), which thins out to strings, wind and ice, as the intro begins.
#include "sound/Songs.h"

#include "sound/ChordProgression.h"
#include "sound/DrumKit.h"
#include "sound/FmInstrument.h"
#include "sound/Pattern.h"
#include "sound/SubtractiveInstrument.h"

#include <memory>

namespace datagen::sound {

namespace {
// Builds one song as data: constants hold the form, chords, tunes and rhythms as text, small
// functions hold the sounds, and composeNorthernEdge joins them. Each track is added first, which
// gives the index its later calls use, and is then filled section by section from drum or note
// text or from a chord progression. Velocity and filter ramps follow once the notes they cover are
// in place. Sections are tied together only by bar numbers, so text, repeat counts and section
// starts have to agree.
constexpr double TEMPO_BPM = 140.0;
constexpr int BEATS_PER_BAR = 4;
// Steps per beat for the pattern text. A bar of four beats therefore needs 4, 8 or 16 tokens; a
// bar with one too few pulls everything after it early.
constexpr int QUARTERS = 1;
constexpr int EIGHTHS = 2;
constexpr int SIXTEENTHS = 4;

// Section starts, in bars counted from zero. Each is the previous start plus that section's
// length, such as 12 + 8 = 20 for the bridge, but nothing computes this: lengthening a section
// means moving every later start and LENGTH_BARS.
constexpr int INTRO = 0;
constexpr int PART_A = 4;
constexpr int PART_B = 12;
constexpr int BRIDGE = 20;
constexpr int PART_A_AGAIN = 28;
constexpr int PART_B_AGAIN = 36;
constexpr int OUTRO = 44;
constexpr int LENGTH_BARS = 48;
constexpr int SHORT_SECTION_BARS = 4;
constexpr int LONG_SECTION_BARS = 8;

// Lowest notes of the voiced parts (MIDI): B1, F#3, B4.
constexpr int BASS_LOW = 35;
constexpr int PAD_LOW = 54;
constexpr int ICE_LOW = 71;

// One chord per bar, so the number of chords must match the section's length in bars: four here,
// eight in the long sections.
constexpr const char* INTRO_CHORDS = "Bm:4 G:4 D:4 A:4";
constexpr const char* PART_A_CHORDS = "Bm:4 G:4 D:4 A:4 Bm:4 G:4 D:4 A:4";
constexpr const char* PART_B_CHORDS = "Em:4 G:4 Bm:4 F#:4 Em:4 G:4 Bm:4 F#:4";
constexpr const char* BRIDGE_CHORDS = "Gmaj7:4 A:4 Bm:4 Bm:4 Gmaj7:4 A:4 F#sus4:4 F#:4";
// The outro's A leads back into the intro's B minor.
constexpr const char* OUTRO_CHORDS = "Bm:4 G:4 D:4 A:4";

// Eight eighth-note tokens per bar. The '|' is only a separator and does not realign the steps, so
// count the tokens when editing.
constexpr const char* PART_A_MELODY = "B4 - D5 - F#5 - - E5 | D5 - - B4 - - G4 - | A4 - D5 - F#5 - A5 - | G5 - F#5 - E5 - - - |"
                                      "B4 - D5 - F#5 - - B5 | A5 - G5 - F#5 - D5 - | F#5 - - E5 - - D5 - | C#5 - - - E5 - - - |";
// Differs from the first A only in its last bar, where an added F#5 leads up to the G5 that opens
// part B.
constexpr const char* PART_A_AGAIN_MELODY =
    "B4 - D5 - F#5 - - E5 | D5 - - B4 - - G4 - | A4 - D5 - F#5 - A5 - | G5 - F#5 - E5 - - - |"
    "B4 - D5 - F#5 - - B5 | A5 - G5 - F#5 - D5 - | F#5 - - E5 - - D5 - | C#5 - - - E5 - F#5 - |";
constexpr const char* PART_B_MELODY = "G5 - - - - - F#5 - | B5 - - - - - A5 - | F#5 - - - D5 - - - | C#5 - - - A#4 - - - |"
                                      "G5 - - - B5 - - - | D6 - - - - - B5 - | F#5 - - - - - D5 - | E5 - - - C#5 - A#4 - |";
// Follows PART_B_MELODY onset for onset, a third lower (3 or 4 semitones, as G5 over E5 and F#5
// over D5). A rhythm change in one has to be made in both.
constexpr const char* PART_B_HARMONY = "E5 - - - - - D5 - | G5 - - - - - F#5 - | D5 - - - B4 - - - | A#4 - - - F#4 - - - |"
                                       "E5 - - - G5 - - - | B5 - - - - - G5 - | D5 - - - - - B4 - | C#5 - - - A#4 - F#4 - |";
// Four bars long, half a long section. Each note after the first slides in from the one before,
// and the two closing rests leave a beat of silence before any repeat.
constexpr const char* WIND = "B3 - - - - - - - | ~E4 - - - - - - - | ~D4 - - - - - - - | ~F#3 - - - - - . . |";

// Sixteen sixteenths, exactly one bar and so one chord. The bass patterns below also fill one bar
// each, at their own step lengths.
constexpr const char* ICE_ARPEGGIO = "1 2 3 5 3 2 4 3 1 2 3 5 6 5 3 2";
constexpr const char* DRIVING_BASS = "R R 8 R R R 8 R";
constexpr const char* HELD = "R - - -";

constexpr const char* FOUR_ON_FLOOR = "x...x...x...x...";
// Hits fall on steps 0, 8 and 14: beats 1 and 3 and the second half of beat 4. With a single snare
// on beat 3 instead of 2 and 4, the bridge feels half as fast at the same tempo.
constexpr const char* HALF_TIME_KICK = "x.......x.....x.";
constexpr const char* BACKBEAT = "....x.......x...";
constexpr const char* HALF_TIME_SNARE = "........x.......";
constexpr const char* ROLL = "x.x.x.x.xxxxXXXX";
// The ghost hit sits on the beat, under the kick, and the accent falls midway between beats, on
// the same steps as OPEN_HATS.
constexpr const char* HATS = "oxXxoxXxoxXxoxXx";
constexpr const char* OPEN_HATS = "..x...x...x...x.";
// The first half is silent, so the fill only occupies beats 3 and 4 of its bar.
constexpr const char* TOM_FILL = ". . . . . . . . E4 . C4 . A3 . F3 F3";
constexpr const char* BAR_ONE = "x...............";

SubtractivePatch
bassPatch()
{
    SubtractivePatch patch;
    patch.subLevel = 0.5f;
    patch.cutoffHz = 700.0;
    patch.resonance = 1.1;
    patch.keyTracking = 0.3;
    patch.filterEnvOctaves = 1.5;
    patch.filterEnv = {0.002, 0.1, 0.1, 0.08};
    patch.amp = {0.003, 0.15, 0.7, 0.05};
    patch.drive = 0.5f;
    patch.level = 0.55f;
    return patch;
}

FmPatch
icePatch()
{
    FmPatch patch;
    patch.ratio = 4.0;
    patch.index = 1.2;
    // With no sustain the modulation dies away, so each note starts bright and glassy and settles
    // towards a plain tone.
    patch.indexDecayS = 0.15;
    patch.indexSustain = 0.0;
    patch.amp = {0.001, 0.4, 0.0, 0.2};
    patch.detuneCents = 5.0;
    patch.stereoSpread = 0.7f;
    patch.level = 0.35f;
    return patch;
}

SubtractivePatch
leadPatch()
{
    SubtractivePatch patch;
    patch.voices = 2;
    patch.voiceSpreadCents = 12.0;
    patch.wave2 = Wave::Square;
    patch.level2 = 0.3f;
    patch.cutoffHz = 2800.0;
    patch.filterEnvOctaves = 1.0;
    patch.filterEnv = {0.01, 0.3, 0.4, 0.2};
    patch.amp = {0.01, 0.3, 0.75, 0.25};
    patch.pitch.vibratoHz = 5.5;
    patch.pitch.vibratoCents = 10.0;
    // An eighth lasts 60 / 140 / 2 = 0.21 s and is released before vibrato begins; a quarter, at
    // 0.43 s, is long enough to reach it.
    patch.pitch.vibratoDelayS = 0.3;
    patch.pitch.glideS = 0.05;
    patch.level = 0.45f;
    return patch;
}

SubtractivePatch
stringsPatch()
{
    SubtractivePatch patch;
    patch.voices = 2;
    patch.voiceSpreadCents = 16.0;
    patch.stereoSpread = 0.9f;
    patch.cutoffHz = 2200.0;
    patch.keyTracking = 0.2;
    patch.amp = {0.4, 1.0, 0.8, 1.0};
    patch.level = 0.25f;
    return patch;
}

SubtractivePatch
windPatch()
{
    SubtractivePatch patch;
    // The first oscillator is silent and noise is the source, so the tune comes from the filter:
    // full key tracking moves the resonant band with each note. Lower tracking would flatten the
    // WIND melody.
    patch.level1 = 0.0f;
    patch.noiseLevel = 1.0f;
    patch.stereoSpread = 1.0f;
    patch.filterMode = FilterMode::BandPass;
    patch.cutoffHz = 1200.0;
    patch.resonance = 3.0;
    patch.keyTracking = 1.0;
    patch.amp = {2.0, 1.0, 1.0, 2.0};
    patch.level = 0.4f;
    return patch;
}

DrumPatch
drivingKick()
{
    // Starts from the shared kick and overrides only what differs, so other changes to kickDrum()
    // carry over to this song.
    DrumPatch patch = kickDrum();
    patch.bodyStartHz = 150.0;
    patch.bodyDecayS = 0.15;
    patch.drive = 0.7f;
    return patch;
}
} // namespace

Song
composeNorthernEdge()
{
    Song song("NorthernEdge", TEMPO_BPM, BEATS_PER_BAR, LENGTH_BARS);
    EffectSettings effects;
    // Three sixteenths, about 0.32 s, so echoes of the sixteenth-note arpeggio land on its own
    // grid.
    effects.delayBeats = 0.75;
    effects.delayFeedback = 0.4f;
    effects.delayToneHz = 4500.0;
    effects.reverbSize = 0.85;
    effects.reverbDamping = 0.2;
    song.setEffects(effects);

    const ChordProgression intro(INTRO_CHORDS);
    const ChordProgression partA(PART_A_CHORDS);
    const ChordProgression partB(PART_B_CHORDS);
    const ChordProgression bridge(BRIDGE_CHORDS);
    const ChordProgression outro(OUTRO_CHORDS);

    // The only track marked as ducking; the bass and strings give their own duck amounts, so their
    // movement depends on this pattern.
    const int kick = song.addTrack("kick", std::make_unique<DrumInstrument>(drivingKick()),
                                   TrackMix::level(0.75f).ducking());
    song.repeat(kick, INTRO + 2, 2, notes(FOUR_ON_FLOOR, SIXTEENTHS));
    for (const int section : {PART_A, PART_B, PART_A_AGAIN, PART_B_AGAIN}) {
        song.repeat(kick, section, LONG_SECTION_BARS, notes(FOUR_ON_FLOOR, SIXTEENTHS));
    }
    // Stops one bar short, leaving bar 27 to the snare roll that leads into the second A.
    song.repeat(kick, BRIDGE, LONG_SECTION_BARS - 1, notes(HALF_TIME_KICK, SIXTEENTHS));
    song.repeat(kick, OUTRO, 2, notes(FOUR_ON_FLOOR, SIXTEENTHS));
    // Covers just the two intro bars with kick, rising into part A.
    song.shapeVelocity(kick, INTRO + 2, PART_A, 0.5f, 0.9f);

    const int snare = song.addTrack("snare", std::make_unique<DrumInstrument>(snareDrum()),
                                    TrackMix::level(0.7f).withReverb(0.35f).withHumanise(0.08f));
    for (const int section : {PART_A, PART_B, PART_A_AGAIN, PART_B_AGAIN}) {
        song.repeat(snare, section, LONG_SECTION_BARS, notes(BACKBEAT, SIXTEENTHS));
    }
    song.repeat(snare, BRIDGE, LONG_SECTION_BARS - 1, notes(HALF_TIME_SNARE, SIXTEENTHS));
    song.place(snare, PART_A_AGAIN - 1, notes(ROLL, SIXTEENTHS));
    song.shapeVelocity(snare, PART_A_AGAIN - 1, PART_A_AGAIN, 0.4f, 1.0f);

    const int hats = song.addTrack("hats", std::make_unique<DrumInstrument>(closedHat()),
                                   TrackMix::level(0.4f).withPan(0.25f).withHumanise(0.12f));
    // Runs from bar 4 to the end without a break, 44 bars, so the hats keep the sixteenth pulse
    // through the bridge too.
    song.repeat(hats, PART_A, LENGTH_BARS - PART_A, notes(HATS, SIXTEENTHS));
    song.shapeVelocity(hats, OUTRO, LENGTH_BARS, 0.9f, 0.3f);

    const int openHats = song.addTrack("open hats", std::make_unique<DrumInstrument>(openHat()),
                                       TrackMix::level(0.3f).withPan(-0.25f).withReverb(0.1f));
    song.repeat(openHats, PART_B, LONG_SECTION_BARS, notes(OPEN_HATS, SIXTEENTHS));
    song.repeat(openHats, PART_B_AGAIN, LONG_SECTION_BARS, notes(OPEN_HATS, SIXTEENTHS));

    const int toms = song.addTrack("toms", std::make_unique<DrumInstrument>(tomDrum()),
                                   TrackMix::level(0.6f).withReverb(0.25f));
    // Bars 11 and 35, the last bar before each B; the regular drums keep playing beneath the fill.
    song.place(toms, PART_B - 1, notes(TOM_FILL, SIXTEENTHS));
    song.place(toms, PART_B_AGAIN - 1, notes(TOM_FILL, SIXTEENTHS));

    const int crash = song.addTrack("crash", std::make_unique<DrumInstrument>(crashCymbal()),
                                    TrackMix::level(0.3f).withReverb(0.2f));
    for (const int section : {PART_A, PART_B, BRIDGE, PART_A_AGAIN, PART_B_AGAIN}) {
        song.place(crash, section, notes(BAR_ONE, SIXTEENTHS));
    }

    const int bass = song.addTrack("bass", std::make_unique<SubtractiveInstrument>(bassPatch()),
                                   TrackMix::level(0.8f).withDuck(0.3f).withHumanise(0.08f));
    // Both A sections share one progression, and likewise both B sections, so a chord edit changes
    // both passes.
    for (const int section : {PART_A, PART_A_AGAIN}) {
        song.place(bass, section, partA.bass(DRIVING_BASS, EIGHTHS, BASS_LOW));
    }
    for (const int section : {PART_B, PART_B_AGAIN}) {
        song.place(bass, section, partB.bass(DRIVING_BASS, EIGHTHS, BASS_LOW));
    }
    song.place(bass, BRIDGE, bridge.bass(HELD, QUARTERS, BASS_LOW));
    song.place(bass, OUTRO, outro.bass(DRIVING_BASS, EIGHTHS, BASS_LOW));
    // Tone is in octaves: -0.4 to 0.4 scales the 700 Hz cutoff from about 530 to 920 Hz, before
    // envelope and key tracking. The second pass ends higher, at 0.6, for a stronger lift into the
    // last B.
    song.sweepTone(bass, PART_A, PART_B, -0.4f, 0.4f);
    song.sweepTone(bass, PART_A_AGAIN, PART_B_AGAIN, -0.2f, 0.6f);
    song.shapeVelocity(bass, OUTRO, LENGTH_BARS, 1.0f, 0.3f);

    const int ice = song.addTrack("ice", std::make_unique<FmInstrument>(icePatch()),
                                  TrackMix::level(0.8f).withPan(-0.3f).withDelay(0.4f).withReverb(0.3f).withHumanise(0.15f));
    song.place(ice, INTRO, intro.arpeggio(ICE_ARPEGGIO, SIXTEENTHS, ICE_LOW));
    song.place(ice, PART_A, partA.arpeggio(ICE_ARPEGGIO, SIXTEENTHS, ICE_LOW));
    song.place(ice, BRIDGE, bridge.arpeggio(ICE_ARPEGGIO, SIXTEENTHS, ICE_LOW));
    song.place(ice, PART_A_AGAIN, partA.arpeggio(ICE_ARPEGGIO, SIXTEENTHS, ICE_LOW));
    song.place(ice, OUTRO, outro.arpeggio(ICE_ARPEGGIO, SIXTEENTHS, ICE_LOW));
    song.shapeVelocity(ice, INTRO, PART_A, 0.7f, 0.8f);
    // Equal end values hold a constant level, keeping the arpeggio below the lead.
    song.shapeVelocity(ice, PART_A, PART_B, 0.6f, 0.6f);
    song.shapeVelocity(ice, PART_A_AGAIN, PART_B_AGAIN, 0.6f, 0.6f);
    song.shapeVelocity(ice, OUTRO, LENGTH_BARS, 0.8f, 0.55f);

    const int strings = song.addTrack("strings", std::make_unique<SubtractiveInstrument>(stringsPatch()),
                                      TrackMix::level(0.9f).withDuck(0.5f).withReverb(0.4f));
    // The strings take the B sections and the ice the A sections; both play in the intro, bridge
    // and outro.
    song.place(strings, INTRO, intro.pad(PAD_LOW, 0.5f));
    song.place(strings, PART_B, partB.pad(PAD_LOW, 0.7f));
    song.place(strings, BRIDGE, bridge.pad(PAD_LOW, 0.8f));
    song.place(strings, PART_B_AGAIN, partB.pad(PAD_LOW, 0.75f));
    song.place(strings, OUTRO, outro.pad(PAD_LOW, 0.6f));

    const int wind = song.addTrack("wind", std::make_unique<SubtractiveInstrument>(windPatch()),
                                   TrackMix::level(1.2f).withReverb(0.4f));
    song.place(wind, INTRO, notes(WIND, EIGHTHS));
    song.place(wind, BRIDGE, notes(WIND, EIGHTHS));
    // The phrase is four bars long, so a second copy is needed to fill the eight-bar bridge.
    song.place(wind, BRIDGE + SHORT_SECTION_BARS, notes(WIND, EIGHTHS));
    song.place(wind, OUTRO, notes(WIND, EIGHTHS));
    song.shapeVelocity(wind, OUTRO, LENGTH_BARS, 0.8f, 0.6f);

    const int lead = song.addTrack("lead", std::make_unique<SubtractiveInstrument>(leadPatch()),
                                   TrackMix::level(0.9f).withPan(0.05f).withDelay(0.25f).withReverb(0.35f));
    song.place(lead, PART_A, notes(PART_A_MELODY, EIGHTHS));
    song.place(lead, PART_B, notes(PART_B_MELODY, EIGHTHS));
    song.place(lead, PART_A_AGAIN, notes(PART_A_AGAIN_MELODY, EIGHTHS));
    song.place(lead, PART_B_AGAIN, notes(PART_B_MELODY, EIGHTHS));

    // Uses the same patch as the lead, set apart by a lower level and a place further left, so a
    // change to leadPatch() alters both.
    const int harmony = song.addTrack("harmony", std::make_unique<SubtractiveInstrument>(leadPatch()),
                                      TrackMix::level(0.55f).withPan(-0.3f).withDelay(0.25f).withReverb(0.4f));
    song.place(harmony, PART_B_AGAIN, notes(PART_B_HARMONY, EIGHTHS));
    return song;
}

} // namespace datagen::sound
