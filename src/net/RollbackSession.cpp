// The rollback session: prediction, correction, time keeping and the end of a fight
// between two machines.
#include "net/RollbackSession.h"

#include <algorithm>
#include <string>

#include "base/ErrorLog.h"

namespace {

// A machine this many frames ahead of the other, tick after tick for this many ticks
// (a packet lost or late only seems to put it ahead for a tick or two)...
constexpr int SLOWDOWN_LEAD_FRAMES = 1;
constexpr int SLOWDOWN_AFTER_TICKS = 6;
// ...leaves out a tick, at most one in this many, so the other catches up unseen.
constexpr int SLOWDOWN_SPACING_TICKS = 10;
// Room kept in the frame ring beyond the frames in play.
constexpr int FRAME_RING_MARGIN = 8;

// Gives 16 digits with leading zeros, so two digests line up in the log. The lowest four bits go
// to the last place: for 42, i = 0 writes 'a' at index 15 and i = 1 writes '2' at index 14.
std::string
hex(std::uint64_t value)
{
    static constexpr char DIGITS[] = "0123456789abcdef";
    constexpr int NIBBLES = 16;
    constexpr int NIBBLE_BITS = 4;
    constexpr std::uint64_t NIBBLE_MASK = 0xF;
    std::string text(NIBBLES, '0');
    for (int i = 0; i < NIBBLES; ++i) {
        text[static_cast<std::size_t>(NIBBLES - 1 - i)] = DIGITS[(value >> (NIBBLE_BITS * i)) & NIBBLE_MASK];
    }
    return text;
}

} // namespace

// Takes odd options by bending them into range: a seat other than SLOT_TWO becomes SLOT_ONE, and
// delay and prediction are clamped. The link and target are held by reference and must outlive the
// session.
RollbackSession::RollbackSession(Link& sessionLink, RollbackTarget& sessionTarget, const SessionOptions& chosen)
    : link(sessionLink), target(sessionTarget), options(chosen)
{
    options.localSeat = options.localSeat == players::SLOT_TWO ? players::SLOT_TWO : players::SLOT_ONE;
    options.inputDelay = std::clamp(options.inputDelay, 0, protocol::MAX_INPUT_DELAY);
    options.maxPrediction = std::clamp(options.maxPrediction, 1, MAX_PREDICTION_LIMIT);
    // A rollback goes back at most maxPrediction frames, whose states are all kept.
    slots = options.maxPrediction + 2;
    // With the default prediction of 8 there are 10 slots, and the state before frame f goes into
    // slot f % 10. Frames at most 8 apart therefore cannot overwrite each other's states.
    target.reserveSlots(slots);
    // The first frames steer with blank controls, so both machines start at once.
    localKnown = options.inputDelay;
}

// The order matters. Packets are read first, then wrong guesses are replayed, then a new frame is
// stepped on the corrected state, and only then are frames confirmed and sent. The second
// link.service() lets this tick's packets go out without waiting for the next tick. After the
// session has ended, a call does nothing.
void
RollbackSession::tick(double nowMs, const PilotControls& local, bool pausePressed, bool leavePressed)
{
    if (ending != SessionEnd::NONE) {
        return;
    }
    // The silence is counted from the first tick. Counted from 0, a clock already at 50000 ms
    // would pass LOST_AFTER_MS at once.
    if (!started) {
        started = true;
        lastHeardMs = nowMs;
    }
    link.service(nowMs);
    receiveAll(nowMs);
    if (ending != SessionEnd::NONE) {
        return;
    }
    if (leavePressed) {
        leave();
        return;
    }
    const double silentMs = nowMs - lastHeardMs;
    if (link.state() == LinkState::CLOSED || silentMs >= LOST_AFTER_MS) {
        finish(SessionEnd::CONNECTION_LOST);
        return;
    }
    waiting = silentMs >= WAITING_AFTER_MS;
    // A press is held over ticks that take no controls, so P pressed during a wait or a slowdown
    // still counts on the next frame taken.
    pausePending = pausePending || pausePressed;

    ++stats.ticks;
    ++ticksSinceSlowdown;
    ticksAhead = isAhead() ? ticksAhead + 1 : 0;
    // NO_ROLLBACK is the largest int, so it never passes this test.
    if (rollbackFrom < frame) {
        rollBack();
    }
    // Asked before shouldSlowDown(), so a tick that could not step anyway does not use up a
    // slowdown.
    if (!mayStep()) {
        ++stats.waits;
    } else if (shouldSlowDown()) {
        ++stats.slowdowns;
        ticksSinceSlowdown = 0;
    } else {
        // localKnown and frame grow together and only here, so localKnown stays at frame +
        // inputDelay. With a delay of 2, controls read while frame is 10 go into record 12. The
        // ring slot may hold an older frame, so all three local fields are set.
        FrameRecord& taken = record(localKnown);
        taken.local.controls = local;
        taken.local.pausePressed = pausePending;
        taken.local.leave = false;
        pausePending = false;
        ++localKnown;
        stepFrame(frame);
        ++frame;
    }
    confirmFrames();
    if (ending != SessionEnd::NONE) {
        return;
    }
    // Sent on waiting ticks too. Otherwise two machines waiting for each other's controls would
    // never get going again after a loss.
    sendInput();
    sendDigests();
    link.service(nowMs);
}

