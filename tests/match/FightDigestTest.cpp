// Every frame of a fixed set of seeded computer fights, compared by digest with the
// digests recorded in fight-digests.txt, and the same fights painted every frame,
// every other frame or never. A change that alters any rule, however slightly, shows
// as a fight whose digests part at some second of play.
//
// To record the file again (only when a change is meant to alter the rules, and
// say why in the commit), run
//   voidarc_tests --gtest_also_run_disabled_tests --gtest_filter='*RecordFightDigests*'
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/StateDigest.h"
#include "computer/ComputerPilot.h"
#include "content/SectorTable.h"
#include "content/ShipTable.h"
#include "match/DuelKit.h"
#include "match/Fight.h"

namespace {

constexpr int AREA_W = 1024;
constexpr int AREA_H = 768;
constexpr float FRAME_MS = 16.0f;
// A minute of play at most: most of these fights end well before.
constexpr int FRAME_CAP = 3750;
constexpr int FRAMES_PER_CHECK = 60;
constexpr const char* FIXTURE = VOIDARC_SOURCE_DIR "/tests/match/fight-digests.txt";

// Every ship in seat 1 and, five along the roster, in seat 2; every sector twice.
struct FightCase {
    int level;
    int ship1;
    int ship2;
    std::uint32_t seed;
};

std::vector<FightCase>
fightSet()
{
    std::vector<FightCase> cases;
    for (int i = 0; i < content::SHIP_COUNT; ++i) {
        cases.push_back({i % content::SECTOR_COUNT, i, (i + 5) % content::SHIP_COUNT, 100u + static_cast<std::uint32_t>(i)});
    }
    return cases;
}

// How often the fight is painted while it is stepped.
enum class Painting { EVERY_FRAME, EVERY_OTHER_FRAME, NEVER };

// One fight played to its end: the digest after every frame.
struct PlayedFight {
    std::vector<std::uint64_t> digests;
    // What every frame was stepped with.
    std::vector<FightInput> inputs;
    int destroyed = Fight::NO_SHIP;

    // The digests chained, kept once a second and at the end, after the fight's header.
    std::string line(const FightCase& fight) const
    {
        std::ostringstream out;
        out << fight.level << ' ' << fight.ship1 << ' ' << fight.ship2 << ' ' << fight.seed << ' ' << digests.size()
            << ' ' << destroyed;
        StateDigest chain;
        char hex[17];
        const auto write = [&] {
            std::snprintf(hex, sizeof hex, "%016" PRIx64, chain.value());
            out << ' ' << hex;
        };
        for (std::size_t frame = 0; frame < digests.size(); ++frame) {
            chain.add(digests[frame]);
            if ((frame + 1) % FRAMES_PER_CHECK == 0) {
                write();
            }
        }
        write();
        return out.str();
    }
};

// Plays one seeded computer fight on the generated data, headless.
PlayedFight
playFight(const FightCase& fight, Painting painting = Painting::EVERY_FRAME,
          const std::vector<FightInput>* replay = nullptr)
{
    PlayedFight played;
    duelkit::ComputerFight staged({fight.level, fight.ship1, fight.ship2, fight.seed}, AREA_W, AREA_H);
    if (testing::Test::HasFatalFailure()) {
        return played;
    }
    Fight& battle = staged.getFight();
    ComputerPilot* const pilots[2] = {&staged.pilot(0), &staged.pilot(1)};

    for (int frame = 0; frame < FRAME_CAP && !battle.isDecided(); ++frame) {
        FightInput input;
        if (replay != nullptr) {
            if (static_cast<std::size_t>(frame) >= replay->size()) {
                break;
            }
            input = (*replay)[static_cast<std::size_t>(frame)];
        } else if (battle.takesControls()) {
            for (int slot = 0; slot < 2; ++slot) {
                input.seats[static_cast<std::size_t>(slot)] = pilots[slot]->controls(FRAME_MS);
            }
        }
        played.inputs.push_back(input);
        battle.step(FRAME_MS, input);
        const bool paints = painting == Painting::EVERY_FRAME || (painting == Painting::EVERY_OTHER_FRAME && frame % 2 == 0);
        if (paints) {
            battle.getRegistry().drawAll();
        }
        played.digests.push_back(battle.digest());
    }
    played.destroyed = battle.getDestroyedShip();
    return played;
}

std::vector<std::string>
recordedLines()
{
    std::vector<std::string> lines;
    std::ifstream in(FIXTURE);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] != '#') {
            lines.push_back(line);
        }
    }
    return lines;
}

