// Fuzzes the network packet reader, the rollback session and the lobby behind it.
// Each input is a run of packets, each a length byte and that many bytes: every
// packet is read on its own (an accepted one must write back to the very same bytes),
// then all of them are handed to a session as if the other machine had sent them,
// between ticks, and again to a lobby that has met the other machine (hosting when
// the input's first byte is even, else joining).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "FuzzPlatform.h"
#include "net/Lobby.h"
#include "net/Protocol.h"
#include "net/RollbackSession.h"
#include "net/SimNetwork.h"

namespace {

constexpr double TICK_MS = 1000.0 / 60.0;

// A game whose whole state is a running sum of its inputs.
class SumGame final : public RollbackTarget {
public:
    void reserveSlots(int count) override { slots.assign(static_cast<std::size_t>(count), 0); }
    void save(int slot) override { slots.at(static_cast<std::size_t>(slot)) = sum; }
    void restore(int slot) override { sum = slots.at(static_cast<std::size_t>(slot)); }
    void step(const FightInput& input) override
    {
        sum = sum * 31 + (input.seats[0].thrust ? 1 : 0) + (input.seats[1].primary ? 2 : 0) + (input.pause ? 4 : 0);
    }
    std::uint64_t digest() const override { return sum; }
    void setReplaying(bool) override {}

private:
    std::uint64_t sum = 0;
    std::vector<std::uint64_t> slots;
};

void
checkRoundTrip(const std::uint8_t* data, std::size_t size)
{
    protocol::Message message;
    if (protocol::read(data, size, message) != protocol::ReadError::NONE) {
        return;
    }
    std::uint8_t written[protocol::MAX_PACKET_BYTES];
    const std::size_t writtenSize = protocol::write(message, written, sizeof written);
    if (writtenSize != size) {
        std::fprintf(stderr, "an accepted packet of %zu bytes wrote back as %zu\n", size, writtenSize);
        std::abort();
    }
    for (std::size_t i = 0; i < size; ++i) {
        if (written[i] != data[i]) {
            std::fprintf(stderr, "an accepted packet wrote back differently at byte %zu\n", i);
            std::abort();
        }
    }
}

void
inject(SimLink& link, const protocol::Message& message)
{
    std::uint8_t bytes[protocol::MAX_PACKET_BYTES];
    link.inject(bytes, protocol::write(message, bytes, sizeof bytes));
}

// The packets after the lobby's greeting and the comparing of the windows.
void
feedLobby(const std::uint8_t* data, std::size_t size)
{
    const protocol::Hello hello{protocol::VERSION, "fuzz", 1};
    constexpr int AREA_W = 800;
    constexpr int AREA_H = 600;
    const bool hosting = size == 0 || data[0] % 2 == 0;
    SimNetwork network(2, {});
    Lobby lobby(hello, AREA_W, AREA_H, {0, 1});
    lobby.beginOn(network.end(1), hosting);
    protocol::Message greeting;
    greeting.type = hosting ? protocol::MessageType::HELLO : protocol::MessageType::HELLO_REPLY;
    greeting.hello = hello;
    greeting.accepted = true;
    inject(network.end(1), greeting);
    protocol::Message area;
    area.type = protocol::MessageType::PLAY_AREA;
    area.areaWidth = AREA_W;
    area.areaHeight = AREA_H;
    inject(network.end(1), area);
    double nowMs = 0.0;
    for (int i = 0; i < 3; ++i) {
        nowMs += TICK_MS;
        lobby.update(nowMs);
    }
    std::size_t at = 0;
    while (at < size && lobby.isOnline()) {
        const std::size_t length = data[at++];
        const std::size_t taken = length < size - at ? length : size - at;
        network.end(1).inject(data + at, taken);
        at += taken;
        nowMs += TICK_MS;
        lobby.update(nowMs);
        // What a player might do meanwhile, so that every phase meets every packet.
        lobby.pointShip(static_cast<int>(at % 12));
        lobby.setReady(at % 3 == 0);
        lobby.pointSector(static_cast<int>(at % 6));
        if (at % 5 == 0) {
            lobby.chooseSector(static_cast<int>(at % 6));
        }
    }
}

} // namespace

extern "C" int
LLVMFuzzerInitialize(int*, char***)
{
    fuzzplatform::quietErrorLog();
    return 0;
}

extern "C" int
LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    checkRoundTrip(data, size);

    SimNetwork network(1, {});
    SumGame game;
    RollbackSession session(network.end(1), game, {});
    double nowMs = 0.0;
    std::size_t at = 0;
    while (at < size && session.getState() != SessionState::ENDED) {
        const std::size_t length = data[at++];
        const std::size_t taken = length < size - at ? length : size - at;
        checkRoundTrip(data + at, taken);
        network.end(1).inject(data + at, taken);
        at += taken;
        nowMs += TICK_MS;
        session.tick(nowMs, PilotControls{}, false, false);
    }
    feedLobby(data, size);
    return 0;
}
