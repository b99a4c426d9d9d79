// The Sector X1-AV8 track: electronic and urgent, F minor, 150 BPM.
// Intro (8 bars of acid bass) - A (8) - B with the siren (8) - break (8) - A again (8)
// - B again (8) - outro (8), which strips back down to the intro's bassline.
#include "sound/Songs.h"

#include "sound/ChordProgression.h"
#include "sound/DrumKit.h"
#include "sound/Pattern.h"
#include "sound/SubtractiveInstrument.h"

#include <memory>

namespace datagen::sound {

namespace {
// Builds one looping song as data. Section starts, chord progressions and step patterns are held
// as constants, small functions fill in the synth patches, and composeSectorX1AV8 brings them
// together. For each track it adds an instrument, keeps the returned index and uses it to place
// phrases by bar number. Velocity fades and filter sweeps follow the placing, because they act on
// notes that are already there. No audio is rendered at this stage.
constexpr double TEMPO_BPM = 150.0;
constexpr int BEATS_PER_BAR = 4;
// Steps per beat, passed along with each pattern. A row of 16 steps at 4 per beat lasts 4 beats,
// one bar; a row of eighths needs only 8 steps for the same length.
constexpr int EIGHTHS = 2;
constexpr int SIXTEENTHS = 4;

// Section starts in bars, counted from 0. Each lies SECTION_BARS after the one before, and 48 + 8
// gives LENGTH_BARS, so moving one means moving all that follow. Song::place throws for a bar
// outside the song.
constexpr int INTRO = 0;
constexpr int PART_A = 8;
constexpr int PART_B = 16;
constexpr int BREAK = 24;
constexpr int PART_A_AGAIN = 32;
constexpr int PART_B_AGAIN = 40;
constexpr int OUTRO = 48;
constexpr int LENGTH_BARS = 56;
constexpr int SECTION_BARS = 8;
constexpr int RISER_BARS = 2;

// Lowest notes of the voiced parts (MIDI): F1, F3, C5.
constexpr int BASS_LOW = 29;
constexpr int CHORD_LOW = 53;
constexpr int ARP_LOW = 72;

// In this and the next two progressions, as in the break's, the numbers add up to 32: the beats in
// one eight-bar section.
constexpr const char* PEDAL_CHORDS = "Fm:32";
constexpr const char* PART_A_CHORDS = "Fm:4 Db:4 Eb:4 C:4 Fm:4 Db:4 Eb:4 C:4";
constexpr const char* PART_B_CHORDS = "Bbm:4 Db:4 Fm:4 C:4 Bbm:4 Db:4 Fm:4 C:4";
constexpr const char* BREAK_CHORDS = "Dbmaj7:8 Eb:8 Fm:8 C7:8";
// The arpeggio creeps back in over the second half of the break.
constexpr const char* BREAK_SECOND_HALF_CHORDS = "Fm:8 C7:8";

// Accents ('!') open the resonant filter; '~' slides into the note.
constexpr const char* ACID_BASS = "R! . R 8 . R ~7 . | R . 8! R . ~5 R .";
// One bar with hits on steps 3, 7, 11 and 14, none of which coincides with a kick (steps 1, 5, 9
// and 13).
constexpr const char* STABS = ". . x . . . x . . . x . . x . .";
constexpr const char* ARPEGGIO = "1 2 3 4 3 2 1 2 3 4 5 4 3 2 3 4";

// Eight groups of eight eighths fill the whole section, because this line is placed once and not
// repeated. The E naturals in bars 4 and 8 fall where the progression is on C.
constexpr const char* CALL_MOTIF = "F5 . Ab5 . C6 . Ab5 . | . . . . F5 - Ab5 - | G5 . Bb5 . Eb6 . Bb5 . | . . . . E5 - G5 - |"
                                   "F5 . Ab5 . C6 . Db6 . | C6 - - - Ab5 - F5 - | G5 - Bb5 - Eb6 - - - | E6 - - - C6 - - - |";
constexpr const char* SIREN_MELODY = "F5 - - ~Gb5 - - F5 - | Ab5 - - - F5 - - - | C6 - - ~Db6 - - C6 - | E5 - - - G5 - - - |"
                                     "F5 - - ~Gb5 - - F5 - | Ab5 - - - Bb5 - Ab5 - | C6 - - - Ab5 - F5 - | G5 - - - E5 - C5 - |";
// Two bars long, so repeating it over the eight bars of the break gives four slow slides from C6
// up to Db6.
constexpr const char* WAIL = "C6 - - - - - - - | ~Db6 - - - - - - - |";
// A single note held for 16 eighths, which is RISER_BARS long. Change the two together.
constexpr const char* RISE = "x - - - - - - - | - - - - - - - -";

constexpr const char* FOUR_ON_FLOOR = "x...x...x...x...";
constexpr const char* CLAP = "....x.......x...";
// The capitals are on steps 3, 7, 11 and 15, the same steps that OPEN_HATS plays.
constexpr const char* HATS = "xxXxxxXxxxXxxxXx";
constexpr const char* OPEN_HATS = "..x...x...x...x.";
constexpr const char* BAR_ONE = "x...............";

// Most of the movement comes from the filter: three octaves above 300 Hz is 2400 Hz. A sixteenth
// lasts 0.1 s at this tempo, so glideS has to stay below that for a slide to arrive within its
// step. After 0.06 s about 5% of the interval is left.
SubtractivePatch
acidPatch()
{
    SubtractivePatch patch;
    patch.cutoffHz = 300.0;
    patch.resonance = 7.0;
    patch.keyTracking = 0.3;
    patch.velocityOctaves = 1.5;
    patch.filterEnvOctaves = 3.0;
    patch.filterEnv = {0.001, 0.15, 0.0, 0.05};
    patch.amp = {0.002, 0.2, 0.8, 0.04};
    patch.pitch.glideS = 0.06;
    patch.drive = 1.5f;
    patch.level = 0.5f;
    return patch;
}

SubtractivePatch
stabPatch()
{
    SubtractivePatch patch;
    patch.voices = 3;
    patch.voiceSpreadCents = 14.0;
    patch.stereoSpread = 0.8f;
    patch.cutoffHz = 1800.0;
    patch.filterEnvOctaves = 1.5;
    patch.filterEnv = {0.001, 0.12, 0.1, 0.08};
    patch.amp = {0.002, 0.15, 0.2, 0.08};
    patch.level = 0.35f;
    return patch;
}

SubtractivePatch
arpPatch()
{
    SubtractivePatch patch;
    patch.wave = Wave::Square;
    patch.cutoffHz = 2500.0;
    patch.resonance = 1.2;
    patch.filterEnvOctaves = 1.0;
    patch.filterEnv = {0.001, 0.08, 0.0, 0.05};
    patch.amp = {0.002, 0.1, 0.3, 0.05};
    patch.level = 0.3f;
    return patch;
}

// The vibrato reaches its full 20 cents after 0.15 s, just inside an eighth note of 0.2 s. The
// glide leaves about 5% of its interval after 0.12 s, so the slide from F5 to Gb5 is then only
// 0.05 semitones short.
SubtractivePatch
sirenPatch()
{
    SubtractivePatch patch;
    patch.wave = Wave::Square;
    patch.wave2 = Wave::Saw;
    patch.level2 = 0.5f;
    patch.detune2Cents = 10.0;
    patch.cutoffHz = 3000.0;
    patch.resonance = 1.5;
    patch.amp = {0.01, 0.2, 0.85, 0.2};
    patch.pitch.vibratoHz = 6.5;
    patch.pitch.vibratoCents = 20.0;
    patch.pitch.vibratoDelayS = 0.15;
    patch.pitch.glideS = 0.12;
    patch.level = 0.4f;
    return patch;
}

SubtractivePatch
padPatch()
{
    SubtractivePatch patch;
    patch.voices = 3;
    patch.voiceSpreadCents = 24.0;
    patch.stereoSpread = 1.0f;
    patch.cutoffHz = 1800.0;
    patch.keyTracking = 0.2;
    patch.filterEnvOctaves = 0.8;
    patch.filterEnv = {1.0, 2.0, 0.5, 1.0};
    patch.amp = {0.5, 1.0, 0.8, 1.2};
    patch.level = 0.3f;
    return patch;
}

// The first oscillator is silenced in favour of noise. The 3.2 s in both envelopes is the length
// of RISE at this tempo, 8 beats of 0.4 s, so the swell peaks just as the next section begins. A
// new tempo or RISER_BARS has to be carried over to both.
SubtractivePatch
riserPatch()
{
    SubtractivePatch patch;
    patch.level1 = 0.0f;
    patch.noiseLevel = 1.0f;
    patch.stereoSpread = 1.0f;
    patch.filterMode = FilterMode::BandPass;
    patch.cutoffHz = 400.0;
    patch.resonance = 2.5;
    patch.keyTracking = 0.0;
    patch.filterEnvOctaves = 4.5;
    patch.filterEnv = {3.2, 0.1, 1.0, 0.1};
    patch.amp = {3.2, 0.1, 1.0, 0.08};
    patch.level = 0.3f;
    return patch;
}
} // namespace

Song
composeSectorX1AV8()
{
    Song song("SectorX1AV8", TEMPO_BPM, BEATS_PER_BAR, LENGTH_BARS);
    EffectSettings effects;
    // Three sixteenths, or 0.3 s at 150 BPM, so the first echo of a note on the beat falls between
    // beats. Fields not set here, such as delayToReverb, keep their EffectSettings defaults.
    effects.delayBeats = 0.75;
    effects.delayFeedback = 0.35f;
    effects.delayToneHz = 4000.0;
    effects.reverbSize = 0.6;
    effects.reverbDamping = 0.4;
    song.setEffects(effects);

    const ChordProgression pedal(PEDAL_CHORDS);
    const ChordProgression partA(PART_A_CHORDS);
    const ChordProgression partB(PART_B_CHORDS);
    const ChordProgression breakdown(BREAK_CHORDS);

    // The song takes ownership of the instrument and returns the index that later calls for this
    // track need. The kick's hits pull down the tracks that set withDuck: acid, stabs, arp and
    // pad. The break has no kick, so the pad holds steady there and pumps only in the second B.
    const int kick = song.addTrack("kick", std::make_unique<DrumInstrument>(kickDrum()),
                                   TrackMix::level(0.8f).ducking());
    for (const int section : {PART_A, PART_B, PART_A_AGAIN, PART_B_AGAIN}) {
        song.repeat(kick, section, SECTION_BARS, notes(FOUR_ON_FLOOR, SIXTEENTHS));
    }
    song.repeat(kick, INTRO + 4, SECTION_BARS - 4, notes(FOUR_ON_FLOOR, SIXTEENTHS));
    // The kick leaves two bars before the end, and the first four bars of the intro have none
    // either, so the loop point passes without it.
    song.repeat(kick, OUTRO, SECTION_BARS - 2, notes(FOUR_ON_FLOOR, SIXTEENTHS));
    // A Track stores notes but no automation, so this must come after the repeats: notes added
    // later would miss the fade.
    song.shapeVelocity(kick, INTRO + 4, PART_A, 0.6f, 0.9f);

    const int clap = song.addTrack("clap", std::make_unique<DrumInstrument>(handClap()),
                                   TrackMix::level(0.8f).withReverb(0.25f).withHumanise(0.08f));
    for (const int section : {PART_A, PART_B, PART_A_AGAIN, PART_B_AGAIN}) {
        song.repeat(clap, section, SECTION_BARS, notes(CLAP, SIXTEENTHS));
    }

    const int hats = song.addTrack("hats", std::make_unique<DrumInstrument>(closedHat()),
                                   TrackMix::level(0.35f).withPan(0.3f).withHumanise(0.15f));
    song.repeat(hats, INTRO, BREAK - INTRO, notes(HATS, SIXTEENTHS));
    song.repeat(hats, PART_A_AGAIN, LENGTH_BARS - PART_A_AGAIN, notes(HATS, SIXTEENTHS));
    song.shapeVelocity(hats, INTRO, INTRO + 6, 0.5f, 0.8f);
    // Ends at 0.5, the scale the intro starts from, so the hats don't jump in loudness when the
    // loop comes round.
    song.shapeVelocity(hats, OUTRO + 4, LENGTH_BARS, 0.8f, 0.5f);

    const int openHats = song.addTrack("open hats", std::make_unique<DrumInstrument>(openHat()),
                                       TrackMix::level(0.35f).withPan(-0.3f).withReverb(0.1f));
    for (const int section : {PART_A, PART_B, PART_A_AGAIN, PART_B_AGAIN}) {
        song.repeat(openHats, section, SECTION_BARS, notes(OPEN_HATS, SIXTEENTHS));
    }

    const int crash = song.addTrack("crash", std::make_unique<DrumInstrument>(crashCymbal()),
                                    TrackMix::level(0.3f).withReverb(0.2f));
    for (const int section : {PART_A, PART_B, BREAK, PART_A_AGAIN, PART_B_AGAIN}) {
        song.place(crash, section, notes(BAR_ONE, SIXTEENTHS));
    }

    const int riser = song.addTrack("riser", std::make_unique<SubtractiveInstrument>(riserPatch()),
                                    TrackMix::level(2.0f).withReverb(0.3f));
    // Each riser starts two bars ahead of its section, at bars 6, 14 and 30. A section opening
    // before bar 2 could not have one, as its start would be negative.
    for (const int section : {PART_A, PART_B, PART_A_AGAIN}) {
        song.place(riser, section - RISER_BARS, notes(RISE, EIGHTHS));
    }

    const int bass = song.addTrack("acid", std::make_unique<SubtractiveInstrument>(acidPatch()),
                                   TrackMix::level(0.8f).withDuck(0.35f).withDelay(0.05f));
    song.place(bass, INTRO, pedal.bass(ACID_BASS, SIXTEENTHS, BASS_LOW));
    for (const int section : {PART_A, PART_A_AGAIN}) {
        song.place(bass, section, partA.bass(ACID_BASS, SIXTEENTHS, BASS_LOW));
    }
    for (const int section : {PART_B, PART_B_AGAIN}) {
        song.place(bass, section, partB.bass(ACID_BASS, SIXTEENTHS, BASS_LOW));
    }
    song.place(bass, OUTRO, pedal.bass(ACID_BASS, SIXTEENTHS, BASS_LOW));
    // The end bar is exclusive, so these six ranges never sweep a bar twice, and the break needs
    // none because the bass rests there. Each section starts more closed than the last one ended.
    // The first and last sweeps mirror each other, -1 to 0.5 and 0.5 to -1, which keeps the tone
    // continuous across the loop.
    song.sweepTone(bass, INTRO, PART_A, -1.0f, 0.5f);
    song.sweepTone(bass, PART_A, PART_B, 0.0f, 1.0f);
    song.sweepTone(bass, PART_B, BREAK, 0.5f, 1.5f);
    song.sweepTone(bass, PART_A_AGAIN, PART_B_AGAIN, 0.2f, 1.2f);
    song.sweepTone(bass, PART_B_AGAIN, OUTRO, 0.8f, 1.8f);
    song.sweepTone(bass, OUTRO, LENGTH_BARS, 0.5f, -1.0f);
    song.shapeVelocity(bass, INTRO, INTRO + 2, 0.8f, 1.0f);
    song.shapeVelocity(bass, OUTRO + 4, LENGTH_BARS, 1.0f, 0.8f);

    const int stabs = song.addTrack("stabs", std::make_unique<SubtractiveInstrument>(stabPatch()),
                                    TrackMix::level(0.9f).withDuck(0.5f).withDelay(0.3f).withReverb(0.2f));
    for (const int section : {PART_A, PART_A_AGAIN}) {
        song.place(stabs, section, partA.stabs(STABS, SIXTEENTHS, CHORD_LOW));
    }
    for (const int section : {PART_B, PART_B_AGAIN}) {
        song.place(stabs, section, partB.stabs(STABS, SIXTEENTHS, CHORD_LOW));
    }

    const int arp = song.addTrack("arp", std::make_unique<SubtractiveInstrument>(arpPatch()),
                                  TrackMix::level(0.8f).withPan(-0.35f).withDuck(0.3f).withDelay(0.4f).withReverb(0.15f));
    song.place(arp, PART_A_AGAIN, partA.arpeggio(ARPEGGIO, SIXTEENTHS, ARP_LOW));
    song.place(arp, PART_B_AGAIN, partB.arpeggio(ARPEGGIO, SIXTEENTHS, ARP_LOW));
    // Starts at bar 28 with its own progression, since breakdown would begin again from its first
    // chord. Its 16 beats fill the four bars left, and its chords must match the end of
    // BREAK_CHORDS, which the pad plays underneath.
    song.place(arp, BREAK + SECTION_BARS / 2, ChordProgression(BREAK_SECOND_HALF_CHORDS).arpeggio(ARPEGGIO, SIXTEENTHS, ARP_LOW));
    // The range stops short of bar 32, so the arpeggio already placed at PART_A_AGAIN keeps its
    // full velocity.
    song.shapeVelocity(arp, BREAK + SECTION_BARS / 2, PART_A_AGAIN, 0.3f, 0.9f);

    const int pad = song.addTrack("pad", std::make_unique<SubtractiveInstrument>(padPatch()),
                                  TrackMix::level(0.9f).withDuck(0.6f).withReverb(0.5f));
    song.place(pad, BREAK, breakdown.pad(CHORD_LOW, 0.8f));
    song.place(pad, PART_B_AGAIN, partB.pad(CHORD_LOW, 0.5f));

    const int siren = song.addTrack("siren", std::make_unique<SubtractiveInstrument>(sirenPatch()),
                                    TrackMix::level(0.9f).withPan(0.1f).withDelay(0.3f).withReverb(0.3f));
    song.place(siren, PART_A, notes(CALL_MOTIF, EIGHTHS));
    song.place(siren, PART_B, notes(SIREN_MELODY, EIGHTHS));
    song.repeat(siren, BREAK, SECTION_BARS, notes(WAIL, EIGHTHS));
    song.place(siren, PART_A_AGAIN, notes(CALL_MOTIF, EIGHTHS));
    song.place(siren, PART_B_AGAIN, notes(SIREN_MELODY, EIGHTHS));
    song.shapeVelocity(siren, BREAK, PART_A_AGAIN, 0.5f, 0.9f);
    // Song can't be copied, as its tracks own their instruments; it leaves here by move or is
    // built in place.
    return song;
}

} // namespace datagen::sound
