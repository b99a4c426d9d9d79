// The online duel: connect, agree, share the host's choices and fight.
#include "app/OnlineDuel.h"

#include <SDL.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <memory>

#include "base/ErrorLog.h"
#include "base/Random.h"
#include "computer/ComputerPilot.h"
#include "content/SectorTable.h"
#include "content/ShipTable.h"
#include "graphics/Font.h"
#include "input/KeyboardPilot.h"
#include "match/FrameClock.h"
#include "match/Match.h"
#include "match/MatchDriver.h"
#include "net/EnetLink.h"
#include "net/Handshake.h"
#include "net/MatchTarget.h"
#include "net/PortOpener.h"
#include "net/Protocol.h"
#include "net/RollbackSession.h"
#include "platform/Settings.h"
#include "replay/ReplayFolder.h"
#include "replay/ReplayHeaders.h"
#include "replay/ReplayRecorder.h"

namespace {

constexpr const char* FONT_FILE = "Data/Font/NASALIZA.TTF";
constexpr int FONT_POINTS = 28;
constexpr int TEXT_GREY = 230;
// The detail line sits this many text heights below the top of the first.
constexpr int DETAIL_LINE_SPACING = 2;
constexpr std::uint64_t FNV_OFFSET = 1469598103934665603ull;
constexpr std::uint64_t FNV_PRIME = 1099511628211ull;
// The joiner waits this long after the first exchange for the host's choices.
constexpr double CHOICES_WITHIN_MS = 10000.0;
// How long what ended the duel stays on the screen before the menus come.
constexpr Uint32 ENDING_SHOWN_MS = 2000;
constexpr const char* NO_CHOICES = "The other player never started the fight";
constexpr const char* OTHER_AREA = "The other player's window has another size";

// A line of text in the middle of the black window, and standard error.
class StatusScreen final {
public:
    explicit StatusScreen(Settings& gameSettings) : settings(gameSettings)
    {
        font.open(settings.getScreen(), FONT_FILE, FONT_POINTS);
        font.setEncoding(Font::UTF8);
        font.setColor(TEXT_GREY, TEXT_GREY, TEXT_GREY);
    }

    // text across the middle, detail (if any) on the line below.
    void show(const std::string& text, const std::string& detail = "")
    {
        if (text == shown && detail == shownDetail) {
            return;
        }
        shown = text;
        shownDetail = detail;
        std::fprintf(stderr, "voidarc: %s%s%s\n", text.c_str(), detail.empty() ? "" : " ", detail.c_str());
        SDL_Surface* screen = settings.getScreen();
        SDL_FillRect(screen, nullptr, 0);
        const int top = (settings.getResY() - font.textHeight(text)) / 2;
        font.drawBlended(text, (settings.getResX() - font.textWidth(text)) / 2, top);
        if (!detail.empty()) {
            font.drawBlended(detail, (settings.getResX() - font.textWidth(detail)) / 2,
                             top + font.textHeight(text) * DETAIL_LINE_SPACING);
        }
        SDL_Flip(screen);
    }

private:
    Settings& settings;
    Font font;
    std::string shown;
    std::string shownDetail;
};

// Escape or a close request since the last look.
bool
leavePressed()
{
    SDL_Event event;
    bool leave = false;
    while (SDL_PollEvent(&event) != 0) {
        leave = leave || event.type == SDL_QUIT || (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE);
    }
    return leave;
}

void
sendMessage(Link& link, const protocol::Message& message)
{
    std::uint8_t bytes[protocol::MAX_PACKET_BYTES];
    const std::size_t size = protocol::write(message, bytes, sizeof bytes);
    if (size > 0) {
        link.send(bytes, size, Delivery::RELIABLE);
    }
}

// Waits for the host's choices; false (with why) when they do not come.
bool
receiveChoices(Link& link, FrameClock& clock, StatusScreen& status, protocol::StartFight& out, std::string& why)
{
    const double startMs = clock.ticks();
    LinkPacket packet;
    protocol::Message message;
    while (true) {
        const double nowMs = clock.ticks();
        link.service(nowMs);
        while (link.receive(packet)) {
            if (!packet.oversized && protocol::read(packet.bytes.data(), packet.size, message) == protocol::ReadError::NONE
                && message.type == protocol::MessageType::START_FIGHT) {
                out = message.start;
                return true;
            }
        }
        if (link.state() == LinkState::CLOSED) {
            why = RollbackSession::describe(SessionEnd::CONNECTION_LOST);
            return false;
        }
        if (nowMs - startMs >= CHOICES_WITHIN_MS) {
            why = NO_CHOICES;
            return false;
        }
        if (leavePressed()) {
            why = "";
            return false;
        }
        status.show("Waiting for the host's choices");
    }
}

// The session behind the match's driver; each frame both seats' controls settled
// goes into the record.
class SessionDriver final : public MatchDriver {
public:
    SessionDriver(Link& link, Match& match, int seat, int inputDelay, ReplayRecorder& frameRecorder)
        : target(match), session(link, target, optionsFor(seat, inputDelay)), recorder(frameRecorder)
    {
    }

