// The menu and asteroid-belt theme: D minor, 105 BPM.
// Intro (4 bars) - verse (8) - chorus (8) - breakdown (4) - verse again (8) - outro (4),
// and the outro's A7 turns back into the intro's D minor.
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
// Builds one looping piece as a Song out of text. Chord strings become ChordProgression objects
// that yield the pad, arpeggio and bass notes, while melodies and drum grids go through notes().
// The patch functions describe the instruments, and composeLoveLikeWinter() adds a track, keeps
// the index it gets back, places notes at a section's first bar and then shapes their velocity.
// Section starts, chord lengths and pattern lengths are written out separately and have to agree.
// Mixer::render later turns the Song into audio.
constexpr double TEMPO_BPM = 105.0;
constexpr int BEATS_PER_BAR = 4;
// Grid steps per beat. A bar has 4 * 2 = 8 steps at EIGHTHS and 4 * 4 = 16 at SIXTEENTHS, so a
// pattern must be passed with the grid it was written for.
constexpr int EIGHTHS = 2;
constexpr int SIXTEENTHS = 4;

// Section starts and lengths, in bars.
constexpr int INTRO = 0;
// Bars count from zero and each start is the previous start plus that section's length, as in 4 +
// 8 = 12 and 12 + 8 = 20. Lengthening a section means moving the later starts and LENGTH_BARS by
// hand.
constexpr int VERSE = 4;
constexpr int CHORUS = 12;
constexpr int BREAKDOWN = 20;
constexpr int VERSE_AGAIN = 24;
constexpr int OUTRO = 32;
// 36 bars of 4 beats make 144 beats, about 82.3 seconds at 105 BPM.
constexpr int LENGTH_BARS = 36;
constexpr int SHORT_SECTION_BARS = 4;
constexpr int LONG_SECTION_BARS = 8;

// Lowest notes of the voiced parts (MIDI): A3, D4, A4, D2.
constexpr int PAD_LOW = 57;
constexpr int ARP_LOW = 62;
constexpr int BELL_LOW = 69;
constexpr int BASS_LOW = 38;

// The number after each colon is a length in beats: 4 + 4 + 4 + 2 + 2 = 16 fills the four-bar
// intro.
constexpr const char* INTRO_CHORDS = "Dm9:4 Bbmaj7:4 Dm9:4 Bbmaj7:2 C:2";
// The bass enters halfway through the intro, under its last two bars.
constexpr const char* INTRO_BASS_CHORDS = "Dm9:4 Bbmaj7:2 C:2";
// Both verses use this string, so a change here has to suit VERSE_MELODY and VERSE_AGAIN_MELODY.
// The last bar splits into A7sus4 and A7, and the first verse's melody follows it: D5 is the
// suspended fourth, C#5 the third it falls to.
constexpr const char* VERSE_CHORDS = "Dm9:4 Bbmaj7:4 F:4 C:4 Dm9:4 Bbmaj7:4 Gm7:4 A7sus4:2 A7:2";
constexpr const char* CHORUS_CHORDS = "Bbmaj7:4 C:4 Am7:4 Dm7:4 Gm7:4 C:4 F:4 A7:4";
constexpr const char* BREAKDOWN_CHORDS = "Dm9:4 Bbmaj7:4 Gm9:4 A7sus4:4";
// The outro's chords hold to the loop's end, and the A7 resolves onto the intro's D minor.
constexpr const char* OUTRO_CHORDS = "Gm9:4 Bbmaj7:4 A7sus4:4 A7:4";

// Melodies in eighth notes, one bar per group.
constexpr const char* VERSE_MELODY = "D5 - - A4 - C5 D5 E5 | F5 - - E5 - D5 - - | . . C5 D5 C5 - A4 - | G4 - - - - - . . |"
                                     "D5 - - A4 - C5 D5 E5 | F5 - - G5 - A5 - - | Bb5 - A5 G5 - F5 - E5 | D5 - - - C#5 - - - |";
