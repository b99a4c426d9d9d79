// The millisecond tick counter the match loop times its frames with.
#pragma once

// The game reads the multimedia layer's tick counter. Tests and the benchmark
// derive their own clock to step whole fights with fixed frame times; since the
// loop reads the clock once per frame, such a clock also knows when each frame ends.
class FrameClock {
public:
    FrameClock() = default;
    FrameClock(const FrameClock&) = delete;
    FrameClock& operator=(const FrameClock&) = delete;
    virtual ~FrameClock() = default;

    // Milliseconds since some fixed start; only differences between calls matter.
    virtual float ticks();
};
