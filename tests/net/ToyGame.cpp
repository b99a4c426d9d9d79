// The toy game's rules: nothing but integers, so both machines agree bit for bit.
#include "ToyGame.h"

#include "base/StateDigest.h"

namespace {

// Steps a fight between two ships whose whole situation lies in one State of integers, so saving
// and restoring a frame is a plain copy, and two machines that step the same inputs from the same
// seed reach the same digest. The counters of aloud and silent steps, the replay flag and the
// frame to corrupt stay outside State, so a restore leaves them alone. ToyPilot draws its controls
// from the same kind of generator but keeps its own state, apart from the game's.
constexpr std::int32_t FIELD = 1 << 16;
constexpr std::int32_t HEADINGS = 8;
constexpr std::array<std::int32_t, HEADINGS> STEP_X{{4, 3, 0, -3, -4, -3, 0, 3}};
constexpr std::array<std::int32_t, HEADINGS> STEP_Y{{0, 3, 4, 3, 0, -3, -4, -3}};
constexpr std::int32_t MAX_SPEED = 300;
constexpr std::int32_t SHOT_RANGE = FIELD / 3;
constexpr std::int32_t SHOT_COOLDOWN = 15;
constexpr std::int32_t SPECIAL_PUSH = 40;
constexpr std::uint32_t LCG_MULTIPLIER = 1664525u;
constexpr std::uint32_t LCG_INCREMENT = 1013904223u;
constexpr int DRIFT_SHIFT = 28;
constexpr int PILOT_HOLD_MIN = 4;
constexpr int PILOT_HOLD_SPREAD = 24;

std::int32_t
wrap(std::int32_t value)
{
    // The remainder of a negative number is negative in C++, hence the second step: -1 becomes
    // 65535.
    return ((value % FIELD) + FIELD) % FIELD;
}

std::int32_t
clampSpeed(std::int32_t value)
{
    return value > MAX_SPEED ? MAX_SPEED : (value < -MAX_SPEED ? -MAX_SPEED : value);
}

std::int32_t
distance(std::int32_t a, std::int32_t b)
{
    // Takes the shorter way round the field: 100 and 65436 are 200 apart, not 65336.
    const std::int32_t d = wrap(a - b);
    return d < FIELD - d ? d : FIELD - d;
}

} // namespace

ToyGame::ToyGame(std::uint32_t seed, int hitPoints)
{
    state.drift = seed;
    for (std::size_t s = 0; s < 2; ++s) {
        // The ships start facing each other half a field apart, 32768, which is beyond the shot
        // range of 21845.
        state.x[s] = s == 0 ? FIELD / 4 : 3 * FIELD / 4;
        state.y[s] = FIELD / 2;
        state.heading[s] = s == 0 ? 0 : HEADINGS / 2;
        state.hitPoints[s] = hitPoints;
    }
}

void
ToyGame::reserveSlots(int count)
{
    slots.assign(static_cast<std::size_t>(count), State{});
}

void
ToyGame::save(int slot)
{
    // A slot outside the reserved range throws through at() instead of writing past the vector.
    slots.at(static_cast<std::size_t>(slot)) = state;
}

void
ToyGame::restore(int slot)
{
    state = slots.at(static_cast<std::size_t>(slot));
}

void
ToyGame::step(const FightInput& input)
{
    ++(replaying ? silentSteps : aloudSteps);
    // Counted before the pause check, so paused frames keep the game's numbering in line with the
    // session's.
    ++state.frame;
    if (input.pause) {
        ++state.pausedFrames;
        return;
    }
    state.drift = state.drift * LCG_MULTIPLIER + LCG_INCREMENT;
    // The top four bits give 0 to 15; taking off 8 leaves a push of -8 to 7.
    const std::int32_t push = static_cast<std::int32_t>(state.drift >> DRIFT_SHIFT) - (1 << (31 - DRIFT_SHIFT));
    // Seat 0 moves first and seat 1 then sees its new place and speed. The order must be the same
    // on both machines.
    for (std::size_t s = 0; s < 2; ++s) {
        const PilotControls& held = input.seats[s];
        const std::size_t other = 1 - s;
        if (state.decidedFrame == UNDECIDED) {
            // Adding HEADINGS keeps the sum from going negative: a right turn from 0 gives 7.
            state.heading[s] = (state.heading[s] + (held.left ? 1 : 0) - (held.right ? 1 : 0) + HEADINGS) % HEADINGS;
            const std::size_t h = static_cast<std::size_t>(state.heading[s]);
            if (held.thrust) {
                state.vx[s] = clampSpeed(state.vx[s] + STEP_X[h]);
                state.vy[s] = clampSpeed(state.vy[s] + STEP_Y[h]);
            }
            if (held.special) {
                state.vx[other] = clampSpeed(state.vx[other] + (held.secondary ? SPECIAL_PUSH : -SPECIAL_PUSH));
            }
            if (state.cooldown[s] > 0) {
                --state.cooldown[s];
            } else if (held.primary && distance(state.x[s], state.x[other]) + distance(state.y[s], state.y[other]) < SHOT_RANGE) {
                --state.hitPoints[other];
                // The next 15 frames count this down, so a held trigger hits again 16 frames
                // later.
                state.cooldown[s] = SHOT_COOLDOWN;
            }
        }
        state.x[s] = wrap(state.x[s] + state.vx[s] + push);
        state.y[s] = wrap(state.y[s] + state.vy[s] - push);
    }
    if (state.frame == corruptedFrame) {
        ++state.x[0];
    }
    if (state.decidedFrame == UNDECIDED) {
        // If both ships fall in the same frame the second pass overwrites the first, and seat 0
        // wins.
        for (std::size_t s = 0; s < 2; ++s) {
            if (state.hitPoints[s] <= 0) {
                state.decidedFrame = state.frame;
                state.winner = static_cast<std::int32_t>(1 - s);
            }
        }
    }
}

std::uint64_t
ToyGame::digest() const
{
    StateDigest hash;
    for (std::size_t s = 0; s < 2; ++s) {
        // All fields of State go into the digest; one added later has to be added here, or a
        // difference in it would go unnoticed.
        for (std::int32_t value : {state.x[s], state.y[s], state.vx[s], state.vy[s], state.heading[s],
                                   state.hitPoints[s], state.cooldown[s]}) {
            hash.add(value);
        }
    }
    hash.add(state.drift);
    for (std::int32_t value : {state.frame, state.pausedFrames, state.decidedFrame, state.winner}) {
        hash.add(value);
    }
    return hash.value();
}

std::uint32_t
ToyPilot::draw()
{
    state = state * LCG_MULTIPLIER + LCG_INCREMENT;
    // The low bits of such a generator repeat after short cycles, so the upper half is used.
    return state >> 16;
}

PilotControls
ToyPilot::next()
{
    // The controls drawn are returned at once and then for holdFrames more calls, 5 to 28 in all.
    if (holdFrames-- <= 0) {
        const std::uint32_t bits = draw();
        held.thrust = (bits & 1u) != 0;
        // Two bits choose the turn: 2 is left, 4 is right, 0 and 6 go straight, so both are never
        // held together.
        held.left = (bits & 6u) == 2u;
        held.right = (bits & 6u) == 4u;
        held.primary = (bits & 8u) != 0;
        held.secondary = (bits & 16u) != 0;
        held.special = (bits & 224u) == 224u;
        holdFrames = PILOT_HOLD_MIN + static_cast<int>(draw() % PILOT_HOLD_SPREAD);
    }
    return held;
}
