// One played note and a phrase of them, measured in beats.
#pragma once

#include <vector>

namespace datagen::sound {

struct NoteEvent {
    // Onset in beats from the start of the phrase (or of the song once placed).
    double beat = 0.0;
    // How long the key is held, in beats; the voice's release comes after.
    double lengthBeats = 1.0;
    int midi = 60;
    float velocity = 0.8f;
    // When not negative the note slides in from this pitch.
    int glideFromMidi = -1;
    // Opens (positive) or closes the voice's filter, in octaves: filter automation.
    float toneOctaves = 0.0f;
};

struct Phrase {
    std::vector<NoteEvent> notes;
    double lengthBeats = 0.0;
};

} // namespace datagen::sound
