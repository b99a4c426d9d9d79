// A chord progression written as text, and the parts derived from it.
#include "sound/ChordProgression.h"

#include "sound/Pattern.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace datagen::sound {

namespace {
constexpr double DEFAULT_CHORD_BEATS = 4.0;
constexpr int SEMITONES_PER_OCTAVE = 12;
constexpr int FIFTH = 7;
constexpr int OCTAVE = 12;
constexpr int MINOR_SEVENTH = 10;
constexpr int THIRD_INDEX = 1;
constexpr int SEVENTH_INDEX = 3;
// Any multiple of twelve would do here, since placeAbove() keeps only the pitch class of the sum
// it is added to.
constexpr int REFERENCE_OCTAVE_MIDI = 60;
// Slack for beats built from step fractions, which can land a hair before the chord boundary they
// are meant to hit.
constexpr double EPSILON_BEATS = 1e-9;

// Maps the text after the root to semitone offsets above that root. The order inside an entry
// matters, because bass() reads positions 1 and 3 directly. An entry needs at least two offsets,
// as position 1 is read without a size check.
const std::vector<std::pair<std::string, std::vector<int>>>&
qualities()
{
    static const std::vector<std::pair<std::string, std::vector<int>>> table{
        {"", {0, 4, 7}},
        {"m", {0, 3, 7}},
        {"5", {0, 7}},
        {"6", {0, 4, 7, 9}},
        {"m6", {0, 3, 7, 9}},
        {"7", {0, 4, 7, 10}},
        {"maj7", {0, 4, 7, 11}},
        {"m7", {0, 3, 7, 10}},
        {"mMaj7", {0, 3, 7, 11}},
        {"9", {0, 4, 7, 10, 14}},
        {"maj9", {0, 4, 7, 11, 14}},
        {"m9", {0, 3, 7, 10, 14}},
        {"m11", {0, 3, 7, 10, 14, 17}},
        {"add9", {0, 4, 7, 14}},
        {"madd9", {0, 3, 7, 14}},
        {"sus2", {0, 2, 7}},
        {"sus4", {0, 5, 7}},
        {"7sus4", {0, 5, 7, 10}},
        {"7b9", {0, 4, 7, 10, 13}},
        {"maj7#11", {0, 4, 7, 11, 18}},
        {"dim", {0, 3, 6}},
        {"dim7", {0, 3, 6, 9}},
        {"m7b5", {0, 3, 6, 10}},
        {"aug", {0, 4, 8}},
    };
    return table;
}

int
pitchClass(const std::string& name)
{
    // Any octave will do: only the pitch class is kept.
    return Pattern::noteNumber(name + "4") % SEMITONES_PER_OCTAVE;
}

// Splits "F#m7/C#" into its root name, quality and bass name.
void
splitSymbol(const std::string& symbol, std::string& root, std::string& quality, std::string& bass)
{
    // Starts past the root letter, so a 'b' right after it is read as a flat and never as part of
    // the quality. "F#m7/C#" gives pos 2, root "F#", quality "m7" and bass "C#"; without a slash
    // the bass is the root.
    std::size_t pos = 1;
    if (pos < symbol.size() && (symbol[pos] == '#' || symbol[pos] == 'b')) {
        ++pos;
    }
    root = symbol.substr(0, pos);
    const std::size_t slash = symbol.find('/', pos);
    quality = symbol.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
    bass = slash == std::string::npos ? root : symbol.substr(slash + 1);
}

// The lowest MIDI note at or above lowMidi with the given pitch class.
int
placeAbove(int pitch, int lowMidi)
{
    // The remainder takes the sign of the dividend in C++, hence the second wrap. Pitch 2 above
    // note 40 gives -38 % 12 = -2, then 10, so the result is 50.
    const int offset = ((pitch - lowMidi) % SEMITONES_PER_OCTAVE + SEMITONES_PER_OCTAVE) % SEMITONES_PER_OCTAVE;
    return lowMidi + offset;
}
} // namespace

