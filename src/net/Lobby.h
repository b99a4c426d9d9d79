// Two machines between meeting and fighting, and between one fight and the next:
// who flies which ship, the host's sector, and the word to start.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "base/Player.h"
#include "net/Handshake.h"
#include "net/Link.h"
#include "net/Message.h"
#include "net/PortOpener.h"

enum class LobbyPhase {
    // No link yet, or the one there is has ended.
    IDLE,
    // The first exchange and the comparing of the windows.
    MEETING,
    // Both pick a ship; once both have confirmed, the host picks the sector.
    SHIPS,
    SECTOR,
    // Both see the two ships and the sector; the host starts the fight.
    STAGING,
    // The host has sent its choices; the fight is theirs.
    STARTED,
};

// One seat as this machine knows it.
struct LobbySeat {
    int ship = 0;
    bool ready = false;
    // Flown by the computer on its own machine.
    bool computer = false;
};

// Each machine keeps its own view of both seats and says again where it stands every
// half second, so a word the other machine missed (it may still have been fighting)
// is made good, and the link never falls silent. When either seat goes back to
// choosing, both do. Only the host moves the sector and starts; the joiner follows.
class Lobby final {
public:
    static constexpr double RESEND_EVERY_MS = 500.0;
    // With nothing heard for this long, the other machine is taken to be gone.
    static constexpr double LOST_AFTER_MS = 10000.0;

    // mine is this game's greeting; the window is the play area this machine fights
    // in; each seat's ship starts at firstShips until its machine says otherwise.
    Lobby(const protocol::Hello& mine, int areaWidth, int areaHeight,
          const std::array<int, players::COUNT>& firstShips);
    // Says goodbye to a machine still there.
    ~Lobby();
    Lobby(const Lobby&) = delete;
    Lobby& operator=(const Lobby&) = delete;

    // Starts meeting the other machine over link: the host waits for it to call,
    // the joiner calls. The opener, if any, keeps the router's port open as long.
    void begin(std::unique_ptr<Link> link, bool hosting, std::unique_ptr<PortOpener> opener = nullptr);
    // As begin, over a link someone else owns and keeps alive (a test's pretend one).
    void beginOn(Link& link, bool hosting);

    // Reads what came and says what is due, at nowMs on the caller's clock.
    void update(double nowMs);

    LobbyPhase getPhase() const { return phase; }
    // Choosing, and nothing has come from the other machine for a second (it may
    // still be fighting or loading): the screens say they wait for it.
    bool isWaiting() const;
    // Meeting, choosing or started: the screens play online.
    bool isOnline() const { return phase != LobbyPhase::IDLE; }
    bool isHosting() const { return hosting; }
    // The host flies seat one, the joiner seat two.
    int getLocalSeat() const { return hosting ? players::SLOT_ONE : players::SLOT_TWO; }
    const LobbySeat& getSeat(int slot) const { return seats[static_cast<std::size_t>(slot)]; }
    const LobbySeat& getLocal() const { return getSeat(getLocalSeat()); }
    // The host's sector: where its carousel rests, or what it chose.
    int getSector() const { return sector; }
    // The host's choices, once STARTED.
    const protocol::StartFight& getStart() const { return start; }
    // Why the last link ended, for the player; empty when this player left or none did.
    const std::string& getEnding() const { return ending; }
    // The ending, once: a screen that has told the player takes it.
    std::string takeEnding();
    // The link the fight is played over while online; null otherwise.
    Link* getLink() const { return link; }

    // This machine's seat. Confirming and moving do nothing once ready; the computer
    // is handed the seat or given it back only while choosing.
    void pointShip(int ship);
    void setReady(bool ready);
    void setComputer(bool computer);
    // The host's sector, while it is being picked.
    void pointSector(int level);
    void chooseSector(int level);
    // The host, from the staging screen back to the sector.
    void backToSector();
    // Either machine, from the sector or the staging screen: both choose ships again.
    void backToShips();
    // The frames between a control read and the frame it steers, for the fights the
    // host starts (1 to protocol::MAX_INPUT_DELAY).
    void setInputDelay(int frames);
    int getInputDelay() const { return inputDelay; }
    // The host starts the fight with its choices and this seed.
    void startFight(std::uint32_t seed);
    // After a fight over the same link: both choose again, and the time the fight
    // took does not count as silence.
    void rematch(double nowMs);
    // This player leaves: the other machine is told, the link closes, no ending is kept.
    void leave();
    // The link has ended for why (the fight lost it, or the other player left).
    void end(std::string why);

private:
    void startMeeting(bool asHost);
    void meet();
    void readMessages();
    void handle(const protocol::Message& message);
    void takeArea(const protocol::Message& message);
    // Moves on from choosing ships once both seats are ready.
    void settle();
    void remoteChoosesAgain();
    void resendState();
    void send(protocol::MessageType type);
    void hangUp();

    const protocol::Hello mine;
    const int areaWidth;
    const int areaHeight;
    const std::array<int, players::COUNT> firstShips;

    std::unique_ptr<PortOpener> opener;
    std::unique_ptr<Link> ownedLink;
    Link* link = nullptr;
    std::unique_ptr<Handshake> handshake;
    bool hosting = false;
    // This machine's seat goes to the computer, whichever seat it is.
    bool computerWanted = false;
    int inputDelay;
    LobbyPhase phase = LobbyPhase::IDLE;
    bool areaSent = false;

    std::array<LobbySeat, players::COUNT> seats{};
    int sector = 0;
    protocol::StartFight start;
    std::string ending;
    // The caller's clock at the last update.
    double now = 0.0;
    double lastHeardMs = 0.0;
    double lastSentMs = 0.0;
    bool clockStarted = false;
    int brokenPackets = 0;

    LinkPacket incoming;
    protocol::Message scratch;
    protocol::Message outbox;
    std::array<std::uint8_t, protocol::MAX_PACKET_BYTES> outgoing{};
};
