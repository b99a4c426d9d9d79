// The link to the other machine over the network, carried by ENet over UDP.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "net/Link.h"
#include "net/NetAddress.h"

struct _ENetHost;
struct _ENetPeer;

// Talks with exactly one other machine. A host takes the first machine that
// connects and turns away any other; a joiner talks only with the host it called.
class EnetLink final : public Link {
public:
    // Received packets waiting to be read; more are dropped until some are read.
    static constexpr std::size_t INBOX_PACKETS = 64;

    ~EnetLink() override;

    // Listens on port (0: any free one) for one other machine; null, with a logged
    // line, when the port cannot be had.
    static std::unique_ptr<EnetLink> host(std::uint16_t port);
    // Calls the host at address: CONNECTING until it answers, CLOSED if it never
    // does or the address is not found (logged).
    static std::unique_ptr<EnetLink> join(const NetAddress& address);

    void service(double nowMs) override;
    bool send(const std::uint8_t* data, std::size_t size, Delivery delivery) override;
    bool receive(LinkPacket& packet) override;
    LinkState state() const override { return linkState; }
    void close() override;

    // The port this machine listens or sends on.
    std::uint16_t getLocalPort() const;
    // The other machine's address once connected, else empty.
    std::string getPeerAddress() const;

private:
    EnetLink() = default;
    void queue(const std::uint8_t* data, std::size_t size);

    _ENetHost* enetHost = nullptr;
    _ENetPeer* peer = nullptr;
    LinkState linkState = LinkState::CONNECTING;
    // close() has sent what was queued and asked the peer to hang up after it.
    bool hungUp = false;
    std::array<LinkPacket, INBOX_PACKETS> inbox{};
    std::size_t inboxFirst = 0;
    std::size_t inboxCount = 0;
};
