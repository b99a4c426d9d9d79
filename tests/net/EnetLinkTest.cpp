// The ENet link over this machine's loopback: a host and a joiner connect, packets
// go both ways, a third machine is turned away, and a hang-up reaches the other end.
#include "net/EnetLink.h"

#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace {

// Real sockets take real time: each wait polls until what it waits for happens, and
// gives up only after this long.
constexpr auto GIVE_UP_AFTER = std::chrono::seconds(20);
constexpr auto POLL_EVERY = std::chrono::milliseconds(2);

bool
waitFor(const std::function<bool()>& done, std::initializer_list<EnetLink*> links)
{
    const auto end = std::chrono::steady_clock::now() + GIVE_UP_AFTER;
    while (std::chrono::steady_clock::now() < end) {
        for (EnetLink* link : links) {
            link->service(0.0);
        }
        if (done()) {
            return true;
        }
        std::this_thread::sleep_for(POLL_EVERY);
    }
    return false;
}

TEST(EnetLink, HostAndJoinerTalkBothWaysAndAThirdMachineIsTurnedAway)
{
    const testsupport::ScratchDir dir;
    std::unique_ptr<EnetLink> host = EnetLink::host(0);
    ASSERT_NE(host, nullptr);
    const std::uint16_t port = host->getLocalPort();
    ASSERT_NE(port, 0);
    std::unique_ptr<EnetLink> join = EnetLink::join({"127.0.0.1", port});
    ASSERT_NE(join, nullptr);
    EXPECT_EQ(join->state(), LinkState::CONNECTING);
    ASSERT_TRUE(waitFor([&] { return host->state() == LinkState::CONNECTED && join->state() == LinkState::CONNECTED; },
                        {host.get(), join.get()}));
    EXPECT_NE(host->getPeerAddress().find("127.0.0.1:"), std::string::npos);

    const std::uint8_t reliable[] = {1, 2, 3};
    const std::uint8_t unreliable[] = {4};
    ASSERT_TRUE(join->send(reliable, sizeof reliable, Delivery::RELIABLE));
    ASSERT_TRUE(host->send(unreliable, sizeof unreliable, Delivery::UNRELIABLE));
    LinkPacket atHost;
    LinkPacket atJoiner;
    ASSERT_TRUE(waitFor([&] { return host->receive(atHost); }, {host.get(), join.get()}));
    EXPECT_EQ(atHost.size, sizeof reliable);
    EXPECT_EQ(atHost.bytes[2], 3);
    // Loopback loses nothing, so the unreliable one comes too.
    ASSERT_TRUE(waitFor([&] { return join->receive(atJoiner); }, {host.get(), join.get()}));
    EXPECT_EQ(atJoiner.bytes[0], 4);

    std::unique_ptr<EnetLink> stranger = EnetLink::join({"127.0.0.1", port});
    ASSERT_NE(stranger, nullptr);
    ASSERT_TRUE(waitFor([&] { return stranger->state() == LinkState::CLOSED; },
                        {host.get(), join.get(), stranger.get()}));
    EXPECT_FALSE(host->receive(atHost));
    EXPECT_EQ(host->state(), LinkState::CONNECTED);
    ASSERT_EQ(dir.logMessages().size(), 1u);
    EXPECT_NE(dir.logMessages()[0].find("Turned away a second machine"), std::string::npos);

    // What was sent reliably before hanging up still arrives.
    join->send(reliable, sizeof reliable, Delivery::RELIABLE);
    join->close();
    EXPECT_EQ(join->state(), LinkState::CLOSED);
    EXPECT_FALSE(join->send(reliable, sizeof reliable, Delivery::RELIABLE));
    ASSERT_TRUE(waitFor([&] { return host->state() == LinkState::CLOSED; }, {host.get(), join.get()}));
    EXPECT_TRUE(host->receive(atHost));
}

TEST(EnetLink, WhatWasSentBeforeHangingUpArrivesEvenWhenTheLinkIsGoneAtOnce)
{
    const testsupport::ScratchDir dir;
    std::unique_ptr<EnetLink> host = EnetLink::host(0);
    ASSERT_NE(host, nullptr);
    std::unique_ptr<EnetLink> join = EnetLink::join({"127.0.0.1", host->getLocalPort()});
    ASSERT_NE(join, nullptr);
    ASSERT_TRUE(waitFor([&] { return host->state() == LinkState::CONNECTED && join->state() == LinkState::CONNECTED; },
                        {host.get(), join.get()}));
    // A player's goodbye: said, hung up, and the link destroyed in the same turn.
    const std::uint8_t goodbye[] = {9, 9};
    ASSERT_TRUE(join->send(goodbye, sizeof goodbye, Delivery::RELIABLE));
    join->close();
    join.reset();
    LinkPacket atHost;
    ASSERT_TRUE(waitFor([&] { return host->receive(atHost); }, {host.get()}));
    EXPECT_EQ(atHost.size, sizeof goodbye);
    EXPECT_EQ(atHost.bytes[0], 9);
}

TEST(EnetLink, APortInUseOrAnUnknownHostIsLoggedNotFatal)
{
    const testsupport::ScratchDir dir;
    std::unique_ptr<EnetLink> first = EnetLink::host(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(EnetLink::host(first->getLocalPort()), nullptr);

    std::unique_ptr<EnetLink> lost = EnetLink::join({"no-such-host.invalid", NetAddress::DEFAULT_PORT});
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(lost->state(), LinkState::CLOSED);
    EXPECT_EQ(dir.logMessages().size(), 2u);
}

} // namespace