SessionState
RollbackSession::getState() const
{
    if (ending != SessionEnd::NONE) {
        return SessionState::ENDED;
    }
    return waiting ? SessionState::WAITING_FOR_PEER : SessionState::RUNNING;
}

const char*
RollbackSession::message() const
{
    if (ending == SessionEnd::NONE && waiting) {
        return "Waiting for the other player";
    }
    return describe(ending);
}

const char*
RollbackSession::describe(SessionEnd end)
{
    switch (end) {
    case SessionEnd::NONE:
        return "";
    case SessionEnd::LEFT:
        return "You left the fight";
    case SessionEnd::PEER_LEFT:
        return "The other player left";
    case SessionEnd::CONNECTION_LOST:
        return "Connection lost";
    case SessionEnd::OUT_OF_STEP:
        return "The two machines went out of step";
    case SessionEnd::BROKEN_PACKETS:
        return "The other machine sent broken data";
    }
    return "";
}

// The ring slot's own frame number tells whether the digest is still there. With frame 300
// confirmed, frame 10 shares its slot with 266 and gives false, leaving digest untouched.
bool
RollbackSession::confirmedDigest(int confirmedFrame, std::uint64_t& digest) const
{
    if (confirmedFrame < 0 || confirmedFrame > confirmed) {
        return false;
    }
    const KeptDigest& kept = localDigests[static_cast<std::size_t>(confirmedFrame % DIGEST_RING)];
    if (kept.frame != confirmedFrame) {
        return false;
    }
    digest = kept.value;
    return true;
}

bool
RollbackSession::isPaused() const
{
    return frame > 0 && record(frame - 1).pausedAfter;
}

// Unreadable packets do not touch lastHeardMs, so a stream of them cannot hold off the lost
// connection. handle() works on scratch itself, so nothing it calls may build a message to send
// there.
void
RollbackSession::receiveAll(double nowMs)
{
    while (ending == SessionEnd::NONE && link.receive(incoming)) {
        const protocol::ReadError error = incoming.oversized
                                              ? protocol::ReadError::OVERSIZED
                                              : protocol::read(incoming.bytes.data(), incoming.size, scratch);
        if (error != protocol::ReadError::NONE) {
            refuse(error);
            continue;
        }
        lastHeardMs = nowMs;
        handle(scratch);
    }
}

void
RollbackSession::handle(const protocol::Message& message)
{
    switch (message.type) {
    case protocol::MessageType::INPUT:
        takeInput(message.input);
        break;
    case protocol::MessageType::DIGESTS:
        takeDigests(message.digests);
        break;
    case protocol::MessageType::LEAVE:
        finish(SessionEnd::PEER_LEFT);
        break;
    default:
        // The menus' messages and the greeting mean nothing once the fight runs; a
        // keep-alive has done its work by arriving.
        break;
    }
}

