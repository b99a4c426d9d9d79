// The pretend network: every packet's fate is drawn from one seeded stream.
#include "net/SimNetwork.h"

#include <algorithm>

namespace {

// One more than RANDOM_MAX, so a draw of RANDOM_MAX itself still comes out below 1 and a share of
// 1.0 always hits.
constexpr double DRAW_RANGE = RANDOM_MAX + 1.0;
// A lost reliable packet is sent again after a round trip and this much more, at
// most this many times (the last try always arrives).
constexpr double RESEND_EXTRA_MS = 10.0;
constexpr int MAX_RESENDS = 8;
// Has to be negative: the clock starts at 0, so 0 is a real closing time.
constexpr double NOT_CLOSED = -1.0;

} // namespace

void
SimLink::service(double nowMs)
{
    network->advance(nowMs);
}

bool
SimLink::send(const std::uint8_t* data, std::size_t size, Delivery delivery)
{
    return network->send(side, data, size, delivery);
}

bool
SimLink::receive(LinkPacket& packet)
{
    return network->receive(side, packet);
}

LinkState
SimLink::state() const
{
    const double closedAt = network->closedAtMs[static_cast<std::size_t>(side)];
    // The closing time may lie ahead; until the clock reaches it this end still reports CONNECTED
    // and can take the packets due before it.
    return closedAt >= 0.0 && network->nowMs >= closedAt ? LinkState::CLOSED : LinkState::CONNECTED;
}

void
SimLink::close()
{
    network->close(side);
}

void
SimLink::inject(const std::uint8_t* data, std::size_t size)
{
    // Goes straight to post, so loss, the cut, closing and the size limit in send do not apply,
    // and no draw is used up that would shift the fates of later packets.
    network->post(side, network->nowMs, data, size);
}

SimNetwork::SimNetwork(std::uint32_t seed, const LinkConditions& linkConditions)
    : conditions(linkConditions), random(seed)
{
    // post refuses an entry at CAPACITY, so the vector never has to grow after this.
    inFlight.reserve(CAPACITY);
    for (int s = 0; s < SIDES; ++s) {
        ends[static_cast<std::size_t>(s)].network = this;
        ends[static_cast<std::size_t>(s)].side = s;
        closedAtMs[static_cast<std::size_t>(s)] = NOT_CLOSED;
    }
}

double
SimNetwork::draw()
{
    return random.next() / DRAW_RANGE;
}

void
SimNetwork::advance(double now)
{
    // Both ends service the one clock, so an older time from one of them must not turn it back:
    // 120 after 125 leaves 125.
    nowMs = std::max(nowMs, now);
}

void
SimNetwork::post(int to, double dueMs, const std::uint8_t* data, std::size_t size)
{
    // The count is the only trace of a drop here; send still returns true.
    if (inFlight.size() >= CAPACITY) {
        ++overflows;
        return;
    }
    InFlight& entry = inFlight.emplace_back();
    entry.dueMs = dueMs;
    entry.order = sent++;
    entry.to = to;
    // A packet longer than the buffer is cut to fit and flagged oversized.
    const std::size_t kept = std::min(size, entry.packet.bytes.size());
    std::copy(data, data + kept, entry.packet.bytes.begin());
    entry.packet.size = kept;
    entry.packet.oversized = size > kept;
}

bool
SimNetwork::send(int from, const std::uint8_t* data, std::size_t size, Delivery delivery)
{
    const std::size_t fromIndex = static_cast<std::size_t>(from);
    const int to = 1 - from;
    // A closing time that is set refuses the send even while it still lies ahead.
    if (closedAtMs[fromIndex] >= 0.0 || size > protocol::MAX_PACKET_BYTES) {
        return false;
    }
    // Returns before any draw, so packets sent during a cut leave the random stream where it was.
    if (cut) {
        return true;
    }
    // The order and number of draws from here on decide what a seed replays; one more or one fewer
    // changes the fate of the packets after it. Latency 50, jitter 20 and a draw of 0.5 give 60
    // ms.
    const double travelMs = conditions.latencyMs + draw() * conditions.jitterMs;
    if (delivery == Delivery::RELIABLE) {
        double dueMs = nowMs + travelMs;
        // With latency 50 each loss adds 110 ms, so a loss share of 1.0 ends after 8 resends, 880
        // ms late.
        for (int tries = 0; tries < MAX_RESENDS && draw() < conditions.loss; ++tries) {
            dueMs += 2.0 * conditions.latencyMs + RESEND_EXTRA_MS;
        }
        double& last = lastReliableDueMs[static_cast<std::size_t>(to)];
        // Keeps reliable packets in order: if an earlier one is due at 170, one that would arrive
        // at 120 waits until 170 too, and the tie goes by order sent.
        last = std::max(last, dueMs);
        post(to, last, data, size);
        return true;
    }
    if (draw() < conditions.loss) {
        return true;
    }
    const double heldMs = draw() < conditions.reordering ? conditions.reorderDelayMs : 0.0;
    post(to, nowMs + travelMs + heldMs, data, size);
    if (draw() < conditions.duplication) {
        // The copy draws its own jitter and is never held back, so it can arrive before the first
        // one.
        post(to, nowMs + conditions.latencyMs + draw() * conditions.jitterMs, data, size);
    }
    return true;
}

bool
SimNetwork::receive(int side, LinkPacket& packet)
{
    auto next = inFlight.end();
    for (auto it = inFlight.begin(); it != inFlight.end(); ++it) {
        if (it->to != side || it->dueMs > nowMs) {
            continue;
        }
        // Entries lie in no useful order, so the whole list is searched for the earliest due, ties
        // going to the one sent first.
        if (next == inFlight.end() || it->dueMs < next->dueMs
            || (it->dueMs == next->dueMs && it->order < next->order)) {
            next = it;
        }
    }
    if (next == inFlight.end()) {
        return false;
    }
    packet = next->packet;
    *next = inFlight.back();
    // The last entry has filled the gap, which saves shifting the rest but shuffles the list.
    inFlight.pop_back();
    return true;
}

void
SimNetwork::close(int side)
{
    const std::size_t here = static_cast<std::size_t>(side);
    const std::size_t there = static_cast<std::size_t>(1 - side);
    // A closing time already set is kept, so closing twice changes nothing.
    if (closedAtMs[here] < 0.0) {
        closedAtMs[here] = nowMs;
    }
    // Like the reliable packets before it, the news comes after them.
    if (closedAtMs[there] < 0.0) {
        closedAtMs[there] = std::max(nowMs + conditions.latencyMs, lastReliableDueMs[there]);
    }
}
