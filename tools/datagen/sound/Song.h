// A piece of music as data: tempo, length, tracks of notes and the effect settings.
// A song is a loop: its last bar runs straight into its first.
#pragma once

#include "sound/Instrument.h"
#include "sound/NoteEvent.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace datagen::sound {

// How a track sits in the mix. Built by chaining, so each song reads as
// TrackMix::level(0.8f).withPan(-0.3f).withReverb(0.4f).
struct TrackMix {
    static TrackMix level(float value) { TrackMix mix; mix.gain = value; return mix; }
    // -1 hard left, 0 centre, 1 hard right.
    TrackMix withPan(float value) const { TrackMix mix = *this; mix.pan = value; return mix; }
    TrackMix withDelay(float send) const { TrackMix mix = *this; mix.delaySend = send; return mix; }
    TrackMix withReverb(float send) const { TrackMix mix = *this; mix.reverbSend = send; return mix; }
    // How deep this track pumps down on each hit of a ducking track (0 not at all).
    TrackMix withDuck(float depth) const { TrackMix mix = *this; mix.duck = depth; return mix; }
    // This track's hits drive the pumping of the others (a kick drum).
    TrackMix ducking() const { TrackMix mix = *this; mix.ducksOthers = true; return mix; }
    // Random variation of each note's velocity, as a fraction: a less mechanical feel.
    TrackMix withHumanise(float amount) const { TrackMix mix = *this; mix.humanise = amount; return mix; }

    float gain = 1.0f;
    float pan = 0.0f;
    float delaySend = 0.0f;
    float reverbSend = 0.0f;
    float duck = 0.0f;
    bool ducksOthers = false;
    float humanise = 0.0f;
};

struct Track {
    std::string name;
    std::unique_ptr<Instrument> instrument;
    TrackMix mix;
    std::vector<NoteEvent> notes;
};

struct EffectSettings {
    // Ping-pong echo, timed in beats so it sits on the song's grid.
    double delayBeats = 0.75;
    float delayFeedback = 0.35f;
    double delayToneHz = 3500.0;
    // Share of the echoes that also goes into the reverb.
    float delayToReverb = 0.3f;
    // 0 small room, 1 large hall.
    double reverbSize = 0.8;
    // 0 bright tail, 1 dark tail.
    double reverbDamping = 0.4;
    double reverbPreDelayS = 0.02;
};

class Song final {
public:
    Song(const std::string& title, double bpm, int beatsPerBar, int bars);
    Song(const Song&) = delete;
    Song& operator=(const Song&) = delete;
    Song(Song&&) = default;
    Song& operator=(Song&&) = default;

    // Adds a track and returns its index for place, repeat and the automation calls.
    int addTrack(const std::string& name, std::unique_ptr<Instrument> instrument, const TrackMix& mix);
    // Places a phrase with its beat 0 on the first beat of bar (counted from 0).
    // Throws std::out_of_range for a bar outside the song.
    void place(int track, int bar, const Phrase& phrase);
    // Places a phrase back to back over barCount bars from bar; the last copy is cut to fit.
    void repeat(int track, int bar, int barCount, const Phrase& phrase);
    // Opens or closes a track's filter gradually over bars [fromBar, toBar).
    void sweepTone(int track, int fromBar, int toBar, float fromOctaves, float toOctaves);
    // Scales a track's velocities gradually over bars [fromBar, toBar): fades and swells.
    void shapeVelocity(int track, int fromBar, int toBar, float fromScale, float toScale);
    void setEffects(const EffectSettings& settings) { effectSettings = settings; }

    const std::string& getTitle() const { return title; }
    double samplesPerBeat() const;
    std::size_t lengthSamples() const;
    const std::vector<Track>& getTracks() const { return tracks; }
    const EffectSettings& getEffects() const { return effectSettings; }

private:
    Track& trackAt(int track);
    void checkBar(int bar) const;
    double barBeat(int bar) const { return static_cast<double>(bar) * beatsPerBar; }

    std::string title;
    double bpm;
    int beatsPerBar;
    int bars;
    std::vector<Track> tracks;
    EffectSettings effectSettings;
};

} // namespace datagen::sound