// The batch covers frames first up to, but not including, end. It brings three things: how many of
// this seat's frames have arrived, how the other machine's clock stands, and its new controls,
// which may show that an earlier guess was wrong.
void
RollbackSession::takeInput(const protocol::InputBatch& input)
{
    const int first = static_cast<int>(input.firstFrame);
    const int end = first + input.count;
    const int holds = static_cast<int>(input.received);
    // The other machine cannot hold frames never sent, nor send frames past a gap.
    if (holds > localKnown || first > remoteKnown) {
        refuse(protocol::ReadError::BAD_FIELD);
        return;
    }
    // A late packet may report an older, smaller count, hence the max.
    peerHolds = std::max(peerHolds, holds);
    // Frames 256 apart share a record, so new ones must not reach those still needed, either to
    // send again or to confirm. With peerHolds 100 and confirmed 89 the window starts at 90, and
    // end may be at most 90 + 256 - 8 = 338.
    const int windowStart = std::min(peerHolds, confirmed + 1);
    if (end > windowStart + FRAME_RING - FRAME_RING_MARGIN) {
        refuse(protocol::ReadError::BAD_FIELD);
        return;
    }
    // Packets overtake each other: the latest word on the time is the newest frame's.
    const int reportFrame = static_cast<int>(input.senderFrame);
    if (reportFrame >= peerReportFrame) {
        peerReportFrame = reportFrame;
        peerAhead = reportFrame - holds;
        peerReported = true;
    }
    // Starts at remoteKnown because each packet repeats frames not yet acknowledged. With 40 known
    // and a batch of 36 to 43, it takes 40 to 43 from indexes 4 to 7; a batch wholly known takes
    // nothing.
    for (int f = remoteKnown; f < end; ++f) {
        const protocol::SeatFrame& came = input.frames[static_cast<std::size_t>(f - first)];
        FrameRecord& kept = record(f);
        kept.remote = came;
        // Only a frame already stepped can have been guessed wrong. The earliest such frame is
        // kept, as one replay from there mends the later ones too.
        if (f < frame && kept.usedRemote != came) {
            rollbackFrom = std::min(rollbackFrom, f);
        }
        if (came.leave) {
            finish(SessionEnd::PEER_LEFT);
        }
    }
    remoteKnown = std::max(remoteKnown, end);
}

// The other machine may confirm a frame before or after this one does. A digest for a frame
// confirmed here is compared at once, unless the ring has moved on; one for a later frame waits
// for confirmFrames(). With 100 confirmed, frames 101 to 355 can wait, each in its own slot, and
// 356 is refused.
void
RollbackSession::takeDigests(const protocol::DigestBatch& batch)
{
    for (int i = 0; i < batch.count; ++i) {
        const int f = static_cast<int>(batch.firstFrame) + i;
        const std::uint64_t theirs = batch.digests[static_cast<std::size_t>(i)];
        if (f <= confirmed) {
            const KeptDigest& mine = localDigests[static_cast<std::size_t>(f % DIGEST_RING)];
            if (mine.frame == f) {
                compare(f, mine.value, theirs);
            }
        } else if (f - confirmed < DIGEST_RING) {
            remoteDigests[static_cast<std::size_t>(f % DIGEST_RING)] = {f, theirs};
        } else {
            refuse(protocol::ReadError::BAD_FIELD);
            return;
        }
    }
}

// The count runs over the whole session; good packets in between do not set it back.
void
RollbackSession::refuse(protocol::ReadError error)
{
    ++stats.droppedPackets;
    ++brokenPackets;
    if (brokenPackets >= BROKEN_PACKET_LIMIT && ending == SessionEnd::NONE) {
        logError("ERROR: Hung up on the other machine after " + std::to_string(brokenPackets)
                 + " broken packets, the last " + protocol::describe(error) + ".");
        link.close();
        finish(SessionEnd::BROKEN_PACKETS);
    }
}

// The first mismatch ends the session, so outOfStep keeps that one and later calls return early.
void
RollbackSession::compare(int digestFrame, std::uint64_t mine, std::uint64_t theirs)
{
    if (mine == theirs || ending != SessionEnd::NONE) {
        return;
    }
    outOfStep = {digestFrame, mine, theirs};
    logError("ERROR: The two machines went out of step at frame " + std::to_string(digestFrame)
             + ": this machine's digest " + hex(mine) + ", the other's " + hex(theirs) + ".");
    finish(SessionEnd::OUT_OF_STEP);
}

