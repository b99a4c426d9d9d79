// Whole matches with the computer in a seat: it fights on its own, and a fight
// between two computer pilots with the same seed and frame times plays out the same.
#include <gtest/gtest.h>

#include <memory>

#include "audio/AudioManager.h"
#include "base/Random.h"
#include "computer/SeatPilots.h"
#include "content/SectorTable.h"
#include "content/ShipTable.h"
#include "input/KeyEvents.h"
#include "input/Pilot.h"
#include "match/DuelKit.h"
#include "match/Match.h"
#include "platform/Settings.h"
#include "ships/Ship.h"
#include "support/ScratchDir.h"

namespace {

constexpr float FRAME_MS = 16.0f;
// A minute of play; these fights end far sooner.
constexpr int FRAME_LIMIT = 3750;
constexpr const char* SETTINGS = "Fullscreen: 0\nResX: 640\nResY: 480\nMusic: 0\nSound: 0\nRendering: S\n";

// What a fight came to.
struct Outcome {
    int result;
    int frames;
    int decidedAt;
    int hitPoints[2];
};

// One match in a scratch folder of its own, stepped by a fixed frame time; the
// clock presses Escape at the frame limit.
Outcome
playMatch(std::uint32_t seed, int ship1, int ship2, PilotKind pilot1, PilotKind pilot2)
{
    Outcome outcome{-1, 0, -1, {0, 0}};
    testsupport::ScratchDir dir;
    duelkit::linkGameData(dir.getPath());
    if (testing::Test::HasFatalFailure()) {
        return outcome;
    }
    dir.write("Voidarc.ini", SETTINGS);
    Settings settings;
    EXPECT_TRUE(settings.load("Voidarc.ini"));
    {
        AudioManager audio;
        SDL_Event stale;
        while (SDL_PollEvent(&stale) != 0) {
        }
        seedRandom(seed);
        duelkit::DuelClock clock(FRAME_MS);
        auto match = std::make_unique<Match>(clock);
        EXPECT_TRUE(match->setup(&settings, &audio, content::LOREN_GALAXY, ship1, ship2, pilot1, pilot2));
        seats::seatPilots(*match);
        clock.onEveryFrame([&](int frame) {
            if (outcome.decidedAt < 0 && !match->getResultText().empty()) {
                outcome.decidedAt = frame;
            }
            if (frame == FRAME_LIMIT) {
                pushKey(SDLK_ESCAPE, true);
            }
        });
        outcome.result = match->run();
        outcome.frames = clock.frames();
        for (int slot = 0; slot < 2; ++slot) {
            outcome.hitPoints[slot] = match->getShip(slot)->getHitPoints();
        }
    }
    settings.shutdown();
    return outcome;
}

TEST(ComputerDuel, ASeededFightBetweenTwoComputerPilotsPlaysOutTheSame)
{
    const Outcome first = playMatch(21, content::TORCH, content::VALKYRIE, PilotKind::COMPUTER, PilotKind::COMPUTER);
    ASSERT_FALSE(testing::Test::HasFailure());
    ASSERT_GE(first.result, 0) << "the fight was decided";
    const Outcome second = playMatch(21, content::TORCH, content::VALKYRIE, PilotKind::COMPUTER, PilotKind::COMPUTER);
    EXPECT_EQ(second.result, first.result);
    EXPECT_EQ(second.frames, first.frames);
    EXPECT_EQ(second.decidedAt, first.decidedAt);
    EXPECT_EQ(second.hitPoints[0], first.hitPoints[0]);
    EXPECT_EQ(second.hitPoints[1], first.hitPoints[1]);
}

TEST(ComputerDuel, TheComputerWinsAgainstAnIdleSeatWithNoKeyPressed)
{
    // Player 1's seat is a person who never presses a key.
    const Outcome outcome = playMatch(3, content::VALKYRIE, content::VALKYRIE, PilotKind::PERSON, PilotKind::COMPUTER);
    EXPECT_EQ(outcome.result, 0) << "player 1's ship is the one destroyed";
    EXPECT_GT(outcome.hitPoints[1], 0);
}

} // namespace
