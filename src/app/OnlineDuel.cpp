// The online fight: the match, the session under it, its record and its ending.
#include "app/OnlineDuel.h"

#include <SDL.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <memory>

#include "base/ErrorLog.h"
#include "computer/ComputerPilot.h"
#include "content/SectorTable.h"
#include "content/ShipTable.h"
#include "graphics/Font.h"
#include "input/KeyboardPilot.h"
#include "match/FrameClock.h"
#include "match/Match.h"
#include "match/MatchDriver.h"
#include "net/MatchTarget.h"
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
// How long what ended the duel stays on the screen before the menus come.
constexpr Uint32 ENDING_SHOWN_MS = 2000;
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
            } else if (endFrame < 0) {
                endFrame = recorded;
            }
            ++recorded;
        }
    }
    bool isEnded() const override { return session.getState() == SessionState::ENDED; }
    // The other machine's match ends on the same frame as this one's.
    bool isSettled() const override { return endFrame >= 0 && session.getPeerHolds() > endFrame; }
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
    // The first confirmed frame stepped after the match's end; -1 until there is one.
    int endFrame = -1;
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

protocol::Hello
greeting()
{
    protocol::Hello mine;
    mine.gameVersion = replay::gameVersion();
    mine.rulesDigest = rulesDigest();
    return mine;
}

SessionEnd
playFight(Settings& settings, AudioManager& audio, Link& link, const protocol::StartFight& start, int seat,
          bool computerSeat, const std::filesystem::path& replaysFolder)
{
    StatusScreen status(settings);
    // The lobby compared the windows before anything was chosen.
    if (start.areaWidth != settings.getResX() || start.areaHeight != settings.getResY()) {
        logError(std::string("ERROR: Online duel: ") + OTHER_AREA);
        status.show(OTHER_AREA);
        SDL_Delay(ENDING_SHOWN_MS);
        return SessionEnd::BROKEN_PACKETS;
    }
    const PilotKind local = computerSeat ? PilotKind::COMPUTER : PilotKind::PERSON;
    const PilotKind first = seat == players::SLOT_ONE ? local : PilotKind::PERSON;
    const PilotKind second = seat == players::SLOT_TWO ? local : PilotKind::PERSON;
    auto match = std::make_unique<Match>();
    if (!match->setupSeeded(&settings, &audio, start.sector, start.ships[0], start.ships[1], first, second,
                            start.seed)) {
        // Logged by the match; the other machine sees this one leave.
        return SessionEnd::LEFT;
    }
    if (computerSeat) {
        match->handOver(seat, std::make_unique<ComputerPilot>(match->getRegistry(), seat,
                                                              Fight::pilotSeed(start.seed, seat)));
    } else {
        // Each person flies by player 1's keys on their own machine.
        match->handOver(seat, std::make_unique<KeyboardPilot>(match->getInput(), players::SLOT_ONE));
    }
    auto recorder = std::make_unique<ReplayRecorder>();
    recorder->begin(replay::describe(match->getFight().getSetup(), {first, second}, replay::setsOf(*match),
                                     static_cast<std::int64_t>(std::time(nullptr))));
    auto driver = std::make_unique<SessionDriver>(link, *match, seat, start.inputDelay, *recorder);
    match->runDriven(*driver, seat);
    recorder->finishWith(driver->getLastDigest());
    if (!replaysFolder.empty()) {
        ReplayFolder(replaysFolder).write(recorder->getRecord());
    }
    const SessionEnd end = driver->isEnded() ? driver->getSession().getEnd() : SessionEnd::NONE;
    const char* ending = driver->getSession().message();
    if (end != SessionEnd::NONE && ending != nullptr && ending[0] != '\0') {
        // "The other player left", "Connection lost": said for a moment before the menus;
        // only a lost or broken connection is a problem worth a line in the log.
        if (end != SessionEnd::LEFT && end != SessionEnd::PEER_LEFT) {
            logError(std::string("ERROR: Online duel: ") + ending);
        }
        status.show(ending);
        SDL_Delay(ENDING_SHOWN_MS);
    }
    if (match->getFight().isDecided()) {
        std::fprintf(stderr, "voidarc: %s\n", match->getResultText().c_str());
    }
    return end;
}

} // namespace online
