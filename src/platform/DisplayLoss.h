// Ending the game when its display goes away under it.
#pragma once

// When the X server the window is on ends (or the connection to it breaks), the X
// library's own reaction is to end the process from inside the failing call; the
// video layer's shut-down, run on the way out, then waits forever for an answer from
// the server that is gone, busy on a core. Watching replaces that reaction: the loss
// is logged and the game ends at once with a failure, as a start without a display
// does. Nothing is watched (and nothing changes) unless the video layer runs on X.
class DisplayLoss final {
public:
    static constexpr const char* MESSAGE = "ERROR: The display was lost.";

    // Call once the video layer has started.
    static void watch();
    // What a loss does: logs MESSAGE and ends the process with a failure, without
    // the exit handlers (they would talk to the lost display). Once the game is on its
    // way out nothing is logged: the log's own state may already be gone by the time
    // the video layer's exit handler finds the server ended.
    [[noreturn]] static void end();
    // Call when the game is done and about to leave main.
    static void leaving();
};
