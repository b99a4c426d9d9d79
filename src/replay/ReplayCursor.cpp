// A record's frames, one at a time.
#include "replay/ReplayCursor.h"

// Plays a record back by stepping four run readers together, one per stream. Each nextFrame takes
// one value from every reader and turns them into a frame time and a fresh FightInput. The readers
// are listed in the order of replay::Stream, because nextFrame indexes them and its values by that
// enum. Frames come forward only, until frameCount is reached.
ReplayCursor::ReplayCursor(const replay::ReplayRecord& played)
    : record(played)
    , readers{replay::RunReader(played.streams[replay::FRAME_TIMES]), replay::RunReader(played.streams[replay::SEAT_ONE]),
              replay::RunReader(played.streams[replay::SEAT_TWO]), replay::RunReader(played.streams[replay::COMMANDS])}
{
}

bool
ReplayCursor::nextFrame(float& frameMs, FightInput& input)
{
    if (frame >= record.frameCount) {
        return false;
    }
    std::uint64_t values[replay::STREAM_COUNT] = {};
    for (int stream = 0; stream < replay::STREAM_COUNT; ++stream) {
        if (!readers[static_cast<std::size_t>(stream)].next(values[stream])) {
            return false;
        }
    }
    // Counted only once all the streams have given a value, so getFrame leaves out a frame that
    // failed.
    ++frame;
    frameMs = replay::frameTimeOf(values[replay::FRAME_TIMES]);
    input = FightInput();
    input.seats[players::SLOT_ONE] = replay::controlsOf(values[replay::SEAT_ONE]);
    input.seats[players::SLOT_TWO] = replay::controlsOf(values[replay::SEAT_TWO]);
    replay::applyCommands(values[replay::COMMANDS], input);
    return true;
}
