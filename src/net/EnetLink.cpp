// ENet under the link: one host object, one peer, two channels.
#include "net/EnetLink.h"

#include <algorithm>

#include <enet/enet.h>

#include "base/ErrorLog.h"

namespace {

// Carries packets between two machines: host() or join() opens the ENet host, service() turns its
// events into link state and waiting packets, and receive() hands those out in order of arrival.
// Sending and queuing work only while the state is CONNECTED, and nothing arrives unless service()
// is called regularly. Reliable and unreliable packets use separate channels, because ENet orders
// packets per channel and a reliable one being resent would otherwise hold up the unreliable ones
// behind it.
enum Channel : enet_uint8 { RELIABLE_CHANNEL, UNRELIABLE_CHANNEL, CHANNEL_COUNT };
// A host has room for a second caller only to turn it away at once.
constexpr std::size_t HOST_PEERS = 2;
constexpr std::size_t JOIN_PEERS = 1;
// ENet gives up on a silent peer later than the session does (which says "Connection
// lost" after ten seconds), so the session's word comes first.
constexpr enet_uint32 PEER_TIMEOUT_MIN_MS = 12000;
constexpr enet_uint32 PEER_TIMEOUT_MAX_MS = 20000;
constexpr std::size_t ADDRESS_TEXT = 64;

// ENet is started with the first link and stopped with the last.
int enetUsers = 0;

// Each true must be matched by one stopEnet(); a failed start leaves the count as it was.
bool
startEnet()
{
    if (enetUsers == 0 && enet_initialize() != 0) {
        logError("ERROR: The network library could not be started.");
        return false;
    }
    ++enetUsers;
    return true;
}

void
stopEnet()
{
    if (--enetUsers == 0) {
        enet_deinitialize();
    }
}

std::string
addressText(const ENetAddress& address)
{
    char text[ADDRESS_TEXT] = {};
    if (enet_address_get_host_ip(&address, text, sizeof text) != 0) {
        return "an unknown address";
    }
    return std::string(text) + ":" + std::to_string(address.port);
}

} // namespace

EnetLink::~EnetLink()
{
    // Without an ENet host, host() or join() has already given back its use of ENet, so stopping
    // here again would count it twice.
    if (enetHost == nullptr) {
        return;
    }
    // After close() the last words are already on their way: an immediate hang-up now
    // would overtake them, and the other machine would drop them unread.
    if (peer != nullptr && !hungUp) {
        enet_peer_disconnect_now(peer, 0);
    }
    // The host goes before stopEnet(), which may shut down the library it depends on.
    enet_host_destroy(enetHost);
    stopEnet();
}

// The link starts as CONNECTING with no peer; service() fills that in when the first caller
// connects.
std::unique_ptr<EnetLink>
EnetLink::host(std::uint16_t port)
{
    if (!startEnet()) {
        return nullptr;
    }
    std::unique_ptr<EnetLink> link(new EnetLink());
    ENetAddress address{};
    address.host = ENET_HOST_ANY;
    address.port = port;
    link->enetHost = enet_host_create(&address, HOST_PEERS, CHANNEL_COUNT, 0, 0);
    if (link->enetHost == nullptr) {
        logError("ERROR: Could not listen on UDP port " + std::to_string(port) + ".");
        stopEnet();
        return nullptr;
    }
    return link;
}

// Failure takes two forms: null when ENet or the socket cannot be had, and a link that is already
// CLOSED when the address is not found or the call cannot begin.
std::unique_ptr<EnetLink>
EnetLink::join(const NetAddress& target)
{
    if (!startEnet()) {
        return nullptr;
    }
    std::unique_ptr<EnetLink> link(new EnetLink());
    link->enetHost = enet_host_create(nullptr, JOIN_PEERS, CHANNEL_COUNT, 0, 0);
    if (link->enetHost == nullptr) {
        logError("ERROR: Could not open a UDP socket to call " + target.toString() + ".");
        stopEnet();
        return nullptr;
    }
    ENetAddress address{};
    address.port = target.port;
    if (enet_address_set_host(&address, target.host.c_str()) != 0) {
        logError("ERROR: The address " + target.host + " was not found.");
        link->linkState = LinkState::CLOSED;
        return link;
    }
    link->peer = enet_host_connect(link->enetHost, &address, CHANNEL_COUNT, 0);
    if (link->peer == nullptr) {
        link->linkState = LinkState::CLOSED;
        return link;
    }
    enet_peer_timeout(link->peer, 0, PEER_TIMEOUT_MIN_MS, PEER_TIMEOUT_MAX_MS);
    return link;
}

