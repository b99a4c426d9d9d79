// Step-sequencer text: one token per step, turned into notes.
#include "sound/Pattern.h"

#include <cctype>
#include <stdexcept>

namespace datagen::sound {

namespace {
// Turns pattern text into a phrase in two passes. steps() cuts the text into rests, holds and
// sounding steps with their velocity and glide, and the Pattern constructor then walks those steps
// in order, placing step s at s / stepsPerBeat beats and getting pitches from noteNumber(). Holds
// and glides look back, so the walk carries the latest onset's notes along. Malformed text throws
// instead of yielding a partial phrase.
constexpr float NORMAL_VELOCITY = 0.8f;
constexpr float ACCENT_VELOCITY = 1.0f;
constexpr float SOFT_VELOCITY = 0.5f;
constexpr float GHOST_VELOCITY = 0.45f;
constexpr int DRUM_NOTE = 60;
constexpr int SEMITONES_PER_OCTAVE = 12;
// MIDI puts C-1 at 0, so octave n starts at 12 * (n + 1).
constexpr int OCTAVE_OFFSET = 1;

bool
isNoteLetter(char c)
{
    return c >= 'A' && c <= 'G';
}

bool
isHitLetter(char c)
{
    return c == 'x' || c == 'X' || c == 'o';
}

float
hitVelocity(char c)
{
    if (c == 'X') {
        return ACCENT_VELOCITY;
    }
    return c == 'o' ? GHOST_VELOCITY : NORMAL_VELOCITY;
}

// Reads one note name at text[pos] (letter, accidental, octave digits).
std::string
readNoteName(const std::string& text, std::size_t& pos)
{
    // The caller has already checked the letter, so it is skipped unread; pos ends just past the
    // last digit. Octaves have no sign, so "C-1" throws.
    const std::size_t start = pos++;
    if (pos < text.size() && (text[pos] == '#' || text[pos] == 'b')) {
        ++pos;
    }
    if (pos >= text.size() || !std::isdigit(static_cast<unsigned char>(text[pos]))) {
        throw std::invalid_argument("note without octave in pattern: " + text.substr(start, pos - start));
    }
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
        ++pos;
    }
    return text.substr(start, pos - start);
}
} // namespace

Pattern::Pattern(const std::string& text, int stepsPerBeat)
{
    const double stepBeats = 1.0 / stepsPerBeat;
    const std::vector<Step> parsed = steps(text);
    std::size_t onsetFirst = 0;
    std::vector<int> previousMidi;
    bool holding = false;
    for (std::size_t s = 0; s < parsed.size(); ++s) {
        const Step& step = parsed[s];
        const double beat = static_cast<double>(s) * stepBeats;
        if (step.kind == Step::Kind::Hold) {
            // A hold at the start or after a rest lengthens nothing but still takes up its step.
            // At four steps per beat, "C4 - . -" gives one note of 0.5 beats in a phrase of 1
            // beat.
            if (holding) {
                for (std::size_t n = onsetFirst; n < notes.notes.size(); ++n) {
                    notes.notes[n].lengthBeats += stepBeats;
                }
            }
            continue;
        }
        holding = false;
        if (step.kind == Step::Kind::Rest) {
            continue;
        }
        // Notes from this index on belong to this step, so a later hold stretches the whole chord
        // and no earlier note.
        onsetFirst = notes.notes.size();
        std::vector<int> midis;
        for (const std::string& symbol : step.symbols) {
            NoteEvent note;
            note.beat = beat;
            note.lengthBeats = stepBeats;
            note.velocity = step.velocity;
            note.midi = isHitLetter(symbol[0]) ? DRUM_NOTE : noteNumber(symbol);
            // Every note of a chord slides from the first note of the previous sounding step, even
            // across a rest. With no such step, glideFromMidi stays -1 and the mark has no effect.
            if (step.glide && !previousMidi.empty()) {
                note.glideFromMidi = previousMidi.front();
            }
            midis.push_back(note.midi);
            notes.notes.push_back(note);
        }
        previousMidi = midis;
        holding = true;
    }
    notes.lengthBeats = static_cast<double>(parsed.size()) * stepBeats;
}

std::vector<Step>
Pattern::steps(const std::string& text)
{
    std::vector<Step> result;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        if (std::isspace(static_cast<unsigned char>(c)) || c == '|') {
            ++pos;
            continue;
        }
        Step step;
        if (c == '.') {
            step.kind = Step::Kind::Rest;
            ++pos;
        } else if (c == '-') {
            step.kind = Step::Kind::Hold;
            ++pos;
        } else if (isHitLetter(c)) {
            step.kind = Step::Kind::Sound;
            // The three hit letters share one symbol, since they differ only in velocity.
            step.symbols.push_back("x");
            step.velocity = hitVelocity(c);
            ++pos;
        } else {
            step.kind = Step::Kind::Sound;
            step.velocity = NORMAL_VELOCITY;
            if (c == '~') {
                step.glide = true;
                ++pos;
            }
            // A '+' must be followed directly by another symbol, so both "C4+" and "C4+ E4" throw.
            while (true) {
                if (pos >= text.size()) {
                    throw std::invalid_argument("pattern ends inside a step: " + text);
                }
                const char first = text[pos];
                if (isNoteLetter(first)) {
                    step.symbols.push_back(readNoteName(text, pos));
                } else if (std::isdigit(static_cast<unsigned char>(first)) || first == 'R' || first == 'L') {
                    // These symbols are stored unresolved; the Pattern constructor cannot place
                    // them, because noteNumber() throws on them.
                    step.symbols.push_back(std::string(1, first));
                    ++pos;
                } else {
                    throw std::invalid_argument(std::string("unexpected '") + first + "' in pattern: " + text);
                }
                if (pos < text.size() && text[pos] == '+') {
                    ++pos;
                    continue;
                }
                break;
            }
            // Marks set the velocity of the whole step and the last one wins: "C4+E4!?" plays both
            // notes at 0.5.
            while (pos < text.size() && (text[pos] == '!' || text[pos] == '?')) {
                step.velocity = text[pos] == '!' ? ACCENT_VELOCITY : SOFT_VELOCITY;
                ++pos;
            }
        }
        result.push_back(step);
    }
    return result;
}

Phrase
notes(const std::string& text, int stepsPerBeat)
{
    return Pattern(text, stepsPerBeat).phrase();
}

int
Pattern::noteNumber(const std::string& name)
{
    static constexpr int LETTER_SEMITONES[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (name.empty() || !isNoteLetter(name[0])) {
        throw std::invalid_argument("not a note name: " + name);
    }
    int semitone = LETTER_SEMITONES[name[0] - 'A'];
    std::size_t pos = 1;
    if (pos < name.size() && name[pos] == '#') {
        ++semitone;
        ++pos;
    } else if (pos < name.size() && name[pos] == 'b') {
        --semitone;
        ++pos;
    }
    const int octave = std::stoi(name.substr(pos));
    // An accidental may cross the octave: "C4" gives (4 + 1) * 12 + 0 = 60, and "Cb4" gives 59,
    // the same as "B3".
    return (octave + OCTAVE_OFFSET) * SEMITONES_PER_OCTAVE + semitone;
}

} // namespace datagen::sound
