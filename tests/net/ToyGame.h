// A tiny game with the fight's shape, for testing the rollback session without the
// fight: two ships on a wrapping field that turn, thrust and shoot by the six
// controls, and a random drift, all in a few integers.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "net/RollbackTarget.h"

class ToyGame final : public RollbackTarget {
public:
    static constexpr int DEFAULT_HIT_POINTS = 12;
    static constexpr int UNDECIDED = -1;

    explicit ToyGame(std::uint32_t seed, int hitPoints = DEFAULT_HIT_POINTS);

    void reserveSlots(int count) override;
    void save(int slot) override;
    void restore(int slot) override;
    void step(const FightInput& input) override;
    std::uint64_t digest() const override;
    void setReplaying(bool on) override { replaying = on; }

    // From this frame on, every step of it puts this machine's state off by one.
    void corruptFrame(int frame) { corruptedFrame = frame; }

    int getWinner() const { return state.winner; }
    int getDecidedFrame() const { return state.decidedFrame; }
    int getFramesStepped() const { return state.frame; }
    int getPausedFrames() const { return state.pausedFrames; }
    // Steps made aloud and steps made again in silence.
    int getAloudSteps() const { return aloudSteps; }
    int getSilentSteps() const { return silentSteps; }

private:
    struct State {
        std::array<std::int32_t, 2> x{};
        std::array<std::int32_t, 2> y{};
        std::array<std::int32_t, 2> vx{};
        std::array<std::int32_t, 2> vy{};
        std::array<std::int32_t, 2> heading{};
        std::array<std::int32_t, 2> hitPoints{};
        std::array<std::int32_t, 2> cooldown{};
        std::uint32_t drift = 0;
        std::int32_t frame = 0;
        std::int32_t pausedFrames = 0;
        std::int32_t decidedFrame = UNDECIDED;
        std::int32_t winner = UNDECIDED;
    };

    State state;
    std::vector<State> slots;
    bool replaying = false;
    int aloudSteps = 0;
    int silentSteps = 0;
    int corruptedFrame = -1;
};

// Scripted controls for one seat: held a random while, then changed, by a fixed seed.
class ToyPilot final {
public:
    explicit ToyPilot(std::uint32_t seed) : state(seed) {}
    PilotControls next();

private:
    std::uint32_t draw();

    std::uint32_t state;
    PilotControls held;
    int holdFrames = 0;
};
