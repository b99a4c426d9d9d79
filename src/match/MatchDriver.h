// What steps an online match: the match reads this machine's person and shows the
// fight, the driver decides which frames are stepped, with what, and when.
#pragma once

#include "input/Pilot.h"

class MatchDriver {
public:
    MatchDriver() = default;
    MatchDriver(const MatchDriver&) = delete;
    MatchDriver& operator=(const MatchDriver&) = delete;
    virtual ~MatchDriver() = default;

    // One shown frame at nowMs: this machine's seat's controls, and whether its
    // person pressed P or Escape since the last one.
    virtual void turn(double nowMs, const PilotControls& local, bool pausePressed, bool leavePressed) = 0;
    // The match cannot go on (a player left, the connection was lost...).
    virtual bool isEnded() const = 0;
    // The match's end is settled on both machines: here every frame up to it was
    // stepped with both seats' real controls, and the other machine holds this one's
    // controls for all of them. The match then lingers a little, so that the other
    // machine hears that it holds them, and leaves.
    virtual bool isSettled() const = 0;
    // Shown over the fight; empty while all is well.
    virtual const char* notice() const = 0;
};
