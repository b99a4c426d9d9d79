// One online fight as one machine runs it: its own seat's controls go out, the other
// seat's come in late, and the fight is stepped ahead on a guess and put right when
// the real controls differ.
#pragma once

#include <array>
#include <cstdint>
#include <limits>

#include "base/Player.h"
#include "net/Link.h"
#include "net/Message.h"
#include "net/Protocol.h"
#include "net/RollbackTarget.h"

struct SessionOptions {
    static constexpr int DEFAULT_INPUT_DELAY = 2;
    static constexpr int DEFAULT_MAX_PREDICTION = 8;

    // The seat this machine's person (or computer) flies.
    int localSeat = players::SLOT_ONE;
    // Frames between a control being read and the frame it steers; both machines
    // must use the same.
    int inputDelay = DEFAULT_INPUT_DELAY;
    // The most frames stepped ahead of the other seat's known controls.
    int maxPrediction = DEFAULT_MAX_PREDICTION;
};

enum class SessionState {
    RUNNING,
    // Nothing has come from the other machine for a while; play goes on as far as it may.
    WAITING_FOR_PEER,
    ENDED,
};

enum class SessionEnd { NONE, LEFT, PEER_LEFT, CONNECTION_LOST, OUT_OF_STEP, BROKEN_PACKETS };

struct SessionStats {
    // Ticks of the 60 a second clock while the session ran.
    int ticks = 0;
    // Ticks that stepped nothing: the other seat's controls were too far behind.
    int waits = 0;
    // Ticks left out to let the other machine catch up.
    int slowdowns = 0;
    int rollbacks = 0;
    // Frames stepped again, over all rollbacks.
    int rolledBackFrames = 0;
    int longestRollback = 0;
    int droppedPackets = 0;
};

// The first confirmed frame on which the two machines' states differed.
struct OutOfStep {
    int frame = -1;
    std::uint64_t localDigest = 0;
    std::uint64_t remoteDigest = 0;
};

// Everything is reserved when the session is made; a tick allocates nothing.
class RollbackSession final {
public:
    static constexpr double WAITING_AFTER_MS = 1000.0;
    static constexpr double LOST_AFTER_MS = 10000.0;
    // The other machine is hung up on after this many packets that could not be read.
    static constexpr int BROKEN_PACKET_LIMIT = 16;
    static constexpr int MAX_PREDICTION_LIMIT = 16;
    // Frames of both seats' controls kept; far more than are ever in play at once.
    static constexpr int FRAME_RING = 256;
    // Confirmed frames whose digests are kept for comparing.
    static constexpr int DIGEST_RING = 256;

    RollbackSession(Link& link, RollbackTarget& target, const SessionOptions& options);
    RollbackSession(const RollbackSession&) = delete;
    RollbackSession& operator=(const RollbackSession&) = delete;

    // One tick of the 60 a second clock at nowMs: reads what came, puts right what was
    // guessed wrong, steps a frame unless it must wait, and sends. local is this
    // machine's seat's controls now; pausePressed is P, leavePressed Escape.
    void tick(double nowMs, const PilotControls& local, bool pausePressed, bool leavePressed);

    SessionState getState() const;
    SessionEnd getEnd() const { return ending; }
    // What the players are shown: the end, or the wait; empty while all is well.
    const char* message() const;

    // The frame stepped next.
    int getFrame() const { return frame; }
    // The last frame stepped with both seats' real controls; -1 before any.
    int getConfirmedFrame() const { return confirmed; }
    // How many frames of this seat's controls the other machine holds, from frame 0
    // on without a gap.
    int getPeerHolds() const { return peerHolds; }
    // The digest of a confirmed frame still kept.
    bool confirmedDigest(int confirmedFrame, std::uint64_t& digest) const;
    // What a confirmed frame still kept was stepped with: both seats' real controls.
    bool confirmedInput(int confirmedFrame, FightInput& input) const;
    // Whether the fight was paused on the frames stepped so far.
    bool isPaused() const;
    const SessionStats& getStats() const { return stats; }
    const OutOfStep& getOutOfStep() const { return outOfStep; }

    static const char* describe(SessionEnd end);

private:
    struct FrameRecord {
        protocol::SeatFrame local;
        protocol::SeatFrame remote;
        // What the other seat's controls were taken to be when the frame was stepped.
        protocol::SeatFrame usedRemote;
        bool pausedAfter = false;
        std::uint64_t digest = 0;
    };
    struct KeptDigest {
        int frame = -1;
        std::uint64_t value = 0;
    };
    static constexpr int NO_ROLLBACK = std::numeric_limits<int>::max();

    FrameRecord& record(int f) { return records[static_cast<std::size_t>(f % FRAME_RING)]; }
    const FrameRecord& record(int f) const { return records[static_cast<std::size_t>(f % FRAME_RING)]; }

    void receiveAll(double nowMs);
    void handle(const protocol::Message& message);
    void takeInput(const protocol::InputBatch& input);
    void takeDigests(const protocol::DigestBatch& batch);
    void refuse(protocol::ReadError error);
    void compare(int digestFrame, std::uint64_t mine, std::uint64_t theirs);

    bool mayStep() const;
    bool isAhead() const;
    bool shouldSlowDown() const;
    protocol::SeatFrame predictedRemote() const;
    // The input frame f is stepped with when the other seat's controls are remote.
    FightInput inputOf(int f, const protocol::SeatFrame& remote) const;
    void stepFrame(int f);
    void rollBack();
    void confirmFrames();
    void sendInput();
    void sendDigests();
    void send(const protocol::Message& message, Delivery delivery);
    void leave();
    void finish(SessionEnd end);

    Link& link;
    RollbackTarget& target;
    SessionOptions options;
    int slots = 0;

    std::array<FrameRecord, FRAME_RING> records{};
    std::array<KeptDigest, DIGEST_RING> localDigests{};
    std::array<KeptDigest, DIGEST_RING> remoteDigests{};

    int frame = 0;
    // Frames of this seat's controls taken (the first inputDelay are blank).
    int localKnown = 0;
    // Frames of the other seat's controls come, from frame 0 without a gap.
    int remoteKnown = 0;
    // Frames of this seat's controls the other machine holds.
    int peerHolds = 0;
    int confirmed = -1;
    int nextDigestToSend = 0;
    int rollbackFrom = NO_ROLLBACK;
    bool pausePending = false;

    // The other machine's latest word on how far it runs ahead of this one's controls.
    bool peerReported = false;
    int peerReportFrame = -1;
    int peerAhead = 0;
    int ticksSinceSlowdown = 0;
    int ticksAhead = 0;

    bool started = false;
    double lastHeardMs = 0.0;
    bool waiting = false;
    SessionEnd ending = SessionEnd::NONE;
    int brokenPackets = 0;
    SessionStats stats;
    OutOfStep outOfStep;

    // Scratch for the packet under way, kept here so that no tick allocates.
    LinkPacket incoming;
    protocol::Message scratch;
    std::array<std::uint8_t, protocol::MAX_PACKET_BYTES> outgoing{};
};
