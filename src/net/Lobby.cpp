// The lobby: the meeting, the choosing on both machines, and the start.
#include "net/Lobby.h"

#include <utility>

#include "base/ErrorLog.h"
#include "content/SectorTable.h"
#include "content/ShipTable.h"
#include "net/PortOpener.h"
#include "net/Protocol.h"
#include "net/RollbackSession.h"

namespace {

// Takes an online duel from the first contact to the start of the fight. begin() or beginOn()
// takes a link and starts the handshake; update() then compares the window sizes and reads the
// other machine's messages into its seat, the sector and the phase. The player's own choices are
// sent as they are made, and resendState() repeats them at intervals. The phase decides which
// calls and messages count, and a lobby that ends by itself returns to IDLE with a reason for
// takeEnding().
std::string
sizeText(int width, int height)
{
    return std::to_string(width) + "x" + std::to_string(height);
}

} // namespace

Lobby::Lobby(const protocol::Hello& own, int width, int height, const std::array<int, players::COUNT>& ships)
    : mine(own), areaWidth(width), areaHeight(height), firstShips(ships),
      inputDelay(SessionOptions::DEFAULT_INPUT_DELAY)
{
    for (int slot = 0; slot < players::COUNT; ++slot) {
        seats[static_cast<std::size_t>(slot)].ship = firstShips[static_cast<std::size_t>(slot)];
    }
}

// A borrowed link must still exist at this point, since leave() may send on it and closes it.
Lobby::~Lobby()
{
    leave();
}

// The old link is left before ownedLink is replaced, because link may still point into it. A null
// link leaves the lobby IDLE.
void
Lobby::begin(std::unique_ptr<Link> owned, bool asHost, std::unique_ptr<PortOpener> portOpener)
{
    leave();
    ownedLink = std::move(owned);
    opener = std::move(portOpener);
    link = ownedLink.get();
    startMeeting(asHost);
}

// The caller keeps ownership, and the link must outlive its use here.
void
Lobby::beginOn(Link& borrowed, bool asHost)
{
    leave();
    link = &borrowed;
    startMeeting(asHost);
}

void
Lobby::startMeeting(bool asHost)
{
    hosting = asHost;
    ending.clear();
    // This player's wish to leave the seat to the computer outlasts the link; the
    // other seat and every readiness start afresh.
    for (int slot = 0; slot < players::COUNT; ++slot) {
        seats[static_cast<std::size_t>(slot)] = LobbySeat{firstShips[static_cast<std::size_t>(slot)], false, false};
    }
    // Restored from the kept wish, as the loop above has just cleared it.
    seats[static_cast<std::size_t>(getLocalSeat())].computer = computerWanted;
    start = protocol::StartFight();
    areaSent = false;
    clockStarted = false;
    brokenPackets = 0;
    if (link == nullptr) {
        phase = LobbyPhase::IDLE;
        return;
    }
    handshake = std::make_unique<Handshake>(*link, hosting ? Handshake::Role::HOST : Handshake::Role::JOIN, mine);
    phase = LobbyPhase::MEETING;
}

void
Lobby::update(double nowMs)
{
    if (phase == LobbyPhase::IDLE || phase == LobbyPhase::STARTED) {
        return;
    }
    now = nowMs;
    // The clock starts with the first update because begin() is not given a time.
    if (!clockStarted) {
        clockStarted = true;
        lastHeardMs = nowMs;
        lastSentMs = nowMs;
    }
    if (phase == LobbyPhase::MEETING) {
        meet();
        return;
    }
    link->service(nowMs);
    readMessages();
    // Reading may have ended the lobby and set link to null, so this comes before the link is
    // touched again.
    if (phase == LobbyPhase::IDLE || phase == LobbyPhase::STARTED) {
        return;
    }
    // Checked after reading, so a goodbye that came just before the hang-up gives its own reason.
    if (link->state() == LinkState::CLOSED || nowMs - lastHeardMs >= LOST_AFTER_MS) {
        logError(std::string("ERROR: Online: ") + RollbackSession::describe(SessionEnd::CONNECTION_LOST)
                 + " while choosing.");
        end(RollbackSession::describe(SessionEnd::CONNECTION_LOST));
        return;
    }
    if (nowMs - lastSentMs >= RESEND_EVERY_MS) {
        resendState();
    }
}

