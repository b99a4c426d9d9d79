// A piece of music as data: tempo, length, tracks of notes and the effect settings.
#include "sound/Song.h"

#include "sound/AudioFormat.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace datagen::sound {

namespace {
// Stores a song as notes on tracks, with every position counted in beats from the start of the
// song. Phrases are copied in at a bar's beat, and the sweep and velocity calls then rewrite the
// stored notes in place. Those edits affect only notes present at the time of the call, and
// repeated edits accumulate. Conversion to samples happens only in the two length queries at the
// end.
constexpr double SECONDS_PER_MINUTE = 60.0;
// Absorbs rounding when beat positions built by repeated addition are compared with bar lines.
constexpr double EPSILON_BEATS = 1e-9;
} // namespace

Song::Song(const std::string& titleIn, double bpmIn, int beatsPerBarIn, int barsIn)
    : title(titleIn),
      bpm(bpmIn),
      beatsPerBar(beatsPerBarIn),
      bars(barsIn)
{
    if (bpm <= 0.0 || beatsPerBar <= 0 || bars <= 0) {
        throw std::invalid_argument("song " + title + " has no length");
    }
}

int
Song::addTrack(const std::string& name, std::unique_ptr<Instrument> instrument, const TrackMix& mix)
{
    // Tracks are only ever appended, so an index handed out earlier stays valid.
    tracks.push_back(Track{name, std::move(instrument), mix, {}});
    return static_cast<int>(tracks.size()) - 1;
}

void
Song::place(int track, int bar, const Phrase& phrase)
{
    checkBar(bar);
    Track& target = trackAt(track);
    // Taken by value, so the phrase stays unshifted and can be placed again.
    for (NoteEvent note : phrase.notes) {
        note.beat += barBeat(bar);
        target.notes.push_back(note);
    }
}

void
Song::repeat(int track, int bar, int barCount, const Phrase& phrase)
{
    // A zero length would never advance the loop below.
    if (phrase.lengthBeats <= EPSILON_BEATS) {
        throw std::invalid_argument("cannot repeat an empty phrase in " + title);
    }
    checkBar(bar);
    checkBar(bar + barCount - 1);
    Track& target = trackAt(track);
    const double start = barBeat(bar);
    const double end = barBeat(bar + barCount);
    // Without the tolerance, an offset that lands a hair below the end would start one extra copy.
    for (double offset = start; offset < end - EPSILON_BEATS; offset += phrase.lengthBeats) {
        for (NoteEvent note : phrase.notes) {
            note.beat += offset;
            if (note.beat < end - EPSILON_BEATS) {
                target.notes.push_back(note);
            }
        }
    }
}

void
Song::sweepTone(int track, int fromBar, int toBar, float fromOctaves, float toOctaves)
{
    const double start = barBeat(fromBar);
    const double end = barBeat(toBar);
    for (NoteEvent& note : trackAt(track).notes) {
        // If both bars are equal no note can pass this test, so the division below never sees a
        // zero span.
        if (note.beat >= start - EPSILON_BEATS && note.beat < end - EPSILON_BEATS) {
            const double along = (note.beat - start) / (end - start);
            note.toneOctaves += static_cast<float>(fromOctaves + (toOctaves - fromOctaves) * along);
        }
    }
}

void
Song::shapeVelocity(int track, int fromBar, int toBar, float fromScale, float toScale)
{
    const double start = barBeat(fromBar);
    const double end = barBeat(toBar);
    for (NoteEvent& note : trackAt(track).notes) {
        if (note.beat >= start - EPSILON_BEATS && note.beat < end - EPSILON_BEATS) {
            const double along = (note.beat - start) / (end - start);
            note.velocity *= static_cast<float>(fromScale + (toScale - fromScale) * along);
        }
    }
}

double
Song::samplesPerBeat() const
{
    return SAMPLE_RATE_HZ * SECONDS_PER_MINUTE / bpm;
}

std::size_t
Song::lengthSamples() const
{
    // Rounds once, on the total, so no error builds up per beat. 56 bars of 4 beats at 150 BPM
    // give 89.6 s of samples.
    return static_cast<std::size_t>(std::llround(samplesPerBeat() * beatsPerBar * bars));
}

Track&
Song::trackAt(int track)
{
    if (track < 0 || track >= static_cast<int>(tracks.size())) {
        throw std::out_of_range("no track " + std::to_string(track) + " in " + title);
    }
    return tracks[static_cast<std::size_t>(track)];
}

void
Song::checkBar(int bar) const
{
    if (bar < 0 || bar >= bars) {
        throw std::out_of_range("bar " + std::to_string(bar) + " is outside " + title);
    }
}

} // namespace datagen::sound