ChordProgression::ChordProgression(const std::string& text)
{
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        // Bar lines are only for the reader and take no time; they must stand apart from the
        // chords, between spaces.
        if (word == "|") {
            continue;
        }
        Chord chord;
        std::string symbol = word;
        chord.lengthBeats = DEFAULT_CHORD_BEATS;
        const std::size_t colon = word.find(':');
        if (colon != std::string::npos) {
            symbol = word.substr(0, colon);
            chord.lengthBeats = std::stod(word.substr(colon + 1));
        }
        std::string rootName;
        std::string quality;
        std::string bassName;
        splitSymbol(symbol, rootName, quality, bassName);
        const auto& table = qualities();
        const auto found = std::find_if(table.begin(), table.end(), [&](const auto& entry) { return entry.first == quality; });
        if (found == table.end()) {
            throw std::invalid_argument("unknown chord quality in " + symbol);
        }
        chord.root = pitchClass(rootName);
        chord.bass = pitchClass(bassName);
        chord.intervals = found->second;
        // Chords lie end to end, with totalBeats as the running sum: after "C:2", a following "G"
        // starts two beats later and adds the default four.
        chord.startBeat = totalBeats;
        totalBeats += chord.lengthBeats;
        chords.push_back(chord);
    }
    // chordAt() falls back on chords.back(), so an object must never exist without a chord.
    if (chords.empty()) {
        throw std::invalid_argument("empty chord progression");
    }
}

// Walks the whole progression on a step grid, repeating the pattern as often as needed, and asks
// pick for the notes of each onset. The pick callback must return at least one note, because the
// first is remembered as the source of the next glide.
template <typename Pick>
Phrase
ChordProgression::follow(const std::string& steps, int stepsPerBeat, Pick pick) const
{
    const std::vector<Step> parsed = Pattern::steps(steps);
    if (parsed.empty()) {
        throw std::invalid_argument("empty step pattern");
    }
    const double stepBeats = 1.0 / stepsPerBeat;
    // Adding a half rounds to the nearest step, so a product just under a whole number doesn't
    // lose its last step.
    const std::size_t totalSteps = static_cast<std::size_t>(totalBeats * stepsPerBeat + 0.5);
    Phrase phrase;
    phrase.lengthBeats = totalBeats;
    // Index of the first note of the latest onset; a hold lengthens everything from here on, so
    // all notes of a stab grow together.
    std::size_t onsetFirst = 0;
    bool holding = false;
    int previousMidi = -1;
    for (std::size_t s = 0; s < totalSteps; ++s) {
        const Step& step = parsed[s % parsed.size()];
        if (step.kind == Step::Kind::Hold) {
            // A hold at the very start or after a rest has nothing to extend and stays silent. A
            // hold that crosses a chord change keeps the old pitches.
            if (holding) {
                for (std::size_t n = onsetFirst; n < phrase.notes.size(); ++n) {
                    phrase.notes[n].lengthBeats += stepBeats;
                }
            }
            continue;
        }
        holding = false;
        if (step.kind == Step::Kind::Rest) {
            continue;
        }
        const double beat = static_cast<double>(s) * stepBeats;
        onsetFirst = phrase.notes.size();
        const std::vector<int> midis = pick(chordAt(beat), step.symbols.front());
        for (const int midi : midis) {
            NoteEvent note;
            note.beat = beat;
            note.lengthBeats = stepBeats;
            note.midi = midi;
            note.velocity = step.velocity;
            // Here -1 means no glide, which is also what the first onset gets. Rests leave
            // previousMidi alone, so a glide can start from the note before a rest.
            note.glideFromMidi = step.glide ? previousMidi : -1;
            phrase.notes.push_back(note);
        }
        previousMidi = midis.front();
        holding = true;
    }
    return phrase;
}

Phrase
ChordProgression::pad(int lowMidi, float velocity) const
{
    Phrase phrase;
    phrase.lengthBeats = totalBeats;
    for (const Chord& chord : chords) {
        for (const int midi : voicing(chord, lowMidi)) {
            NoteEvent note;
            note.beat = chord.startBeat;
            note.lengthBeats = chord.lengthBeats;
            note.midi = midi;
            note.velocity = velocity;
            phrase.notes.push_back(note);
        }
    }
    return phrase;
}

