// Step-sequencer text: one token per step, turned into notes.
//
// Tokens (spaces and '|' only separate them, so "x..x" is four steps):
//   C4 F#3 Bb5  a note; "C4+E4+G4" several at once
//   x X o       a hit at normal, accented and ghost strength (drums)
//   1-9 R       chord-relative symbols, read by ChordProgression
//   -           holds the notes of the previous onset one more step
//   .           rest
// A note may end in '!' (accent) or '?' (soft) and start with '~' (slide in
// from the previous note).
#pragma once

#include "sound/NoteEvent.h"

#include <string>
#include <vector>

namespace datagen::sound {

struct Step {
    enum class Kind { Rest, Hold, Sound };
    Kind kind = Kind::Rest;
    // The note names, drum hit letter or chord-relative symbol, without marks.
    std::vector<std::string> symbols;
    float velocity = 0.0f;
    bool glide = false;
};

class Pattern final {
public:
    // Splits text into steps; throws std::invalid_argument on a stray character.
    static std::vector<Step> steps(const std::string& text);
    // MIDI number of a note name such as "C4" (middle C), "F#2" or "Bb5".
    static int noteNumber(const std::string& name);

    // Parses text whose steps are 1 / stepsPerBeat beats long.
    Pattern(const std::string& text, int stepsPerBeat);

    const Phrase& phrase() const { return notes; }

private:
    Phrase notes;
};

// The notes of a step pattern: shorthand for Pattern(text, stepsPerBeat).phrase().
Phrase notes(const std::string& text, int stepsPerBeat);

} // namespace datagen::sound