// Three limits hold a step back. With 50 remote frames known and a prediction of 8, frame 57 may
// be stepped but 58 waits. The next local record must not run over one still to be sent or
// confirmed. Frame numbers must stay below what the wire format allows.
bool
RollbackSession::mayStep() const
{
    const int oldestKept = std::min(peerHolds, confirmed + 1);
    return frame < remoteKnown + options.maxPrediction && localKnown + 1 - oldestKept < FRAME_RING - FRAME_RING_MARGIN
           && static_cast<std::uint32_t>(localKnown + 1) < protocol::FRAME_LIMIT;
}

// With frame 100 and 95 remote frames known, this side's lead is 5. If the other side last
// reported 2, the difference of 3 reaches the threshold of 2. The input delay is in both leads and
// cancels out.
bool
RollbackSession::isAhead() const
{
    // Each side measures how far it runs ahead of the controls it has from the
    // other; half the difference of the two is how far this one is ahead in time.
    return peerReported && (frame - remoteKnown) - peerAhead >= 2 * SLOWDOWN_LEAD_FRAMES;
}

// A lasting lead costs one tick in ten. A single tick without the lead sets ticksAhead back to 0.
bool
RollbackSession::shouldSlowDown() const
{
    return ticksAhead >= SLOWDOWN_AFTER_TICKS && ticksSinceSlowdown >= SLOWDOWN_SPACING_TICKS;
}

// The guess is the same for all unknown frames: with 40 known, frames 40 to 47 all repeat the
// controls of frame 39. Before anything has come it is blank.
protocol::SeatFrame
RollbackSession::predictedRemote() const
{
    protocol::SeatFrame guess;
    if (remoteKnown > 0) {
        // The held controls go on; a command is a single press and is not repeated.
        guess.controls = record(remoteKnown - 1).remote.controls;
    }
    return guess;
}

// pausedAfter must already be worked out for this frame, which stepFrame() does before it calls
// here.
FightInput
RollbackSession::inputOf(int f, const protocol::SeatFrame& remote) const
{
    const FrameRecord& at = record(f);
    FightInput input;
    input.seats[static_cast<std::size_t>(options.localSeat)] = at.local.controls;
    input.seats[static_cast<std::size_t>(players::opponentSlot(options.localSeat))] = remote.controls;
    input.pause = at.pausedAfter;
    return input;
}

bool
RollbackSession::confirmedInput(int confirmedFrame, FightInput& input) const
{
    if (confirmedFrame < 0 || confirmedFrame > confirmed || confirmedFrame <= frame - FRAME_RING) {
        return false;
    }
    input = inputOf(confirmedFrame, record(confirmedFrame).remote);
    return true;
}

// Serves both new frames and replays. The state is saved before the step, so restoring slot f %
// slots allows f itself to be stepped again, and a replay overwrites the states saved from wrong
// guesses.
void
RollbackSession::stepFrame(int f)
{
    target.save(f % slots);
    FrameRecord& now = record(f);
    const protocol::SeatFrame remote = f < remoteKnown ? now.remote : predictedRemote();
    // Remembered so that takeInput() can compare the guess with the real controls.
    now.usedRemote = remote;
    const bool pausedBefore = f > 0 && record(f - 1).pausedAfter;
    // A press flips the pause. Both players pressing on the same frame flip it once, not twice. It
    // builds on the record before, so replays must run in frame order.
    now.pausedAfter = pausedBefore != (now.local.pausePressed || remote.pausePressed);

    target.step(inputOf(f, remote));
    now.digest = target.digest();
}

// With frame 60 and the first wrong guess at 55, the state before 55 comes back and five frames,
// 55 to 59, are stepped again. frame itself does not move.
void
RollbackSession::rollBack()
{
    const int length = frame - rollbackFrom;
    target.restore(rollbackFrom % slots);
    target.setReplaying(true);
    for (int f = rollbackFrom; f < frame; ++f) {
        stepFrame(f);
    }
    target.setReplaying(false);
    ++stats.rollbacks;
    stats.rolledBackFrames += length;
    stats.longestRollback = std::max(stats.longestRollback, length);
    rollbackFrom = NO_ROLLBACK;
}