// The first place two records' lines part, in words.
std::string
firstDifference(const std::string& expected, const std::string& actual)
{
    std::istringstream wantedWords(expected);
    std::istringstream playedWords(actual);
    std::string wanted;
    std::string played;
    for (int word = 0;; ++word) {
        const bool haveWanted = static_cast<bool>(wantedWords >> wanted);
        const bool havePlayed = static_cast<bool>(playedWords >> played);
        if (!haveWanted && !havePlayed) {
            return "no difference";
        }
        if (wanted != played || haveWanted != havePlayed) {
            constexpr int HEADER_WORDS = 6;
            if (word < HEADER_WORDS) {
                return "header word " + std::to_string(word) + ": recorded " + wanted + ", played " + played;
            }
            return "state parts within second " + std::to_string(word - HEADER_WORDS + 1) + " of play";
        }
    }
}

TEST(FightDigest, EveryFrameOfTheRecordedFightsPlaysOutAsRecorded)
{
    const std::vector<std::string> recorded = recordedLines();
    const std::vector<FightCase> fights = fightSet();
    ASSERT_EQ(recorded.size(), fights.size()) << FIXTURE;
    for (std::size_t i = 0; i < fights.size(); ++i) {
        const std::string played = playFight(fights[i]).line(fights[i]);
        EXPECT_EQ(played, recorded[i]) << "fight " << i << ": " << firstDifference(recorded[i], played);
    }
}

// The first frame at which two plays of a fight part, -1 when they never do.
int
firstDifferingFrame(const PlayedFight& first, const PlayedFight& second)
{
    const std::size_t frames = std::min(first.digests.size(), second.digests.size());
    for (std::size_t frame = 0; frame < frames; ++frame) {
        if (first.digests[frame] != second.digests[frame]) {
            return static_cast<int>(frame);
        }
    }
    return first.digests.size() == second.digests.size() ? -1 : static_cast<int>(frames);
}

TEST(FightDigest, PaintingEveryFrameEveryOtherFrameOrNeverLeavesEveryFrameAlike)
{
    // The laser array against Rogue's turrets and Discharge's glows and blades, Helix's
    // marker among the wormholes, Discharge again among the comets.
    const std::vector<FightCase> fights = fightSet();
    for (std::size_t i : {5u, 1u, 10u}) {
        SCOPED_TRACE(testing::Message() << "fight " << i);
        const PlayedFight painted = playFight(fights[i], Painting::EVERY_FRAME);
        ASSERT_NE(painted.destroyed, Fight::NO_SHIP) << "the fight ends";
        for (Painting painting : {Painting::EVERY_OTHER_FRAME, Painting::NEVER}) {
            const PlayedFight other = playFight(fights[i], painting);
            EXPECT_EQ(firstDifferingFrame(painted, other), -1)
                << (painting == Painting::NEVER ? "never painted" : "painted every other frame");
        }
    }
}

TEST(FightDigest, AComputerFightsControlsReplayedWithoutPilotsGiveTheSameFrames)
{
    const std::vector<FightCase> fights = fightSet();
    for (std::size_t i : {2u, 7u, 11u}) {
        SCOPED_TRACE(testing::Message() << "fight " << i);
        const PlayedFight flown = playFight(fights[i]);
        ASSERT_NE(flown.destroyed, Fight::NO_SHIP) << "the fight ends";
        const PlayedFight replayed = playFight(fights[i], Painting::NEVER, &flown.inputs);
        EXPECT_EQ(firstDifferingFrame(flown, replayed), -1);
        EXPECT_EQ(replayed.destroyed, flown.destroyed);
    }
}

TEST(FightDigest, DISABLED_RecordFightDigests)
{
    std::ofstream out(FIXTURE, std::ios::trunc);
    out << "# level ship1 ship2 seed frames destroyed-slot, then the chained state digests\n"
           "# after every 60 frames of 16 ms at 1024 x 768 and at the end. Made by FightDigestTest.\n";
    for (const FightCase& fight : fightSet()) {
        out << playFight(fight).line(fight) << '\n';
    }
    EXPECT_TRUE(out.good());
}

} // namespace
