// The moving pitch of one note: glide, initial drop, vibrato and slow drift.
#pragma once

#include "sound/NoteEvent.h"

#include <cstddef>
#include <cstdint>

namespace datagen::sound {

struct PitchMotion {
    double vibratoHz = 0.0;
    double vibratoCents = 0.0;
    // The vibrato fades in over this time, as a player's would.
    double vibratoDelayS = 0.0;
    // Slow random wander, for warped and unstable voices.
    double driftCents = 0.0;
    double driftHz = 0.2;
    // Time to slide from NoteEvent::glideFromMidi to the note.
    double glideS = 0.06;
    // The note starts this many semitones high and falls onto pitch.
    double dropSemitones = 0.0;
    double dropS = 0.05;
};

class PitchContour final {
public:
    PitchContour(const PitchMotion& motion, const NoteEvent& note, std::uint64_t seed);

    // The next count frequencies, one per sample.
    void fill(double* frequencyHz, std::size_t count);

private:
    // The frequency t seconds after the note-on.
    double hzAt(double t) const;

    PitchMotion motion;
    double midi;
    double glideSemitones;
    double steadyHz;
    bool moving;
    std::size_t samplesDone = 0;
    double currentHz = 0.0;
    double driftPhase1;
    double driftPhase2;
};

} // namespace datagen::sound
