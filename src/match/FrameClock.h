// The millisecond tick counter the game loops time their frames with.
#pragma once

// The game reads the multimedia layer's tick counter. Tests and the benchmark
// derive their own clock to step whole fights with fixed frame times; since the
// loop reads the clock once per frame, such a clock also knows when each frame ends.
//
// The loop reads ticks() as a frame ends; with pacing on (the default), that reading
// first sleeps out what is left of the frame's share of PACED_FRAMES_PER_S, so
// the game does not spin faster than the screen can show. The rules still run on
// the elapsed time read. A clock that overrides ticks() sets its own pace.
class FrameClock {
public:
    static constexpr float PACED_FRAMES_PER_S = 60.0f;
    static constexpr float PACED_FRAME_MS = 1000.0f / PACED_FRAMES_PER_S;

    FrameClock() = default;
    FrameClock(const FrameClock&) = delete;
    FrameClock& operator=(const FrameClock&) = delete;
    virtual ~FrameClock() = default;

    // Milliseconds since some fixed start; only differences between calls matter.
    virtual float ticks();

    void setPacing(bool on) { pacing = on; }
    bool isPacing() const { return pacing; }

protected:
    // The multimedia layer's tick counter and sleep; tests of the pacing replace them.
    virtual float readTicks();
    virtual void sleep(float ms);

private:
    bool pacing = true;
    bool started = false;
    // When the frame under way should end to keep the pace.
    float frameDueMs = 0.0f;
};
