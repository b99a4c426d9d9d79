// Two machines' links joined by a pretend network that delays, drops, doubles and
// reorders packets by a fixed seed, for tests and measurements in one process.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "base/Random.h"
#include "net/Link.h"

struct LinkConditions {
    // One way, before jitter.
    double latencyMs = 0.0;
    // Each packet is late by up to this much more, drawn evenly.
    double jitterMs = 0.0;
    // Shares of unreliable packets, 0 to 1. A lost reliable packet is sent again
    // after a round trip instead.
    double loss = 0.0;
    double duplication = 0.0;
    // Held back by reorderDelayMs, so later packets overtake it.
    double reordering = 0.0;
    double reorderDelayMs = 0.0;
};

class SimNetwork;

// One machine's end of the pretend network.
class SimLink final : public Link {
public:
    void service(double nowMs) override;
    bool send(const std::uint8_t* data, std::size_t size, Delivery delivery) override;
    bool receive(LinkPacket& packet) override;
    LinkState state() const override;
    void close() override;

    // Hands this end a packet as if the peer had sent it, at once.
    void inject(const std::uint8_t* data, std::size_t size);

private:
    friend class SimNetwork;
    SimNetwork* network = nullptr;
    int side = 0;
};

class SimNetwork final {
public:
    // The most packets under way at once; more are dropped, as a full router would.
    static constexpr std::size_t CAPACITY = 4096;
    static constexpr int SIDES = 2;

    SimNetwork(std::uint32_t seed, const LinkConditions& conditions);
    SimNetwork(const SimNetwork&) = delete;
    SimNetwork& operator=(const SimNetwork&) = delete;

    SimLink& end(int side) { return ends[static_cast<std::size_t>(side)]; }
    void setConditions(const LinkConditions& value) { conditions = value; }
    // While cut, every packet either way is lost and neither end notices.
    void setCut(bool value) { cut = value; }

    // Packets dropped because the network was full.
    int getOverflows() const { return overflows; }

private:
    friend class SimLink;
    struct InFlight {
        double dueMs = 0.0;
        // Ties go by the order sent.
        std::uint64_t order = 0;
        int to = 0;
        LinkPacket packet;
    };

    void advance(double nowMs);
    bool send(int from, const std::uint8_t* data, std::size_t size, Delivery delivery);
    void post(int to, double dueMs, const std::uint8_t* data, std::size_t size);
    bool receive(int side, LinkPacket& packet);
    void close(int side);
    double draw();

    LinkConditions conditions;
    Random random;
    std::array<SimLink, SIDES> ends;
    std::vector<InFlight> inFlight;
    std::array<double, SIDES> lastReliableDueMs{};
    // When each end learns that the other hung up; negative while it has not.
    std::array<double, SIDES> closedAtMs{};
    double nowMs = 0.0;
    std::uint64_t sent = 0;
    bool cut = false;
    int overflows = 0;
};