// Relies on rollBack() having run earlier in the tick; otherwise a frame stepped on a wrong guess
// would count as final. With frame 60 and 57 remote frames known, it confirms up to 56.
void
RollbackSession::confirmFrames()
{
    // A frame stepped with controls that turned out right is final, and so is its digest.
    while (ending == SessionEnd::NONE && confirmed + 1 < frame && confirmed + 1 < remoteKnown) {
        ++confirmed;
        const std::uint64_t mine = record(confirmed).digest;
        localDigests[static_cast<std::size_t>(confirmed % DIGEST_RING)] = {confirmed, mine};
        // The other machine's digest may have come first and be waiting here; if not,
        // takeDigests() compares when it arrives.
        const KeptDigest& theirs = remoteDigests[static_cast<std::size_t>(confirmed % DIGEST_RING)];
        if (theirs.frame == confirmed) {
            compare(confirmed, mine, theirs.value);
        }
    }
}

// Sends again everything from peerHolds on, so a lost packet is made good by the next one. With
// localKnown 62 and peerHolds 55, frames 55 to 61 go out. If there are too many, the oldest go
// first, since the receiver refuses a gap. received acknowledges the other seat's frames.
void
RollbackSession::sendInput()
{
    protocol::Message& out = scratch;
    out.type = protocol::MessageType::INPUT;
    protocol::InputBatch& input = out.input;
    input.senderFrame = static_cast<std::uint32_t>(frame);
    input.received = static_cast<std::uint32_t>(remoteKnown);
    input.firstFrame = static_cast<std::uint32_t>(peerHolds);
    const int count = std::min(localKnown - peerHolds, protocol::MAX_INPUT_FRAMES);
    input.count = static_cast<std::uint8_t>(count);
    for (int i = 0; i < count; ++i) {
        input.frames[static_cast<std::size_t>(i)] = record(peerHolds + i).local;
    }
    send(out, Delivery::UNRELIABLE);
}

void
RollbackSession::sendDigests()
{
    protocol::Message& out = scratch;
    out.type = protocol::MessageType::DIGESTS;
    // Older ones than the ring holds went out long ago: every tick sends what is new.
    nextDigestToSend = std::max(nextDigestToSend, confirmed + 1 - DIGEST_RING);
    // Each digest is sent once, hence the reliable delivery. After a large rollback or a burst of
    // controls, the loop splits many new ones into several batches.
    while (nextDigestToSend <= confirmed) {
        const int count = std::min(confirmed + 1 - nextDigestToSend, protocol::MAX_DIGESTS);
        out.digests.firstFrame = static_cast<std::uint32_t>(nextDigestToSend);
        out.digests.count = static_cast<std::uint8_t>(count);
        for (int i = 0; i < count; ++i) {
            const int f = nextDigestToSend + i;
            out.digests.digests[static_cast<std::size_t>(i)]
                = localDigests[static_cast<std::size_t>(f % DIGEST_RING)].value;
        }
        send(out, Delivery::RELIABLE);
        nextDigestToSend += count;
    }
}

void
RollbackSession::send(const protocol::Message& message, Delivery delivery)
{
    const std::size_t size = protocol::write(message, outgoing.data(), outgoing.size());
    if (size > 0) {
        link.send(outgoing.data(), size, delivery);
    }
}

// The message has to be sent before the link is closed. The other machine's handle() ends on the
// type alone and does not use the frame.
void
RollbackSession::leave()
{
    protocol::Message& out = scratch;
    out.type = protocol::MessageType::LEAVE;
    out.frame = static_cast<std::uint32_t>(frame);
    send(out, Delivery::RELIABLE);
    link.close();
    finish(SessionEnd::LEFT);
}

// The first reason stands: a link closed after broken packets is not reported later as a lost
// connection.
void
RollbackSession::finish(SessionEnd end)
{
    if (ending == SessionEnd::NONE) {
        ending = end;
        waiting = false;
    }
}