void
EnetLink::service(double)
{
    ENetEvent event;
    while (enet_host_service(enetHost, &event, 0) > 0) {
        switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT:
            // Only a host gets here without a peer, as join() sets its own. Once the link is
            // CLOSED no new caller is taken, even though peer is null again.
            if (peer == nullptr && linkState == LinkState::CONNECTING) {
                peer = event.peer;
                enet_peer_timeout(peer, 0, PEER_TIMEOUT_MIN_MS, PEER_TIMEOUT_MAX_MS);
            }
            if (event.peer == peer && linkState == LinkState::CONNECTING) {
                linkState = LinkState::CONNECTED;
            } else if (event.peer != peer) {
                logError("ERROR: Turned away a second machine calling from " + addressText(event.peer->address) + ".");
                enet_peer_disconnect_now(event.peer, 0);
            }
            break;
        case ENET_EVENT_TYPE_RECEIVE:
            if (event.peer == peer && linkState == LinkState::CONNECTED) {
                queue(event.packet->data, event.packet->dataLength);
            }
            // ENet hands over ownership with the event, so the packet is destroyed whether or not
            // it was queued.
            enet_packet_destroy(event.packet);
            break;
        case ENET_EVENT_TYPE_DISCONNECT:
            // This also ends a call that was never answered. ENet may reuse the peer's place
            // afterwards, so the pointer must not be kept.
            if (event.peer == peer) {
                peer = nullptr;
                linkState = LinkState::CLOSED;
            }
            break;
        case ENET_EVENT_TYPE_NONE:
            break;
        }
    }
    enet_host_flush(enetHost);
}

void
EnetLink::queue(const std::uint8_t* data, std::size_t size)
{
    if (inboxCount == INBOX_PACKETS) {
        // A full inbox drops the new packet and keeps those already waiting.
        return;
    }
    // The inbox is a ring: with the first packet at 62 and 5 waiting, the next goes to (62 + 5) %
    // 64 = 3.
    LinkPacket& packet = inbox[(inboxFirst + inboxCount) % INBOX_PACKETS];
    const std::size_t kept = std::min(size, packet.bytes.size());
    std::copy(data, data + kept, packet.bytes.begin());
    packet.size = kept;
    packet.oversized = size > kept;
    ++inboxCount;
}

bool
EnetLink::send(const std::uint8_t* data, std::size_t size, Delivery delivery)
{
    if (peer == nullptr || linkState != LinkState::CONNECTED || size > protocol::MAX_PACKET_BYTES) {
        return false;
    }
    const bool reliable = delivery == Delivery::RELIABLE;
    // ENet copies the data here, so the caller may reuse its buffer at once.
    ENetPacket* packet = enet_packet_create(data, size, reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    if (packet == nullptr) {
        return false;
    }
    if (enet_peer_send(peer, reliable ? RELIABLE_CHANNEL : UNRELIABLE_CHANNEL, packet) != 0) {
        // ENet owns the packet only after a successful send; on failure it is still ours to
        // destroy.
        enet_packet_destroy(packet);
        return false;
    }
    return true;
}

bool
EnetLink::receive(LinkPacket& packet)
{
    if (inboxCount == 0) {
        return false;
    }
    packet = inbox[inboxFirst];
    inboxFirst = (inboxFirst + 1) % INBOX_PACKETS;
    --inboxCount;
    return true;
}

// The state turns CLOSED at once, so nothing more is sent or queued, but packets already in the
// inbox can still be read.
void
EnetLink::close()
{
    if (peer != nullptr) {
        // What was sent reliably still goes out first.
        enet_peer_disconnect_later(peer, 0);
        enet_host_flush(enetHost);
        hungUp = true;
    }
    linkState = LinkState::CLOSED;
}

// Asks the socket, because the system picks the port when host() is given 0 and also for a joiner.
// Returns 0 if it cannot be read.
std::uint16_t
EnetLink::getLocalPort() const
{
    ENetAddress address{};
    if (enet_socket_get_address(enetHost->socket, &address) != 0) {
        return 0;
    }
    return address.port;
}

std::string
EnetLink::getPeerAddress() const
{
    // A joiner has a peer while it is still calling, so the state is checked as well.
    return peer != nullptr && linkState == LinkState::CONNECTED ? addressText(peer->address) : "";
}
