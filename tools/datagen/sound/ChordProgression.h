// A chord progression written as text, and the parts derived from it: pads,
// arpeggios, basslines and stabs that follow the chords.
//
// Text: chord symbols with their length in beats, "Dm9:4 Bbmaj7:4 C/E:2 A7:2".
// A symbol is a root (C, F#, Bb), a quality from the table in the .cpp (m, 7,
// maj7, m9, sus4, ...) and an optional "/bass" note.
#pragma once

#include "sound/NoteEvent.h"

#include <string>
#include <vector>

namespace datagen::sound {

class ChordProgression final {
public:
    // Throws std::invalid_argument on an unknown chord symbol.
    explicit ChordProgression(const std::string& text);

    // Each chord held for its whole length, voiced in the octave from lowMidi up
    // (so neighbouring chords move by the smallest steps), with any semitone
    // clash opened out by an octave.
    Phrase pad(int lowMidi, float velocity) const;
    // Steps '1'-'9' play the nth chord tone counted upwards from lowMidi. The
    // step pattern repeats until the progression is covered.
    Phrase arpeggio(const std::string& steps, int stepsPerBeat, int lowMidi) const;
    // Steps 'R' root (or the slash bass), '3' third, '5' fifth, '7' seventh,
    // '8' octave, 'L' the fifth below; the root lies in the octave from lowMidi.
    Phrase bass(const std::string& steps, int stepsPerBeat, int lowMidi) const;
    // Hit steps ('x', 'X', 'o') play the whole chord voiced as for pad.
    Phrase stabs(const std::string& steps, int stepsPerBeat, int lowMidi) const;

private:
    struct Chord {
        int root = 0;
        int bass = 0;
        std::vector<int> intervals;
        double startBeat = 0.0;
        double lengthBeats = 0.0;
    };

    const Chord& chordAt(double beat) const;
    std::vector<int> voicing(const Chord& chord, int lowMidi) const;
    // Repeats a step pattern over the whole progression; pick turns one step
    // symbol into pitches for the chord that sounds at that step.
    template <typename Pick>
    Phrase follow(const std::string& steps, int stepsPerBeat, Pick pick) const;

    std::vector<Chord> chords;
    double totalBeats = 0.0;
};

} // namespace datagen::sound
