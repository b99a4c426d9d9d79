// The greeting: the joiner says hello, the host answers and both judge alike.
#include "net/Handshake.h"

#include "base/ErrorLog.h"
#include "net/Protocol.h"

namespace {

// Decides whether two linked machines may play together. On repeated calls of update() the joiner
// sends its hello, the host answers with its own and a verdict, and each side compares the two
// with protocol::refusal(). The outcome leaves PENDING once and then stays; from then on update()
// no longer services the link, so its owner must.
constexpr const char* NOT_THIS_GAME = "The other machine is not running this game";
constexpr const char* NO_ANSWER = "The other machine did not answer";
constexpr const char* CONNECTION_LOST = "Connection lost";
constexpr const char* REFUSED_BY_PEER = "The other player's game refused this one";

} // namespace

Handshake::Handshake(Link& handshakeLink, Role handshakeRole, const protocol::Hello& own)
    : link(handshakeLink), role(handshakeRole), mine(own)
{
}

void
Handshake::update(double nowMs)
{
    if (outcome != Outcome::PENDING) {
        return;
    }
    link.service(nowMs);
    // The time to answer runs from the first sight of the connection, so a host may wait for a
    // caller without limit.
    if (link.state() == LinkState::CONNECTED && !connectedSeen) {
        connectedSeen = true;
        connectedAtMs = nowMs;
    }
    if (role == Role::JOIN && connectedSeen && !helloSent) {
        scratch.type = protocol::MessageType::HELLO;
        scratch.hello = mine;
        send(scratch);
        helloSent = true;
    }
    // Stops at the first outcome, leaving later packets in the link for the next reader.
    while (outcome == Outcome::PENDING && link.receive(incoming)) {
        const protocol::ReadError error
            = incoming.oversized ? protocol::ReadError::OVERSIZED
                                 : protocol::read(incoming.bytes.data(), incoming.size, scratch);
        if (error != protocol::ReadError::NONE) {
            logError(std::string("ERROR: Hung up on a machine that greeted with ") + protocol::describe(error) + ".");
            fail(Outcome::REFUSED, NOT_THIS_GAME);
            return;
        }
        handle(scratch);
    }
    if (outcome != Outcome::PENDING) {
        return;
    }
    // Checked after reading, so a refusal that arrives just before the hang-up is still reported
    // as one.
    if (link.state() == LinkState::CLOSED) {
        fail(Outcome::LOST, CONNECTION_LOST);
    } else if (connectedSeen && nowMs - connectedAtMs >= ANSWER_WITHIN_MS) {
        fail(Outcome::LOST, NO_ANSWER);
    }
}

void
Handshake::handle(const protocol::Message& message)
{
    const protocol::MessageType expected
        = role == Role::HOST ? protocol::MessageType::HELLO : protocol::MessageType::HELLO_REPLY;
    if (message.type != expected) {
        logError("ERROR: Hung up on a machine that did not greet as this game does.");
        fail(Outcome::REFUSED, NOT_THIS_GAME);
        return;
    }
    const std::string refusal = protocol::refusal(mine, message.hello);
    if (role == Role::HOST) {
        protocol::Message reply;
        reply.type = protocol::MessageType::HELLO_REPLY;
        reply.accepted = refusal.empty();
        reply.hello = mine;
        // The reply goes out even when refusing, and before conclude(), which may close the link.
        send(reply);
        conclude(refusal);
    } else {
        // This side's own finding comes first; the general text is used only when it sees no
        // difference but the host declined.
        conclude(refusal.empty() && !message.accepted ? REFUSED_BY_PEER : refusal);
    }
}

void
Handshake::conclude(const std::string& refusal)
{
    if (refusal.empty()) {
        outcome = Outcome::AGREED;
        return;
    }
    logError("ERROR: Refused to play: " + refusal + ".");
    fail(Outcome::REFUSED, refusal);
}

void
Handshake::send(const protocol::Message& message)
{
    const std::size_t size = protocol::write(message, outgoing.data(), outgoing.size());
    if (size > 0) {
        link.send(outgoing.data(), size, Delivery::RELIABLE);
    }
}

void
Handshake::fail(Outcome how, const std::string& why)
{
    outcome = how;
    reason = why;
    // A lost link is left for its owner to close.
    if (how == Outcome::REFUSED) {
        link.close();
    }
}