// The first three bars match VERSE_MELODY. Bar four then adds E5 F5 G5 as a run up to the A5 that
// opens the second half.
constexpr const char* VERSE_AGAIN_MELODY =
    "D5 - - A4 - C5 D5 E5 | F5 - - E5 - D5 - - | . . C5 D5 C5 - A4 - | G4 - - - . E5 F5 G5 |"
    "A5 - - F5 - E5 D5 E5 | F5 - - G5 - A5 - - | Bb5 - A5 G5 - F5 - G5 | A5 - - - - - . . |";
// Ends on C#5, the third of the chorus's closing A7.
constexpr const char* CHORUS_MELODY = "A5! - - - F5 - G5 A5 | G5 - - - E5 - C5 - | E5 - - - C5 - D5 E5 | F5 - - - D5 - . A4 |"
                                      "Bb4 - D5 - F5 - A5 - | G5 - - E5 - - C5 - | A5! - - - C6 - A5 - | G5 - - F5 - E5 C#5 - |";
constexpr const char* BREAKDOWN_MELODY = "A5 - - - - - - - | F5 - E5 - D5 - - - | D5 - - - Bb4 - A4 - | E5 - - - - - . . |";
constexpr const char* OUTRO_BELLS = "D5 - - Bb4 - - A4 - | F5 - - - D5 - - - | E5 - - - G4 - - - | D5 - - - C#5 - - - |";

// Chord-relative parts: digits pick chord tones upwards, R/5/8 are bass degrees.
constexpr const char* INTRO_ARPEGGIO = "1 3 5 3 6 5 3 2";
constexpr const char* VERSE_ARPEGGIO = "1 2 3 5 4 3 2 3 1 2 3 5 7 5 4 3";
constexpr const char* CHORUS_ARPEGGIO = "1 3 5 6 8 6 5 3 2 4 6 7 9 7 6 4";
// Sixteen sixteenths, one bar; the chorus pattern below fills the same bar with eight eighths.
constexpr const char* VERSE_BASS = "R - - - - - R - R - - - 5 - 8 -";
constexpr const char* CHORUS_BASS = "R - - R - R 8 5";
constexpr const char* HELD_BASS = "R - - - - - - -";
// Four eighths are two beats, the length of the shortest chords in INTRO_BASS_CHORDS.
constexpr const char* HALF_BAR_BASS = "R - - -";

// Drum grids have one character per sixteenth, 16 to the bar. Hits here fall on steps 0, 8 and 10:
// beats one and three, and the eighth after beat three.
constexpr const char* VERSE_KICK = "x.......x.x.....";
constexpr const char* CHORUS_KICK = "x.....x...x...o.";
constexpr const char* BACKBEAT = "....x.......x...";
constexpr const char* HATS = "x.o.x.o.x.o.x.ox";
constexpr const char* SHAKER = "oxoxoxoxoxoxoxox";
constexpr const char* BAR_ONE = "x...............";
// Leaves the first half of the bar empty and gets denser towards the end, with a hit on each
// sixteenth of the last beat.
constexpr const char* FILL = "........x.x.xxXX";

// A slow, wide pad. Fields not set here keep the defaults of SubtractivePatch, the oscillator wave
// among them, so changing those defaults changes this sound too.
SubtractivePatch
padPatch()
{
    SubtractivePatch patch;
    patch.voices = 3;
    patch.voiceSpreadCents = 16.0;
    patch.stereoSpread = 0.8f;
    patch.cutoffHz = 1300.0;
    patch.keyTracking = 0.3;
    patch.filterEnvOctaves = 0.7;
    patch.filterEnv = {1.2, 2.0, 0.5, 1.5};
    patch.amp = {0.8, 1.0, 0.85, 1.6};
    patch.level = 0.3f;
    return patch;
}

// Both modulator ratios are whole numbers, which keeps the FM sidebands on harmonics of the note;
// a fractional ratio would sound clangorous.
FmPatch
bellPatch()
{
    FmPatch patch;
    patch.ratio = 4.0;
    patch.index = 1.6;
    patch.indexDecayS = 0.3;
    patch.indexSustain = 0.1;
    patch.ratio2 = 7.0;
    patch.index2 = 0.8;
    patch.detuneCents = 6.0;
    patch.stereoSpread = 0.6f;
    patch.amp = {0.002, 1.4, 0.0, 0.8};
    patch.level = 0.45f;
    return patch;
}

