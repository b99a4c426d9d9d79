// Whatever flies a ship: each frame it says which of the ship's six controls are held.
#pragma once

// The six controls of one ship for one frame.
struct PilotControls {
    bool thrust = false;
    bool left = false;
    bool right = false;
    bool primary = false;
    bool secondary = false;
    bool special = false;

    bool operator==(const PilotControls& other) const
    {
        return thrust == other.thrust && left == other.left && right == other.right && primary == other.primary
               && secondary == other.secondary && special == other.special;
    }
    bool operator!=(const PilotControls& other) const { return !(*this == other); }
};

// The six controls as the low bits of a number, thrust first, as records and packets
// carry them.
constexpr int CONTROL_BITS = 6;

constexpr unsigned
controlBits(const PilotControls& held)
{
    return (held.thrust ? 1u << 0 : 0u) | (held.left ? 1u << 1 : 0u) | (held.right ? 1u << 2 : 0u)
           | (held.primary ? 1u << 3 : 0u) | (held.secondary ? 1u << 4 : 0u) | (held.special ? 1u << 5 : 0u);
}

constexpr PilotControls
controlsFromBits(unsigned bits)
{
    PilotControls held;
    held.thrust = (bits & 1u << 0) != 0;
    held.left = (bits & 1u << 1) != 0;
    held.right = (bits & 1u << 2) != 0;
    held.primary = (bits & 1u << 3) != 0;
    held.secondary = (bits & 1u << 4) != 0;
    held.special = (bits & 1u << 5) != 0;
    return held;
}

// Who sits in a seat: a person at the keys or a joystick, or the computer.
enum class PilotKind { PERSON, COMPUTER };

// A seat's pilot. The match asks it once a frame, before the frame's update; a pilot
// only reads the match, and the match alone moves the ships by the controls.
class Pilot {
public:
    Pilot() = default;
    virtual ~Pilot() = default;
    Pilot(const Pilot&) = delete;
    Pilot& operator=(const Pilot&) = delete;

    // The controls held for the coming frame; frameMs is the time since the last one.
    virtual PilotControls controls(float frameMs) = 0;
};