    void turn(double nowMs, const PilotControls& local, bool pausePressed, bool leave) override
    {
        session.tick(nowMs, local, pausePressed, leave);
        FightInput input;
        std::uint64_t digest = 0;
        MatchTarget::SteppedFrame stepped;
        while (recorded <= session.getConfirmedFrame() && session.confirmedInput(recorded, input)
               && session.confirmedDigest(recorded, digest) && target.stepped(recorded, stepped)) {
            // The frames the session goes on with after the match's end are not the match's.
            if (!stepped.afterTheEnd) {
                recorder.recordSettledFrame(FrameClock::PACED_FRAME_MS, input, stepped.played, digest);
                lastDigest = digest;
            }
            ++recorded;
        }
    }
    bool isEnded() const override { return session.getState() == SessionState::ENDED; }
    bool isSettled() const override { return session.getConfirmedFrame() >= session.getFrame() - 1; }
    const char* notice() const override { return session.message(); }
    const RollbackSession& getSession() const { return session; }
    // The digest after the last frame recorded.
    std::uint64_t getLastDigest() const { return lastDigest; }

private:
    static SessionOptions optionsFor(int seat, int inputDelay)
    {
        SessionOptions options;
        options.localSeat = seat;
        options.inputDelay = inputDelay;
        return options;
    }

    MatchTarget target;
    RollbackSession session;
    ReplayRecorder& recorder;
    int recorded = 0;
    std::uint64_t lastDigest = 0;
};

} // namespace

