// The first exchange between two machines: each says which protocol, game version
// and rule data it has, and they play only when all three agree.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "net/Link.h"
#include "net/Message.h"

class Handshake final {
public:
    enum class Role { HOST, JOIN };
    enum class Outcome {
        PENDING,
        AGREED,
        // The machines differ, or the other is not this game; see getReason().
        REFUSED,
        LOST,
    };
    // The other machine must answer this soon once the link is up.
    static constexpr double ANSWER_WITHIN_MS = 10000.0;

    Handshake(Link& link, Role role, const protocol::Hello& mine);
    Handshake(const Handshake&) = delete;
    Handshake& operator=(const Handshake&) = delete;

    // Sends and reads what is due; a refusal hangs up on both sides.
    void update(double nowMs);

    Outcome getOutcome() const { return outcome; }
    // What the player is told when refused or lost.
    const std::string& getReason() const { return reason; }

private:
    void handle(const protocol::Message& message);
    void conclude(const std::string& refusal);
    void send(const protocol::Message& message);
    void fail(Outcome how, const std::string& why);

    Link& link;
    Role role;
    protocol::Hello mine;
    Outcome outcome = Outcome::PENDING;
    std::string reason;
    bool helloSent = false;
    bool connectedSeen = false;
    double connectedAtMs = 0.0;
    LinkPacket incoming;
    protocol::Message scratch;
    std::array<std::uint8_t, protocol::MAX_PACKET_BYTES> outgoing{};
};