SubtractivePatch
leadPatch()
{
    SubtractivePatch patch;
    patch.wave = Wave::Triangle;
    patch.wave2 = Wave::Saw;
    patch.level2 = 0.3f;
    patch.detune2Cents = 7.0;
    patch.noiseLevel = 0.04f;
    patch.cutoffHz = 2400.0;
    patch.keyTracking = 0.5;
    patch.filterEnvOctaves = 0.8;
    patch.filterEnv = {0.02, 0.4, 0.3, 0.3};
    patch.amp = {0.03, 0.3, 0.8, 0.35};
    // Vibrato waits 0.35 seconds. An eighth lasts about 0.286 seconds at this tempo, so quick
    // notes stay plain and held ones start to waver.
    patch.pitch.vibratoHz = 5.2;
    patch.pitch.vibratoCents = 14.0;
    patch.pitch.vibratoDelayS = 0.35;
    patch.level = 0.55f;
    return patch;
}

PluckPatch
harpPatch()
{
    PluckPatch patch;
    patch.sustainS = 1.4;
    patch.brightness = 0.55;
    // Longer than the 0.143 seconds of a sixteenth, so neighbouring arpeggio notes ring into each
    // other.
    patch.releaseS = 0.25;
    patch.level = 0.5f;
    return patch;
}

SubtractivePatch
bassPatch()
{
    SubtractivePatch patch;
    patch.subLevel = 0.6f;
    patch.cutoffHz = 420.0;
    patch.resonance = 0.9;
    patch.keyTracking = 0.4;
    patch.filterEnvOctaves = 1.5;
    patch.filterEnv = {0.003, 0.25, 0.2, 0.2};
    patch.amp = {0.005, 0.4, 0.75, 0.12};
    patch.level = 0.7f;
    return patch;
}

// Works on a local copy of the stock snare, so only the two noise settings differ and other
// changes to snareDrum() carry through to this song.
DrumPatch
softSnare()
{
    DrumPatch patch = snareDrum();
    patch.noiseDecayS = 0.16;
    patch.noiseCutoffHz = 2600.0;
    return patch;
}
} // namespace