void
Lobby::meet()
{
    handshake->update(now);
    switch (handshake->getOutcome()) {
    case Handshake::Outcome::PENDING:
        return;
    case Handshake::Outcome::REFUSED:
    case Handshake::Outcome::LOST:
        end(handshake->getReason());
        return;
    case Handshake::Outcome::AGREED:
        break;
    }
    // Sent once, on the first update after agreement. The silence is counted from here, as a host
    // may have waited long for its caller.
    if (!areaSent) {
        areaSent = true;
        lastHeardMs = now;
        outbox.areaWidth = static_cast<std::uint16_t>(areaWidth);
        outbox.areaHeight = static_cast<std::uint16_t>(areaHeight);
        send(protocol::MessageType::PLAY_AREA);
    }
    // The finished handshake no longer services the link, so it is done here while the other
    // window size is awaited.
    link->service(now);
    readMessages();
    // The phase is tested first: if reading ended the lobby, link is null.
    if (phase == LobbyPhase::MEETING && (link->state() == LinkState::CLOSED || now - lastHeardMs >= LOST_AFTER_MS)) {
        end(RollbackSession::describe(SessionEnd::CONNECTION_LOST));
    }
}

void
Lobby::readMessages()
{
    // The phase is tested before each packet, since handling one can end the lobby or start the
    // fight.
    while (phase != LobbyPhase::IDLE && phase != LobbyPhase::STARTED && link->receive(incoming)) {
        // Even an unreadable packet shows that the other machine is there.
        lastHeardMs = now;
        const protocol::ReadError error = incoming.oversized
                                              ? protocol::ReadError::OVERSIZED
                                              : protocol::read(incoming.bytes.data(), incoming.size, scratch);
        if (error == protocol::ReadError::NONE) {
            handle(scratch);
            continue;
        }
        // Counted over the whole meeting; good packets in between do not reset it.
        if (++brokenPackets >= RollbackSession::BROKEN_PACKET_LIMIT) {
            logError("ERROR: Hung up on the other machine after " + std::to_string(brokenPackets)
                     + " broken packets, the last " + protocol::describe(error) + ".");
            end(RollbackSession::describe(SessionEnd::BROKEN_PACKETS));
        }
    }
}

void
Lobby::handle(const protocol::Message& message)
{
    // Until the window sizes are compared, all other messages are dropped; resending makes up for
    // them.
    if (phase == LobbyPhase::MEETING) {
        if (message.type == protocol::MessageType::PLAY_AREA) {
            takeArea(message);
        }
        return;
    }
    LobbySeat& remote = seats[static_cast<std::size_t>(players::opponentSlot(getLocalSeat()))];
    switch (message.type) {
    case protocol::MessageType::SHIP_CURSOR:
        remote.ship = message.ship;
        // A cursor message from a confirmed seat takes the confirmation back. From an unconfirmed
        // seat it only moves the cursor, so repeats do no harm.
        if (remote.ready) {
            remote.ready = false;
            remoteChoosesAgain();
        }
        break;
    case protocol::MessageType::SHIP_CONFIRMED:
        remote.ship = message.ship;
        remote.ready = true;
        break;
    case protocol::MessageType::COMPUTER_SEAT:
        remote.computer = message.computerSeat;
        break;
    case protocol::MessageType::SECTOR_POINTED:
        // Only the host moves the sector; the joiner's staging goes back with it.
        if (!hosting && phase != LobbyPhase::SHIPS) {
            // During SHIPS a sector message is ignored, so a late one cannot pull a joiner out of
            // choosing. The host's next repeat is taken once both seats are ready.
            sector = message.sector;
            phase = LobbyPhase::SECTOR;
        }
        break;
    case protocol::MessageType::SECTOR_CHOSEN:
        if (!hosting && phase != LobbyPhase::SHIPS) {
            sector = message.sector;
            phase = LobbyPhase::STAGING;
        }
        break;
    case protocol::MessageType::START_FIGHT:
        // The host's word to start stands whatever this machine was doing.
        if (!hosting) {
            start = message.start;
            // Ships and sector are overwritten with the host's values, so both machines start from
            // the same ones.
            for (int slot = 0; slot < players::COUNT; ++slot) {
                seats[static_cast<std::size_t>(slot)].ship = start.ships[static_cast<std::size_t>(slot)];
            }
            sector = start.sector;
            phase = LobbyPhase::STARTED;
        }
        break;
    case protocol::MessageType::LEAVE:
        end(RollbackSession::describe(SessionEnd::PEER_LEFT));
        break;
    default:
        // The greeting again, a keep-alive, or a fight's last words: nothing to do.
        break;
    }
    // Any of these messages may have completed the choosing; outside SHIPS this does nothing.
    settle();
}

// Both machines make this comparison, so both refuse a differing size on their own.
void
Lobby::takeArea(const protocol::Message& message)
{
    if (message.areaWidth != areaWidth || message.areaHeight != areaHeight) {
        const std::string why = "The other player's window is " + sizeText(message.areaWidth, message.areaHeight)
                                + ", this one is " + sizeText(areaWidth, areaHeight);
        logError("ERROR: Refused to play: " + why + ".");
        end(why);
        return;
    }
    phase = LobbyPhase::SHIPS;
    // Tells the other machine this seat's ship and computer setting, which may have been changed
    // during the meeting.
    resendState();
}

