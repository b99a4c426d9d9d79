// The pretend network the session tests run over: it must do to packets what a
// real one does, by its seed.
#include "net/SimNetwork.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Sends numbered packets into one end of a SimNetwork and compares them with what comes out of the
// other. The network has no clock of its own: time moves when service is called on an end, and a
// packet's delay counts from the time its sender was last given. deliver does this for a long run
// of packets and returns the numbers in order of arrival, from which loss, doubling and overtaking
// are counted; the remaining tests set the clock by hand.
constexpr int PACKETS = 2000;
constexpr double STEP_MS = 1.0;

// Sends packet i as byte i % 256 with a second byte i / 256, one a millisecond,
// then runs on until all are in; gives the numbers received in order.
std::vector<int>
deliver(SimNetwork& network, Delivery delivery, double runOnMs = 2000.0)
{
    std::vector<int> received;
    LinkPacket packet;
    double now = 0.0;
    // Goes on until everything is sent and the extra time has passed: with the default, 2000 turns
    // that send and 2000 that just collect late packets.
    for (int i = 0; i < PACKETS || now < PACKETS * STEP_MS + runOnMs; ++i) {
        now += STEP_MS;
        network.end(0).service(now);
        network.end(1).service(now);
        if (i < PACKETS) {
            const std::uint8_t bytes[] = {static_cast<std::uint8_t>(i % 256), static_cast<std::uint8_t>(i / 256)};
            network.end(0).send(bytes, sizeof bytes, delivery);
        }
        // Jitter can bring several packets in within the same millisecond, so the inbox is emptied
        // on every turn.
        while (network.end(1).receive(packet)) {
            received.push_back(packet.bytes[0] + 256 * packet.bytes[1]);
        }
    }
    return received;
}

TEST(SimNetwork, PacketsArriveAfterTheLatencyAndNotBefore)
{
    SimNetwork network(1, {40.0, 0.0, 0.0, 0.0, 0.0, 0.0});
    const std::uint8_t byte = 9;
    // Gives the sender its time: sent at 100 with a delay of 40, the packet is due at 140 and must
    // not show at 139.
    network.end(0).service(100.0);
    ASSERT_TRUE(network.end(0).send(&byte, 1, Delivery::UNRELIABLE));
    LinkPacket packet;
    network.end(1).service(139.0);
    EXPECT_FALSE(network.end(1).receive(packet));
    network.end(1).service(140.0);
    ASSERT_TRUE(network.end(1).receive(packet));
    EXPECT_EQ(packet.size, 1u);
    EXPECT_EQ(packet.bytes[0], byte);
    // Nothing comes back to the sender.
    EXPECT_FALSE(network.end(0).receive(packet));
}

TEST(SimNetwork, UnreliablePacketsAreLostDoubledAndOvertakenInTheirShares)
{
    SimNetwork network(2, {20.0, 10.0, 0.10, 0.05, 0.10, 30.0});
    const std::vector<int> received = deliver(network, Delivery::UNRELIABLE);
    std::vector<int> seen(PACKETS, 0);
    int overtaken = 0;
    for (std::size_t i = 0; i < received.size(); ++i) {
        ++seen[static_cast<std::size_t>(received[i])];
        // Counts an arrival with a lower number than the one before it; a double that directly
        // follows its twin is equal and does not count.
        overtaken += i > 0 && received[i] < received[i - 1] ? 1 : 0;
    }
    int lost = 0;
    int doubled = 0;
    for (int count : seen) {
        lost += count == 0 ? 1 : 0;
        doubled += count == 2 ? 1 : 0;
    }
    // Around 200 lost and 100 doubled out of 2000, with a leeway of 50 either way.
    EXPECT_NEAR(lost, PACKETS / 10, PACKETS / 40);
    EXPECT_NEAR(doubled, PACKETS / 20, PACKETS / 40);
    EXPECT_GT(overtaken, PACKETS / 20);

    // Needs a fresh network: the first has already used up part of its random sequence, so the
    // same seed must start over to repeat every arrival.
    SimNetwork again(2, {20.0, 10.0, 0.10, 0.05, 0.10, 30.0});
    EXPECT_EQ(deliver(again, Delivery::UNRELIABLE), received);
}

TEST(SimNetwork, ReliablePacketsAllArriveOnceInOrderDespiteLoss)
{
    SimNetwork network(3, {20.0, 10.0, 0.20, 0.10, 0.20, 30.0});
    const std::vector<int> received = deliver(network, Delivery::RELIABLE);
    // The exact count rules out losses and doubles, and stops the test before the loop could read
    // past the end.
    ASSERT_EQ(received.size(), static_cast<std::size_t>(PACKETS));
    for (int i = 0; i < PACKETS; ++i) {
        EXPECT_EQ(received[static_cast<std::size_t>(i)], i);
    }
}

TEST(SimNetwork, ACutLosesEverythingAndAHangUpReachesTheOtherEnd)
{
    SimNetwork network(4, {10.0, 0.0, 0.0, 0.0, 0.0, 0.0});
    network.setCut(true);
    EXPECT_TRUE(deliver(network, Delivery::RELIABLE).empty());
    EXPECT_EQ(network.end(1).state(), LinkState::CONNECTED);

    network.setCut(false);
    network.end(0).close();
    EXPECT_EQ(network.end(0).state(), LinkState::CLOSED);
    // The hang-up has to travel as packets do, so the far end still counts as connected until it
    // is next serviced.
    EXPECT_EQ(network.end(1).state(), LinkState::CONNECTED);
    // deliver left the clock at 4000 ms, so 5000 moves it forward and past the delay.
    network.end(1).service(PACKETS * STEP_MS + 3000.0);
    EXPECT_EQ(network.end(1).state(), LinkState::CLOSED);
    const std::uint8_t byte = 1;
    EXPECT_FALSE(network.end(0).send(&byte, 1, Delivery::RELIABLE));
}

TEST(SimNetwork, OversizedPacketsAreMarkedAndAFullNetworkDrops)
{
    SimNetwork network(5, {1000.0, 0.0, 0.0, 0.0, 0.0, 0.0});
    std::vector<std::uint8_t> big(protocol::MAX_PACKET_BYTES + 10, 3);
    network.end(1).inject(big.data(), big.size());
    LinkPacket packet;
    // An injected packet skips the delay and can be received without a call to service.
    ASSERT_TRUE(network.end(1).receive(packet));
    EXPECT_TRUE(packet.oversized);
    EXPECT_EQ(packet.size, protocol::MAX_PACKET_BYTES);

    const std::uint8_t byte = 2;
    // With a delay of one second and no call to service nothing leaves the network, so it fills up
    // and exactly the last five packets overflow.
    for (std::size_t i = 0; i < SimNetwork::CAPACITY + 5; ++i) {
        network.end(0).send(&byte, 1, Delivery::UNRELIABLE);
    }
    EXPECT_EQ(network.getOverflows(), 5);
}

} // namespace
