// A whole match recorded as the game records it: the record verifies, and the match
// played again from it, shown fast and held for a while, ends in the same state with
// the same result.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "audio/AudioManager.h"
#include "base/Random.h"
#include "computer/SeatPilots.h"
#include "content/SectorTable.h"
#include "content/ShipTable.h"
#include "input/KeyEvents.h"
#include "match/DuelKit.h"
#include "match/FrameClock.h"
#include "match/Match.h"
#include "platform/Settings.h"
#include "replay/ReplayCursor.h"
#include "replay/ReplayHeaders.h"
#include "replay/ReplayRecorder.h"
#include "replay/ReplayVerifier.h"
#include "support/ScratchDir.h"

namespace {

// SetUp writes this text into the scratch folder as Voidarc.ini and loads it from there, so the
// test does not depend on a player's own settings.
constexpr const char* SETTINGS = "Fullscreen: 0\nResX: 640\nResY: 480\nMusic: 0\nSound: 1\nRendering: S\n";
// The paced game's measured frame times.
constexpr float FRAME_TIMES_MS[] = {17.0f, 17.0f, 16.0f};
// No fight may run longer: the clock then presses Escape.
constexpr int FRAME_LIMIT = 12000;
// P goes down and up at this frame and again at RESUME_FRAME, so the record holds a pause of about
// 120 frames that the replay has to reproduce.
constexpr int PAUSE_FRAME = 300;
constexpr int RESUME_FRAME = 420;

// Frame times as the paced game measures them; runs a script between frames.
class PacedClock final : public FrameClock {
public:
    float ticks() override
    {
        // Three calls add 17 + 17 + 16 = 50 ms, which is 60 frames a second. The caller gets the
        // running total, not the step: 17, 34, 50, 67 and so on.
        now += FRAME_TIMES_MS[calls % 3];
        if (script) {
            script(calls);
        }
        ++calls;
        return now;
    }

    // Called with the number of earlier ticks, so the first call passes 0. It may stay empty,
    // because the match takes the clock before the test sets a script.
    std::function<void(int)> script;

private:
    float now = 0.0f;
    int calls = 0;
};

void
pressAndRelease(SDLKey key)
{
    // Both events are queued at once, so the key is not left held for later frames.
    pushKey(key, true);
    pushKey(key, false);
}


class MatchReplay : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(duelkit::linkGameData(dir.getPath()));
        dir.write("Voidarc.ini", SETTINGS);
        ASSERT_TRUE(settings.load("Voidarc.ini"));
        // TearDown runs even after a fatal failure in SetUp, and this flag keeps it from shutting
        // down settings that were never loaded.
        loaded = true;
        audio = std::make_unique<AudioManager>();
    }
    void TearDown() override
    {
        audio.reset();
        if (loaded) {
            settings.shutdown();
        }
    }

    testsupport::ScratchDir dir;
    Settings settings;
    bool loaded = false;
    std::unique_ptr<AudioManager> audio;
};

TEST_F(MatchReplay, APlayedMatchVerifiesAndPlaysAgainTheSame)
{
    seedRandom(7);
    PacedClock clock;
    auto match = std::make_unique<Match>(clock);
    ASSERT_TRUE(match->setup(&settings, audio.get(), content::LOREN_GALAXY, 3, 8, PilotKind::COMPUTER,
                             PilotKind::COMPUTER));
    // Only the recorded match gets computer pilots seated here. The second match takes its
    // controls from the cursor instead.
    seats::seatPilots(*match);
    auto recorder = std::make_unique<ReplayRecorder>();
    // Describes the fight that setup built, so it has to come after setup and before the first
    // frame is run.
    recorder->begin(replay::describe(match->getFight().getSetup(), {PilotKind::COMPUTER, PilotKind::COMPUTER},
                                     replay::setsOf(*match), 0));
    match->setRecorder(recorder.get());
    clock.script = [](int frame) {
        if (frame == PAUSE_FRAME || frame == RESUME_FRAME) {
            pressAndRelease(SDLK_p);
        }
        if (frame == FRAME_LIMIT) {
            pushKey(SDLK_ESCAPE, true);
        }
    };
    const int destroyed = match->run();
    // Reads the finished fight, so it must come before match.reset() below.
    recorder->finish(match->getFight());
    const replay::ReplayRecord& record = recorder->getRecord();
    ASSERT_NE(destroyed, Fight::NO_SHIP) << "the fight had no result";
    const std::string resultText = match->getResultText();
    match.reset();

    const ReplayVerifier::Result verified = ReplayVerifier::verify(record, settings.getScreen());
    EXPECT_EQ(verified.outcome, ReplayVerifier::Outcome::MATCHES) << ReplayVerifier::describe("the record", verified);
    EXPECT_EQ(verified.destroyedShip, destroyed);

    // Shown again: fast from the start, held for a while in the middle.
    PacedClock replayClock;
    auto again = std::make_unique<Match>(replayClock);
    const replay::ReplayHeader& header = record.header;
    // The seed comes from the record's header, so the random generator need not be seeded again.
    ASSERT_TRUE(again->setupSeeded(&settings, audio.get(), header.level, header.ships[0], header.ships[1],
                                   header.pilots[0], header.pilots[1], header.seed));
    bool held = false;
    replayClock.script = [&](int frame) {
        if (frame == 1) {
            // Right is pressed and not released, which leaves the key down for the rest of the
            // replay.
            pushKey(SDLK_RIGHT, true);
        }
        if (frame == 100 || frame == 130) {
            pressAndRelease(SDLK_SPACE);
        }
        // Latched while the replay runs, since the hold is over by the time replay() returns.
        held = held || again->isReplayHeld();
        if (frame == FRAME_LIMIT) {
            pushKey(SDLK_ESCAPE, true);
        }
    };
    ReplayCursor frames(record);
    EXPECT_EQ(again->replay(frames), destroyed);
    EXPECT_TRUE(held);
    // A cursor standing at the frame count shows that the recorded frames were used up, despite
    // the hold and the fast showing.
    EXPECT_EQ(frames.getFrame(), record.frameCount);
    EXPECT_EQ(again->getFight().digest(), record.finalDigest);
    EXPECT_EQ(again->getResultText(), resultText);
}

} // namespace