void
Lobby::settle()
{
    if (phase != LobbyPhase::SHIPS) {
        return;
    }
    const LobbySeat& remote = getSeat(players::opponentSlot(getLocalSeat()));
    // A computer's seat confirms itself once the other seat has.
    if (getLocal().computer && !getLocal().ready && remote.ready) {
        // setReady() calls settle() again, but with this seat now ready the nested call does not
        // come back here.
        setReady(true);
    }
    // Each machine reaches this from the same two ready flags, so no message is needed to move on;
    // only the host adds where the sector cursor stands.
    if (getLocal().ready && remote.ready) {
        phase = LobbyPhase::SECTOR;
        if (hosting) {
            outbox.sector = static_cast<std::uint8_t>(sector);
            send(protocol::MessageType::SECTOR_POINTED);
        }
    }
}

// The caller has already cleared the other seat's readiness, so only this one's is left to clear.
void
Lobby::remoteChoosesAgain()
{
    if (phase != LobbyPhase::SECTOR && phase != LobbyPhase::STAGING) {
        return;
    }
    seats[static_cast<std::size_t>(getLocalSeat())].ready = false;
    phase = LobbyPhase::SHIPS;
    resendState();
}

// The seat goes out before the sector, because a joiner accepts a sector only once both seats are
// ready. The repeats also keep the other machine from counting silence while nobody presses a key.
void
Lobby::resendState()
{
    lastSentMs = now;
    const LobbySeat& local = getLocal();
    outbox.ship = static_cast<std::uint8_t>(local.ship);
    send(local.ready ? protocol::MessageType::SHIP_CONFIRMED : protocol::MessageType::SHIP_CURSOR);
    outbox.computerSeat = local.computer;
    send(protocol::MessageType::COMPUTER_SEAT);
    if (hosting && (phase == LobbyPhase::SECTOR || phase == LobbyPhase::STAGING)) {
        outbox.sector = static_cast<std::uint8_t>(sector);
        send(phase == LobbyPhase::SECTOR ? protocol::MessageType::SECTOR_POINTED
                                         : protocol::MessageType::SECTOR_CHOSEN);
    }
}

bool
Lobby::isWaiting() const
{
    // Limited to the choosing phases, so a host still waiting for its first caller does not count
    // as waiting here.
    const bool choosing = phase == LobbyPhase::SHIPS || phase == LobbyPhase::SECTOR || phase == LobbyPhase::STAGING;
    return choosing && now - lastHeardMs >= RollbackSession::WAITING_AFTER_MS;
}

void
Lobby::pointShip(int ship)
{
    LobbySeat& local = seats[static_cast<std::size_t>(getLocalSeat())];
    if (local.ready || !content::isShipIndex(ship) || ship == local.ship) {
        return;
    }
    local.ship = ship;
    // Before SHIPS the ship is only kept; takeArea() sends it later.
    if (phase == LobbyPhase::SHIPS) {
        outbox.ship = static_cast<std::uint8_t>(ship);
        send(protocol::MessageType::SHIP_CURSOR);
    }
}

// Works only during SHIPS; after that a confirmation is withdrawn through backToShips().
// Withdrawing is sent as a plain cursor message, which the other side reads as not ready.
void
Lobby::setReady(bool ready)
{
    LobbySeat& local = seats[static_cast<std::size_t>(getLocalSeat())];
    if (phase != LobbyPhase::SHIPS || local.ready == ready) {
        return;
    }
    local.ready = ready;
    outbox.ship = static_cast<std::uint8_t>(local.ship);
    send(ready ? protocol::MessageType::SHIP_CONFIRMED : protocol::MessageType::SHIP_CURSOR);
    settle();
}

void
Lobby::setComputer(bool computer)
{
    LobbySeat& local = seats[static_cast<std::size_t>(getLocalSeat())];
    if (local.ready || local.computer == computer
        || (phase != LobbyPhase::IDLE && phase != LobbyPhase::MEETING && phase != LobbyPhase::SHIPS)) {
        return;
    }
    local.computer = computer;
    // Remembered apart from the seat, which startMeeting() resets.
    computerWanted = computer;
    if (phase == LobbyPhase::SHIPS) {
        outbox.computerSeat = computer;
        send(protocol::MessageType::COMPUTER_SEAT);
        // If the other seat has already confirmed, handing this one to the computer confirms it
        // right away.
        settle();
    }
}