Phrase
ChordProgression::arpeggio(const std::string& steps, int stepsPerBeat, int lowMidi) const
{
    return follow(steps, stepsPerBeat, [&](const Chord& chord, const std::string& symbol) {
        const std::vector<int> tones = voicing(chord, lowMidi);
        // Symbols count chord tones from 1 and climb an octave each time they run past the top.
        // With tones 60, 64, 67, symbol "5" gives index 4, so tone 64 plus one octave, 76.
        const int index = std::stoi(symbol) - 1;
        const int size = static_cast<int>(tones.size());
        return std::vector<int>{tones[static_cast<std::size_t>(index % size)] + OCTAVE * (index / size)};
    });
}

Phrase
ChordProgression::bass(const std::string& steps, int stepsPerBeat, int lowMidi) const
{
    return follow(steps, stepsPerBeat, [&](const Chord& chord, const std::string& symbol) {
        // Intervals are measured from the chord's root even under a slash chord; only 'R' follows
        // the written bass. For C/E above 36, 'R' plays 40 while '8' plays 48.
        const int root = placeAbove(chord.root, lowMidi);
        int midi = root;
        switch (symbol[0]) {
        case 'R':
            midi = placeAbove(chord.bass, lowMidi);
            break;
        case '3':
            midi = root + chord.intervals[THIRD_INDEX];
            break;
        case '5':
            midi = root + FIFTH;
            break;
        case '7':
            // Chords with fewer than four tones have no entry at this position, so they get a
            // minor seventh.
            midi = root + (chord.intervals.size() > SEVENTH_INDEX ? chord.intervals[SEVENTH_INDEX] : MINOR_SEVENTH);
            break;
        case '8':
            midi = root + OCTAVE;
            break;
        case 'L':
            // The fifth below the root, which can fall up to five semitones under lowMidi.
            midi = root + FIFTH - OCTAVE;
            break;
        default:
            throw std::invalid_argument("unknown bass step " + symbol);
        }
        return std::vector<int>{midi};
    });
}

Phrase
ChordProgression::stabs(const std::string& steps, int stepsPerBeat, int lowMidi) const
{
    return follow(steps, stepsPerBeat, [&](const Chord& chord, const std::string&) { return voicing(chord, lowMidi); });
}

const ChordProgression::Chord&
ChordProgression::chordAt(double beat) const
{
    // A beat within the epsilon of a chord's end already belongs to the next chord; beats past the
    // last end get the last chord.
    for (const Chord& chord : chords) {
        if (beat < chord.startBeat + chord.lengthBeats - EPSILON_BEATS) {
            return chord;
        }
    }
    return chords.back();
}

std::vector<int>
ChordProgression::voicing(const Chord& chord, int lowMidi) const
{
    std::vector<int> tones;
    for (const int interval : chord.intervals) {
        // Each tone is folded separately into the octave starting at lowMidi, so the result is
        // usually an inversion and a ninth sits beside the root.
        const int midi = placeAbove(chord.root + interval + REFERENCE_OCTAVE_MIDI, lowMidi);
        if (std::find(tones.begin(), tones.end(), midi) == tones.end()) {
            tones.push_back(midi);
        }
    }
    std::sort(tones.begin(), tones.end());
    // A semitone cluster sounds muddy in a held chord: open it by lifting the upper note an octave.
    for (std::size_t i = 1; i < tones.size(); ++i) {
        // Cmaj7 above 59 folds to 59, 60, 64, 67; the 60 moves up to 72, leaving 59, 64, 67, 72.
        if (tones[i] - tones[i - 1] == 1) {
            tones[i] += OCTAVE;
        }
    }
    // A lifted note may now be out of order, and arpeggio() counts tones from the lowest up.
    std::sort(tones.begin(), tones.end());
    return tones;
}

} // namespace datagen::sound
