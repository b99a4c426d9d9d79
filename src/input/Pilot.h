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