namespace online {

std::uint64_t
rulesDigest()
{
    std::uint64_t hash = FNV_OFFSET;
    const auto take = [&hash](const char* file) {
        if (file == nullptr) {
            return;
        }
        std::ifstream in(file, std::ios::binary);
        for (std::istreambuf_iterator<char> it(in), end; it != end; ++it) {
            hash = (hash ^ static_cast<std::uint8_t>(*it)) * FNV_PRIME;
        }
    };
    for (int i = 0; i < content::SHIP_COUNT; ++i) {
        take(content::ship(i).animationFile);
    }
    for (int i = 0; i < content::SECTOR_COUNT; ++i) {
        take(content::sector(i).hazardFile);
    }
    return hash;
}

bool
playDuel(Settings& settings, AudioManager& audio, const OnlineChoice& choice,
         const std::filesystem::path& replaysFolder)
{
    StatusScreen status(settings);
    FrameClock clock;
    std::unique_ptr<EnetLink> link =
        choice.hosting ? EnetLink::host(choice.address.port) : EnetLink::join(choice.address);
    if (!link) {
        status.show("The port cannot be had: see Error.log");
        return false;
    }
    // Behind a home router, the host asks it to pass the port through (about a second
    // when no router answers); the opening closes with the duel.
    PortOpener opener;
    std::string advice;
    if (choice.hosting) {
        status.show("Opening the port...");
        advice = opener.open(link->getLocalPort(), PortOpener::Options()).advice;
    }
    protocol::Hello mine;
    mine.gameVersion = replay::gameVersion();
    mine.rulesDigest = rulesDigest();
    Handshake handshake(*link, choice.hosting ? Handshake::Role::HOST : Handshake::Role::JOIN, mine);
    while (handshake.getOutcome() == Handshake::Outcome::PENDING) {
        if (leavePressed()) {
            link->close();
            return false;
        }
        status.show(choice.hosting ? "Waiting for the other player on port " + std::to_string(link->getLocalPort())
                                   : "Calling " + choice.address.toString(),
                    advice);
        handshake.update(clock.ticks());
    }
    if (handshake.getOutcome() != Handshake::Outcome::AGREED) {
        logError("ERROR: Online duel refused: " + handshake.getReason());
        status.show(handshake.getReason());
        SDL_Delay(ENDING_SHOWN_MS);
        return false;
    }

    protocol::StartFight start;
    if (choice.hosting) {
        start.seed = static_cast<std::uint32_t>(randomInt());
        start.sector = static_cast<std::uint8_t>(randomBelow(content::SECTOR_COUNT));
        start.ships = {static_cast<std::uint8_t>(randomBelow(content::SHIP_COUNT)),
                       static_cast<std::uint8_t>(randomBelow(content::SHIP_COUNT))};
        start.areaWidth = static_cast<std::uint16_t>(settings.getResX());
        start.areaHeight = static_cast<std::uint16_t>(settings.getResY());
        start.inputDelay = SessionOptions::DEFAULT_INPUT_DELAY;
        protocol::Message message;
        message.type = protocol::MessageType::START_FIGHT;
        message.start = start;
        sendMessage(*link, message);
    } else {
        std::string why;
        if (!receiveChoices(*link, clock, status, start, why)) {
            if (!why.empty()) {
                logError("ERROR: Online duel: " + why);
                status.show(why);
            }
            link->close();
            return false;
        }
        if (start.areaWidth != settings.getResX() || start.areaHeight != settings.getResY()) {
            logError(std::string("ERROR: Online duel: ") + OTHER_AREA);
            status.show(OTHER_AREA);
            link->close();
            return false;
        }
    }

    const int seat = choice.hosting ? players::SLOT_ONE : players::SLOT_TWO;
    const PilotKind local = choice.computerSeat ? PilotKind::COMPUTER : PilotKind::PERSON;
    const PilotKind first = seat == players::SLOT_ONE ? local : PilotKind::PERSON;
    const PilotKind second = seat == players::SLOT_TWO ? local : PilotKind::PERSON;
    auto match = std::make_unique<Match>();
    if (!match->setupSeeded(&settings, &audio, start.sector, start.ships[0], start.ships[1], first, second,
                            start.seed)) {
        link->close();
        return false;
    }
    if (choice.computerSeat) {
        match->handOver(seat, std::make_unique<ComputerPilot>(match->getRegistry(), seat,
                                                              Fight::pilotSeed(start.seed, seat)));
    } else {
        // Each person flies by player 1's keys on their own machine.
        match->handOver(seat, std::make_unique<KeyboardPilot>(match->getInput(), players::SLOT_ONE));
    }
    auto recorder = std::make_unique<ReplayRecorder>();
    recorder->begin(replay::describe(match->getFight().getSetup(), {first, second}, replay::setsOf(*match),
                                     static_cast<std::int64_t>(std::time(nullptr))));
    auto driver = std::make_unique<SessionDriver>(*link, *match, seat, start.inputDelay, *recorder);
    match->runDriven(*driver, seat);
    recorder->finishWith(driver->getLastDigest());
    if (!replaysFolder.empty()) {
        ReplayFolder(replaysFolder).write(recorder->getRecord());
    }
    const char* ending = driver->getSession().message();
    if (driver->isEnded() && ending != nullptr && ending[0] != '\0') {
        // "The other player left", "Connection lost": said for a moment before the menus;
        // only a lost or broken connection is a problem worth a line in the log.
        const SessionEnd end = driver->getSession().getEnd();
        if (end != SessionEnd::LEFT && end != SessionEnd::PEER_LEFT) {
            logError(std::string("ERROR: Online duel: ") + ending);
        }
        status.show(ending);
        SDL_Delay(ENDING_SHOWN_MS);
    }
    if (match->getFight().isDecided()) {
        std::fprintf(stderr, "voidarc: %s\n", match->getResultText().c_str());
    }
    link->close();
    return true;
}

} // namespace online
