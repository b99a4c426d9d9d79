// The test set's fights: between them every ship and every sector, computer pilots
// and a scripted person, a pause and a resume, a match left before its result, and
// frame times as a paced game measures them.
#include "TestSetRecorder.h"

#include <SDL.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/Player.h"
#include "computer/ComputerPilot.h"
#include "content/SectorTable.h"
#include "content/ShipTable.h"
#include "match/Fight.h"
#include "match/MatchTimeline.h"
#include "replay/FightStage.h"
#include "replay/ReplayCodec.h"
#include "replay/ReplayHeaders.h"
#include "replay/ReplayRecorder.h"

namespace testset {

namespace {

constexpr int AREA_W = 1024;
constexpr int AREA_H = 768;
// A fight that has no result after three minutes of play is left.
constexpr int PLAY_FRAME_CAP = 3 * 60 * 60;
// Records carry this date, so a set made again is the same bytes when the rules are.
constexpr std::int64_t RECORD_DATE = 1700000000;
// The paced game's frame times: the tick counter rounds 16.7 ms to 17, 17, 16.
constexpr float PACED_FRAMES_MS[] = {17.0f, 17.0f, 16.0f};
// Now and then a slow frame; the first frame after loading is long.
constexpr int SLOW_FRAME_EVERY = 97;
constexpr float SLOW_FRAME_MS = 33.0f;
constexpr float LOADING_FRAME_MS = 640.0f;
constexpr int LOADING_FRAME = 1;

struct FightCase {
    const char* name;
    int level;
    int ship1;
    int ship2;
    std::uint32_t seed;
    // Seat 1 is flown by a scripted person instead of the computer.
    bool personInSeatOne = false;
    // Frames of play (counted from the first) at which the pause key goes down and up.
    int pauseAt = 0;
    int resumeAt = 0;
    // The frame of play at which the players leave (0: they stay to the end).
    int leaveAt = 0;
};

// Every ship once in each half of the set, every sector at least once.
const std::vector<FightCase>&
fightCases()
{
    static const std::vector<FightCase> cases = {
        {"sector0-person-vs-computer", 0, 0, 6, 11, true},
        {"sector1-paused", 1, 1, 7, 12, false, 400, 520},
        {"sector2", 2, 2, 8, 13},
        {"sector3", 3, 3, 9, 14},
        {"sector4-left", 4, 4, 10, 15, false, 0, 0, 900},
        {"sector5", 5, 5, 11, 16},
    };
    return cases;
}

// A person who keeps thrusting and firing, turning in bursts.
PilotControls
scriptedPerson(int frame)
{
    PilotControls held;
    held.thrust = frame % 180 < 120;
    held.left = frame % 240 < 40;
    held.primary = true;
    held.secondary = frame % 300 < 10;
    held.special = frame % 600 < 5;
    return held;
}

float
frameTime(int frame)
{
    if (frame == 0) {
        return 0.0f;
    }
    if (frame == LOADING_FRAME) {
        return LOADING_FRAME_MS;
    }
    if (frame % SLOW_FRAME_EVERY == 0) {
        return SLOW_FRAME_MS;
    }
    return PACED_FRAMES_MS[frame % 3];
}

bool
recordOne(const FightCase& fight, const std::filesystem::path& folder)
{
    SDL_Surface* screen = SDL_SetVideoMode(AREA_W, AREA_H, 32, SDL_SWSURFACE);
    if (screen == nullptr) {
        std::fprintf(stderr, "voidarc_replay: no video mode for %s\n", fight.name);
        return false;
    }
    Fight::Setup choices;
    choices.level = fight.level;
    choices.ships = {fight.ship1, fight.ship2};
    choices.areaWidth = AREA_W;
    choices.areaHeight = AREA_H;
    choices.seed = fight.seed;
    const auto stage = std::make_unique<FightStage>();
    if (!stage->build(choices, screen)) {
        std::fprintf(stderr, "voidarc_replay: %s could not be built\n", fight.name);
        return false;
    }
    Fight& battle = stage->getFight();
    const std::array<PilotKind, players::COUNT> seats = {
        fight.personInSeatOne ? PilotKind::PERSON : PilotKind::COMPUTER, PilotKind::COMPUTER};
    std::array<std::unique_ptr<ComputerPilot>, players::COUNT> computers;
    for (int slot = 0; slot < players::COUNT; ++slot) {
        if (seats[static_cast<std::size_t>(slot)] == PilotKind::COMPUTER) {
            computers[static_cast<std::size_t>(slot)] = std::make_unique<ComputerPilot>(
                battle.getRegistry(), slot, Fight::pilotSeed(fight.seed, slot));
        }
    }
    const auto recorder = std::make_unique<ReplayRecorder>();
    recorder->begin(replay::describe(choices, seats, stage->getSets(), RECORD_DATE));

    MatchTimeline timeline;
    int playFrame = 0;
    for (int frame = 0; !timeline.isOver(); ++frame) {
        const float frameMs = frameTime(frame);
        FightInput input;
        const bool playing = !timeline.isCountingDown();
        input.pause = playing && fight.pauseAt > 0 && playFrame >= fight.pauseAt && playFrame < fight.resumeAt;
        input.leave = playing && ((fight.leaveAt > 0 && playFrame >= fight.leaveAt) || playFrame >= PLAY_FRAME_CAP);
        // As in the match: the pilots are asked only on the frames whose controls count.
        if (!input.pause && timeline.asksPilots(battle)) {
            for (int slot = 0; slot < players::COUNT; ++slot) {
                const auto seat = static_cast<std::size_t>(slot);
                input.seats[seat] = computers[seat] ? computers[seat]->controls(frameMs) : scriptedPerson(playFrame);
            }
        }
        timeline.advance(battle, frameMs, input);
        recorder->recordFrame(frameMs, input, battle);
        if (playing) {
            ++playFrame;
        }
    }
    recorder->finish(battle);

    const std::filesystem::path file = folder / (std::string(fight.name) + ".replay");
    const std::vector<std::uint8_t> bytes = ReplayCodec::encode(recorder->getRecord());
    std::FILE* out = std::fopen(file.c_str(), "wb");
    const bool written = out != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    if (out != nullptr) {
        std::fclose(out);
    }
    if (!written) {
        std::fprintf(stderr, "voidarc_replay: could not write %s\n", file.c_str());
        return false;
    }
    const int destroyed = battle.getDestroyedShip();
    std::printf("%s: %s vs %s in %s, %u frames, %s, %zu bytes\n", file.c_str(), content::ship(fight.ship1).displayName,
                content::ship(fight.ship2).displayName, content::sector(fight.level).name,
                recorder->getRecord().frameCount,
                destroyed == Fight::NO_SHIP ? "left" : (destroyed == 0 ? "Player 2 wins" : "Player 1 wins"),
                bytes.size());
    return true;
}

} // namespace

bool
recordAll(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    bool ok = true;
    for (const FightCase& fight : fightCases()) {
        ok = recordOne(fight, folder) && ok;
    }
    return ok;
}

} // namespace testset