// Tracks are filled one at a time, and a section in which a track has no place or repeat call
// leaves that track silent apart from ringing tails. Track levels mainly set the balance between
// parts, because Mixer normalises the loudness of the finished mix.
Song
composeLoveLikeWinter()
{
    // Mixer hashes the title into the seed for its random variation, so renaming the song also
    // changes its humanised note levels.
    Song song("LoveLikeWinter", TEMPO_BPM, BEATS_PER_BAR, LENGTH_BARS);
    EffectSettings effects;
    // Three sixteenths, about 0.43 seconds at 105 BPM, so echoes of notes on the beat land between
    // the beats. Mixer warms its effects up for 12 seconds; a longer feedback or reverb tail has
    // to die away within that time.
    effects.delayBeats = 0.75;
    effects.delayFeedback = 0.38f;
    effects.reverbSize = 0.85;
    effects.reverbDamping = 0.45;
    song.setEffects(effects);

    const ChordProgression intro(INTRO_CHORDS);
    const ChordProgression verse(VERSE_CHORDS);
    const ChordProgression chorus(CHORUS_CHORDS);
    const ChordProgression breakdown(BREAKDOWN_CHORDS);
    const ChordProgression outro(OUTRO_CHORDS);

    const int pad = song.addTrack("pad", std::make_unique<SubtractiveInstrument>(padPatch()),
                                  TrackMix::level(0.9f).withReverb(0.5f));
    song.place(pad, INTRO, intro.pad(PAD_LOW, 0.6f));
    song.place(pad, VERSE, verse.pad(PAD_LOW, 0.55f));
    song.place(pad, CHORUS, chorus.pad(PAD_LOW, 0.7f));
    song.place(pad, BREAKDOWN, breakdown.pad(PAD_LOW, 0.75f));
    // The second verse reuses the same progression object, placed 20 bars later.
    song.place(pad, VERSE_AGAIN, verse.pad(PAD_LOW, 0.6f));
    song.place(pad, OUTRO, outro.pad(PAD_LOW, 0.6f));
    // The intro ramp starts at 0.85 and the outro ramp ends at 0.85, so the pad's level matches
    // where the loop joins. Change the two together.
    song.shapeVelocity(pad, INTRO, VERSE, 0.85f, 1.0f);
    song.shapeVelocity(pad, OUTRO, LENGTH_BARS, 1.0f, 0.85f);

    // The bells play in the intro, breakdown and outro, and the harp in the sections between, so
    // the two arpeggio parts take turns. With Mixer's panning, 0.25 gives gains of about 0.79 left
    // and 1.18 right.
    const int bells = song.addTrack("bells", std::make_unique<FmInstrument>(bellPatch()),
                                    TrackMix::level(0.8f).withPan(0.25f).withDelay(0.35f).withReverb(0.3f).withHumanise(0.08f));
    song.place(bells, INTRO, intro.arpeggio(INTRO_ARPEGGIO, EIGHTHS, BELL_LOW));
    song.place(bells, BREAKDOWN, breakdown.arpeggio(INTRO_ARPEGGIO, EIGHTHS, BELL_LOW));
    song.place(bells, OUTRO, notes(OUTRO_BELLS, EIGHTHS));
    song.shapeVelocity(bells, INTRO, VERSE, 0.5f, 0.9f);

    // Panned to the side opposite the bells: -0.35 gives gains of about 1.23 left and 0.69 right.
    const int harp = song.addTrack("harp", std::make_unique<PluckInstrument>(harpPatch()),
                                   TrackMix::level(1.3f).withPan(-0.35f).withDelay(0.2f).withReverb(0.25f).withHumanise(0.12f));
    song.place(harp, VERSE, verse.arpeggio(VERSE_ARPEGGIO, SIXTEENTHS, ARP_LOW));
    song.place(harp, CHORUS, chorus.arpeggio(CHORUS_ARPEGGIO, SIXTEENTHS, ARP_LOW));
    song.place(harp, VERSE_AGAIN, verse.arpeggio(VERSE_ARPEGGIO, SIXTEENTHS, ARP_LOW));
    song.shapeVelocity(harp, VERSE, CHORUS, 0.7f, 0.9f);

    const int lead = song.addTrack("lead", std::make_unique<SubtractiveInstrument>(leadPatch()),
                                   TrackMix::level(0.85f).withPan(0.05f).withDelay(0.25f).withReverb(0.35f).withHumanise(0.05f));
    song.place(lead, VERSE, notes(VERSE_MELODY, EIGHTHS));
    song.place(lead, CHORUS, notes(CHORUS_MELODY, EIGHTHS));
    song.place(lead, BREAKDOWN, notes(BREAKDOWN_MELODY, EIGHTHS));
    song.place(lead, VERSE_AGAIN, notes(VERSE_AGAIN_MELODY, EIGHTHS));

    const int bass = song.addTrack("bass", std::make_unique<SubtractiveInstrument>(bassPatch()),
                                   TrackMix::level(0.5f).withReverb(0.05f).withHumanise(0.05f));
    // Starts at bar 2 with its own two-bar progression, because the intro progression would begin
    // again from its first chord.
    song.place(bass, INTRO + 2, ChordProgression(INTRO_BASS_CHORDS).bass(HALF_BAR_BASS, EIGHTHS, BASS_LOW));
    song.place(bass, VERSE, verse.bass(VERSE_BASS, SIXTEENTHS, BASS_LOW));
    song.place(bass, CHORUS, chorus.bass(CHORUS_BASS, EIGHTHS, BASS_LOW));
    song.place(bass, BREAKDOWN, breakdown.bass(HELD_BASS, EIGHTHS, BASS_LOW));
    song.place(bass, VERSE_AGAIN, verse.bass(VERSE_BASS, SIXTEENTHS, BASS_LOW));
    song.place(bass, OUTRO, outro.bass(HELD_BASS, EIGHTHS, BASS_LOW));
    song.shapeVelocity(bass, INTRO + 2, VERSE, 0.5f, 0.8f);

    const int kick = song.addTrack("kick", std::make_unique<DrumInstrument>(kickDrum()),
                                   TrackMix::level(0.9f).withReverb(0.02f));
    song.repeat(kick, VERSE, LONG_SECTION_BARS, notes(VERSE_KICK, SIXTEENTHS));
    song.repeat(kick, CHORUS, LONG_SECTION_BARS, notes(CHORUS_KICK, SIXTEENTHS));
    song.repeat(kick, BREAKDOWN, SHORT_SECTION_BARS, notes(BAR_ONE, SIXTEENTHS));
    song.repeat(kick, VERSE_AGAIN, LONG_SECTION_BARS, notes(VERSE_KICK, SIXTEENTHS));
    // A single hit on the outro's first beat, where the breakdown above has one in each bar.
    song.place(kick, OUTRO, notes(BAR_ONE, SIXTEENTHS));

    const int snare = song.addTrack("snare", std::make_unique<DrumInstrument>(softSnare()),
                                    TrackMix::level(0.55f).withPan(0.05f).withReverb(0.3f).withHumanise(0.1f));
    song.repeat(snare, VERSE, LONG_SECTION_BARS, notes(BACKBEAT, SIXTEENTHS));
    song.repeat(snare, CHORUS, LONG_SECTION_BARS, notes(BACKBEAT, SIXTEENTHS));
    // Bar 19, the last of the chorus, leads into the breakdown, where the snare has no part.
    song.place(snare, BREAKDOWN - 1, notes(FILL, SIXTEENTHS));
    song.repeat(snare, VERSE_AGAIN, LONG_SECTION_BARS, notes(BACKBEAT, SIXTEENTHS));
    song.place(snare, VERSE - 1, notes(FILL, SIXTEENTHS));
    // Covers bar 3 alone, so the fill into the first verse swells from 0.3 to 0.7 and the other
    // snare bars keep their level.
    song.shapeVelocity(snare, VERSE - 1, VERSE, 0.3f, 0.7f);

    const int hats = song.addTrack("hats", std::make_unique<DrumInstrument>(closedHat()),
                                   TrackMix::level(0.35f).withPan(0.3f).withReverb(0.05f).withHumanise(0.15f));
    song.repeat(hats, INTRO, SHORT_SECTION_BARS, notes(HATS, SIXTEENTHS));
    song.repeat(hats, VERSE, LONG_SECTION_BARS, notes(HATS, SIXTEENTHS));
    song.repeat(hats, CHORUS, LONG_SECTION_BARS, notes(HATS, SIXTEENTHS));
    song.repeat(hats, VERSE_AGAIN, LONG_SECTION_BARS, notes(HATS, SIXTEENTHS));
    song.repeat(hats, OUTRO, SHORT_SECTION_BARS, notes(HATS, SIXTEENTHS));
    song.shapeVelocity(hats, INTRO, VERSE, 0.45f, 0.7f);
    // Ends at the 0.45 the intro ramp starts from, so the hats cross the loop's join at one level.
    song.shapeVelocity(hats, OUTRO, LENGTH_BARS, 0.8f, 0.45f);

    const int shakers = song.addTrack("shaker", std::make_unique<DrumInstrument>(shaker()),
                                      TrackMix::level(0.3f).withPan(-0.4f).withReverb(0.1f).withHumanise(0.2f));
    song.repeat(shakers, CHORUS, LONG_SECTION_BARS, notes(SHAKER, SIXTEENTHS));
    song.repeat(shakers, BREAKDOWN, SHORT_SECTION_BARS, notes(SHAKER, SIXTEENTHS));
    // The hats rest during the breakdown, and this rise in the shaker builds towards the second
    // verse.
    song.shapeVelocity(shakers, BREAKDOWN, VERSE_AGAIN, 0.6f, 1.0f);

    const int crash = song.addTrack("crash", std::make_unique<DrumInstrument>(crashCymbal()),
                                    TrackMix::level(0.3f).withPan(-0.2f).withReverb(0.2f));
    // One crash on the first beat of each eight-bar section.
    song.place(crash, VERSE, notes(BAR_ONE, SIXTEENTHS));
    song.place(crash, CHORUS, notes(BAR_ONE, SIXTEENTHS));
    song.place(crash, VERSE_AGAIN, notes(BAR_ONE, SIXTEENTHS));
    return song;
}

} // namespace datagen::sound
