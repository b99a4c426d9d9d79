// The connection to the other machine as the rest of the game sees it: packets in,
// packets out, and whether the other machine is there.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "net/Message.h"

enum class Delivery {
    // Arrives once, in the order sent, however many tries it takes.
    RELIABLE,
    // May be lost, doubled or overtaken; the next one makes up for it.
    UNRELIABLE,
};

enum class LinkState { CONNECTING, CONNECTED, CLOSED };

// One received packet. A packet longer than the buffer arrives marked oversized,
// with only its first bytes kept.
struct LinkPacket {
    std::array<std::uint8_t, protocol::MAX_PACKET_BYTES> bytes{};
    std::size_t size = 0;
    bool oversized = false;
};

// Only packets from the one connected peer ever come out of receive.
class Link {
public:
    Link() = default;
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;
    virtual ~Link() = default;

    // Moves packets both ways; nowMs is the caller's clock (a simulated link's time).
    virtual void service(double nowMs) = 0;
    // False when the packet is not sent (no peer, or too long).
    virtual bool send(const std::uint8_t* data, std::size_t size, Delivery delivery) = 0;
    // The next packet from the peer, if one has come.
    virtual bool receive(LinkPacket& packet) = 0;
    virtual LinkState state() const = 0;
    // Hangs up once what was sent reliably has gone out.
    virtual void close() = 0;
};