void
Lobby::pointSector(int level)
{
    if (!hosting || phase != LobbyPhase::SECTOR || level == sector || !content::isSectorIndex(level)) {
        return;
    }
    sector = level;
    outbox.sector = static_cast<std::uint8_t>(level);
    send(protocol::MessageType::SECTOR_POINTED);
}

// Unlike pointSector(), this accepts the sector already pointed at, which is the usual case when
// confirming.
void
Lobby::chooseSector(int level)
{
    if (!hosting || phase != LobbyPhase::SECTOR || !content::isSectorIndex(level)) {
        return;
    }
    sector = level;
    phase = LobbyPhase::STAGING;
    outbox.sector = static_cast<std::uint8_t>(level);
    send(protocol::MessageType::SECTOR_CHOSEN);
}

void
Lobby::backToSector()
{
    if (!hosting || phase != LobbyPhase::STAGING) {
        return;
    }
    phase = LobbyPhase::SECTOR;
    outbox.sector = static_cast<std::uint8_t>(sector);
    // Pointing at a sector also takes a joiner from STAGING back to SECTOR.
    send(protocol::MessageType::SECTOR_POINTED);
}

// Open to both players. The cursor message sent by resendState() makes the other machine clear its
// own seat and go back too.
void
Lobby::backToShips()
{
    if (phase != LobbyPhase::SECTOR && phase != LobbyPhase::STAGING) {
        return;
    }
    for (LobbySeat& seat : seats) {
        seat.ready = false;
    }
    phase = LobbyPhase::SHIPS;
    resendState();
}

void
Lobby::setInputDelay(int frames)
{
    // A value outside 1 to MAX_INPUT_DELAY is ignored and the earlier one stays.
    if (frames >= 1 && frames <= protocol::MAX_INPUT_DELAY) {
        inputDelay = frames;
    }
}

// Everything the joiner needs travels in this one message, so it does not depend on earlier ones
// still under way. Once STARTED, update() leaves the link alone, and whoever runs the fight must
// service it.
void
Lobby::startFight(std::uint32_t seed)
{
    if (!hosting || phase != LobbyPhase::STAGING) {
        return;
    }
    start.seed = seed;
    for (int slot = 0; slot < players::COUNT; ++slot) {
        start.ships[static_cast<std::size_t>(slot)] = static_cast<std::uint8_t>(getSeat(slot).ship);
    }
    start.sector = static_cast<std::uint8_t>(sector);
    start.areaWidth = static_cast<std::uint16_t>(areaWidth);
    start.areaHeight = static_cast<std::uint16_t>(areaHeight);
    start.inputDelay = static_cast<std::uint8_t>(inputDelay);
    outbox.start = start;
    send(protocol::MessageType::START_FIGHT);
    phase = LobbyPhase::STARTED;
}

void
Lobby::rematch(double nowMs)
{
    if (phase != LobbyPhase::STARTED) {
        return;
    }
    for (LobbySeat& seat : seats) {
        seat.ready = false;
    }
    phase = LobbyPhase::SHIPS;
    now = nowMs;
    // update() did nothing during the fight, so without this the whole fight would count as
    // silence and end the lobby at once.
    lastHeardMs = nowMs;
    resendState();
}

void
Lobby::leave()
{
    // The goodbye must come before hangUp(), which closes the link and forgets it.
    if (link != nullptr && link->state() != LinkState::CLOSED) {
        outbox.frame = 0;
        send(protocol::MessageType::LEAVE);
    }
    hangUp();
    // Leaving by choice leaves no reason to show.
    ending.clear();
}

std::string
Lobby::takeEnding()
{
    // Taking the reason empties it, so it is reported once.
    return std::exchange(ending, std::string());
}

// The reason is taken by value because meet() passes the handshake's own text, and hangUp()
// destroys the handshake before it is stored.
void
Lobby::end(std::string why)
{
    hangUp();
    ending = std::move(why);
}

// The outbox is shared by all messages, so callers fill in the fields their type needs before
// calling. Nothing goes out if the message cannot be written or there is no link.
void
Lobby::send(protocol::MessageType type)
{
    outbox.type = type;
    const std::size_t size = protocol::write(outbox, outgoing.data(), outgoing.size());
    if (size > 0 && link != nullptr) {
        link->send(outgoing.data(), size, Delivery::RELIABLE);
    }
}

void
Lobby::hangUp()
{
    if (link != nullptr) {
        link->close();
    }
    phase = LobbyPhase::IDLE;
    // The handshake holds a reference to the link, so it goes before an owned link is destroyed. A
    // borrowed link is closed but stays with its owner.
    handshake.reset();
    link = nullptr;
    ownedLink.reset();
    opener.reset();
}
