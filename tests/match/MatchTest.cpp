/*
 * Checks set-up, countdown, pause, pilot markers and results by running matches between two
 * Helixes on a 320 by 240 screen, without waiting for real time. The fixture writes small
 * animation files, a settings file and, when one is found, a font, then starts the platform and
 * audio. A running test builds a match on the scripted clock, queues key events and calls run,
 * which blocks until an Escape, a close request or a decided fight ends it. Meanwhile the clock's
 * callbacks inspect the match and screen after one frame and push events for the next, so they
 * must be registered before run.
 */
#include "match/Match.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "audio/AudioManager.h"
#include "computer/SeatPilots.h"
#include "input/KeyEvents.h"
#include "match/FrameClock.h"
#include "match/PilotMarkers.h"
#include "platform/Settings.h"
#include "ships/Helix.h"
#include "ships/PilotColours.h"
#include "support/ScratchDir.h"
#include "support/VideoFixture.h"

namespace {

using testsupport::Rgb;

// The size must agree with ResX and ResY in the settings file that SetUp writes.
constexpr int SCREEN_W = 320;
constexpr int SCREEN_H = 240;
constexpr int LOREN_GALAXY = 3;
constexpr int HELIX = 1;
// The frame numbers in the scripts rest on this step: the 2500 ms countdown takes about 157 such
// frames, and 4000 ms of closing time exactly 250.
constexpr float FRAME_MS = 16.0f;
constexpr int FULL_HEALTH = 1000;
constexpr Rgb RESULT_COLOUR{0, 150, 200};
constexpr Rgb SHIP_COLOUR{180, 180, 200};
// No scripted fight may run longer than this; the clock then presses Escape.
constexpr int FRAME_LIMIT = 20000;

// Steps the match by a fixed frame time. The loop reads the clock once per frame,
// right after drawing, so the clock also runs the test's script between frames.
class ScriptedClock final : public FrameClock {
public:
    explicit ScriptedClock(float stepMs)
        : step(stepMs)
    {
    }

    // Replaces the paced reading altogether, so nothing sleeps and minutes of play pass as fast as
    // the frames can be computed. Time moves by the same step on each call, however long the frame
    // really took.
    float ticks() override
    {
        now += step;
        // The first reading is number 0, taken ahead of the first frame, so an action registered
        // for 10 runs once the tenth frame is drawn.
        const int frame = calls++;
        // Actions that share a frame run in the order they were registered. An action must not
        // call after() itself, since growing the vector would invalidate this loop.
        for (auto& [when, action] : actions) {
            if (when == frame) {
                action();
            }
        }
        // Runs after the frame's actions, so it sees what they changed. Most tests set no watcher,
        // and calling an empty std::function would throw.
        if (watcher) {
            watcher(frame);
        }
        return now;
    }

    // Runs action once frame (counted from 1) has been drawn; the events it pushes
    // reach the next frame's poll. Events pushed before run reach the first frame.
    void after(int frame, std::function<void()> action) { actions.emplace_back(frame, std::move(action)); }
    // Called with the frame number after every frame.
    void watch(std::function<void(int)> callback) { watcher = std::move(callback); }
    // Frames the match has run.
    int frames() const { return calls - 1; }

private:
    float step;
    float now = 0.0f;
    // Readings taken so far, one more than the frames run.
    int calls = 0;
    std::vector<std::pair<int, std::function<void()>>> actions;
    std::function<void(int)> watcher;
};

void
pushQuit()
{
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

// A Helix animation file after the real one's frame numbers: 1-3 ship (40 px),
// 4 health fill, 5 surround, 6-13 death, 14 bolt, 15-17 ice, 18-19 bolt impact,
// 20-23 ice impact, 24 marker.
void
writeHelixFrames()
{
    using testsupport::writeBmp;
    const std::string folder = "Data/Ships/Helix/";
    writeBmp(folder + "ship.bmp", 40, 40, SHIP_COLOUR);
    writeBmp(folder + "fill.bmp", 100, 10, Rgb{40, 200, 40});
    writeBmp(folder + "bar.bmp", 110, 20, Rgb{90, 90, 90});
    writeBmp(folder + "wreck.bmp", 40, 40, Rgb{120, 60, 20});
    writeBmp(folder + "bolt.bmp", 4, 2, Rgb{255, 255, 0});
    writeBmp(folder + "ice.bmp", 8, 8, Rgb{150, 220, 255});
    writeBmp(folder + "spark.bmp", 6, 6, Rgb{255, 120, 0});
    std::ofstream out(folder + "Helix.dat");
    // The count must match the lines that follow: 3 + 1 + 1 + 8 + 1 + 3 + 6 + 1 = 24. A frame's
    // number is its position in the file, so adding or dropping a line shifts all the later ones.
    out << "24\n";
    const auto frame = [&](const char* image, int delay) {
        out << "-1 -1 -1 -1 " << delay << " " << folder << image << "\n";
    };
    for (int i = 1; i <= 3; ++i) {
        frame("ship.bmp", 100);
    }
    frame("fill.bmp", 100);
    frame("bar.bmp", 100);
    for (int i = 6; i <= 13; ++i) {
        frame("wreck.bmp", 40);
    }
    frame("bolt.bmp", 100);
    for (int i = 15; i <= 17; ++i) {
        frame("ice.bmp", 100);
    }
    // Bolt and ice impacts share one picture here, so a single loop covers both ranges, 18-19 and
    // 20-23.
    for (int i = 18; i <= 23; ++i) {
        frame("spark.bmp", 40);
    }
    frame("spark.bmp", 100);
}

// Countdown pieces of 40 px whose every pixel is keyed out: they cover places without
// showing anything.
void
writeCountdownFrames()
{
    const std::string folder = "Data/Other/Countdown/";
    // The picture has the same 255 0 255 that each line below begins with, which is why all of it
    // is keyed out.
    testsupport::writeBmp(folder + "piece.bmp", 40, 40, Rgb{255, 0, 255});
    std::ofstream out(folder + "Countdown.dat");
    out << "5\n";
    for (int i = 0; i < 5; ++i) {
        out << "255 0 255 -1 100 " << folder << "piece.bmp\n";
    }
}

// The result font: the game's own when the data has been generated, else a system face.
bool
copyResultFont()
{
    const std::filesystem::path candidates[] = {
        std::filesystem::path(VOIDARC_RUN_DIR) / "Data/Font/NASALIZA.TTF",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    };
    // The first candidate that exists wins. Whichever it is, it is stored under the same file
    // name, and copy_file throws if that file is already there.
    for (const auto& candidate : candidates) {
        if (std::filesystem::exists(candidate)) {
            std::filesystem::create_directories("Data/Font");
            std::filesystem::copy_file(candidate, "Data/Font/NASALIZA.TTF");
            return true;
        }
    }
    return false;
}

// A started platform with a small window, and the game's audio, for one match.
class MatchTest : public testing::Test {
protected:
    void SetUp() override
    {
        writeHelixFrames();
        writeCountdownFrames();
        hasFont = copyResultFont();
        dir.write("Voidarc.ini", std::string("Fullscreen: 0\nResX: 320\nResY: 240\nMusic: ") + (musicOn ? "1" : "0")
                                     + "\nSound: 0\nRendering: S\n");
        ASSERT_TRUE(settings.load("Voidarc.ini"));
        // Reached only when load succeeded, because ASSERT_TRUE leaves SetUp on failure. TearDown
        // still runs then, and this flag makes it skip the shutdown.
        loaded = true;
        audio = std::make_unique<AudioManager>();
        // The SDL event queue belongs to the whole process, so a key press left over from an
        // earlier test could otherwise reach this match's first poll.
        SDL_Event stale;
        while (SDL_PollEvent(&stale) != 0) {
        }
    }

    void TearDown() override
    {
        // The audio was created after the platform started, so it goes before the platform is shut
        // down.
        audio.reset();
        if (loaded) {
            settings.shutdown();
        }
    }

    // Two Helixes in the Loren Galaxy, each seat flown by its player's keys.
    bool setUpHelixes(Match& match)
    {
        if (!match.setup(&settings, audio.get(), LOREN_GALAXY, HELIX, HELIX)) {
            return false;
        }
        seats::seatPilots(match);
        return true;
    }

    // Declared first and therefore destroyed last, after the settings and audio members below.
    testsupport::ScratchDir dir;
    bool musicOn = false;
    bool hasFont = false;
    bool loaded = false;
    Settings settings;
    std::unique_ptr<AudioManager> audio;
};

class MatchWithMusicTest : public MatchTest {
protected:
    // Set in the constructor because SetUp, which writes the flag into the settings file, runs
    // after construction.
    MatchWithMusicTest() { musicOn = true; }
};

struct RefusedCase {
    int level;
    int ship1;
    int ship2;
    const char* message;
};

} // namespace

TEST(MatchSetup, RefusesLevelsAndShipsOutsideTheTables)
{
    const RefusedCase cases[] = {
        {6, HELIX, HELIX, "ERROR: Level index 6 is out of range."},
        {-1, HELIX, HELIX, "ERROR: Level index -1 is out of range."},
        {LOREN_GALAXY, -1, HELIX, "ERROR: Ship index -1 is out of range."},
        {LOREN_GALAXY, HELIX, 12, "ERROR: Ship index 12 is out of range."},
    };
    for (const RefusedCase& c : cases) {
        // A fresh directory for each case keeps the log to that case's messages, so the comparison
        // below also shows that nothing but the refusal was logged.
        testsupport::ScratchDir dir;
        Match match;
        // Refused before anything is touched, so no platform is needed.
        EXPECT_FALSE(match.setup(nullptr, nullptr, c.level, c.ship1, c.ship2)) << c.message;
        EXPECT_FALSE(match.isSetUp());
        EXPECT_EQ(dir.logMessages(), std::vector<std::string>{c.message});
        EXPECT_EQ(match.run(), -1);
    }
}

TEST_F(MatchTest, SetupPlacesTwoHelixesDrawnFromOneAnimationSet)
{
    Match match;
    ASSERT_TRUE(setUpHelixes(match));
    ObjectManager& registry = match.getRegistry();
    EXPECT_EQ(registry.getShipCount(), 2);
    EXPECT_EQ(registry.getBackObstacle(0), nullptr);
    EXPECT_EQ(registry.getFrontObstacle(0), nullptr);

    // Player 1 is in slot 0 on the right and player 2 in slot 1 on the left, 80 px either side of
    // the centre: 160 + 80 = 240 and 160 - 80 = 80, both at half the height.
    const struct {
        float x;
        float y;
        int player;
    } expected[] = {{240.0f, 120.0f, 1}, {80.0f, 120.0f, 2}};
    for (int slot = 0; slot < 2; ++slot) {
        auto* ship = dynamic_cast<Helix*>(match.getShip(slot));
        ASSERT_NE(ship, nullptr) << slot;
        EXPECT_FLOAT_EQ(ship->getX(), expected[slot].x);
        EXPECT_FLOAT_EQ(ship->getY(), expected[slot].y);
        EXPECT_FLOAT_EQ(ship->getAngle(), 90.0f);
        EXPECT_EQ(ship->getPlayer(), expected[slot].player);
        EXPECT_TRUE(ship->isActive());
        EXPECT_EQ(ship->getSprite().getBase(), &match.getShipFrames(slot));
        EXPECT_EQ(match.getShipFrames(slot).getFrameCount(), 24);
    }
    EXPECT_EQ(&match.getShipFrames(0), &match.getShipFrames(1)) << "a mirror match draws both ships from one set";
    EXPECT_TRUE(dir.logMessages().empty());

    Ship* first = match.getShip(0);
    // Asks for a different level and different ships on purpose, so that the same first ship and a
    // count still at 2 show the first set-up was kept.
    EXPECT_TRUE(match.setup(&settings, audio.get(), 0, 0, 0)) << "a second setup does nothing";
    EXPECT_EQ(match.getShip(0), first);
    EXPECT_EQ(registry.getShipCount(), 2);
    EXPECT_TRUE(dir.logMessages().empty());
}

TEST_F(MatchWithMusicTest, SetupPlaysTheSectorsOwnTrack)
{
    Match match;
    ASSERT_TRUE(setUpHelixes(match));
    EXPECT_EQ(audio->music.getFileName(), "Data/Music/Nebula.ogg");
}

TEST_F(MatchTest, EscapeOrCloseRequestEndsTheMatchAfterThatFrameWithoutAResult)
{
    const std::pair<const char*, std::function<void()>> leaves[] = {
        {"Escape", [] { pushKey(SDLK_ESCAPE, true); }},
        {"close request", [] { pushQuit(); }},
    };
    for (const auto& [name, leave] : leaves) {
        ScriptedClock clock(FRAME_MS);
        Match match(clock);
        ASSERT_TRUE(setUpHelixes(match));
        // Pushed after frame 10, the event is polled by frame 11, which is still finished before
        // the loop ends, hence the 11 frames expected below. They take 176 ms, well inside the
        // countdown.
        clock.after(10, leave);
        EXPECT_EQ(match.run(), -1) << name;
        EXPECT_EQ(clock.frames(), 11) << name;
        EXPECT_TRUE(match.getResultText().empty()) << name;
        EXPECT_GT(match.getCountdownTime(), 0.0f) << name;
        pushKey(SDLK_ESCAPE, false);
    }
}

TEST_F(MatchTest, FramesOfHalfASecondOrMoreNeverRunTheCountdownDown)
{
    // The 31 frames up to the Escape add up to 18600 ms, many times the countdown, yet it must
    // stay at its full 2500 ms and the held thrust key must move nothing.
    ScriptedClock clock(600.0f);
    Match match(clock);
    ASSERT_TRUE(setUpHelixes(match));
    pushKey(SDLK_UP, true);
    clock.after(30, [] { pushKey(SDLK_ESCAPE, true); });

    EXPECT_EQ(match.run(), -1);
    EXPECT_FLOAT_EQ(match.getCountdownTime(), 2500.0f);
    EXPECT_FLOAT_EQ(match.getShip(0)->getX(), 240.0f);
    EXPECT_FLOAT_EQ(match.getShip(0)->getY(), 120.0f);
}

TEST_F(MatchTest, ControlsHeldThroughTheCountdownTakeEffectOnlyAfterTheFirstFrameOfPlay)
{
    ScriptedClock clock(FRAME_MS);
    Match match(clock);
    ASSERT_TRUE(setUpHelixes(match));
    // Per frame: the countdown time left and player 1's facing once it was drawn.
    std::vector<std::pair<float, float>> history;
    pushKey(SDLK_LEFT, true);
    clock.watch([&](int frame) {
        history.emplace_back(match.getCountdownTime(), match.getShip(0)->getAngle());
        // The countdown is over after about 157 frames, so stopping here leaves some 40 frames of
        // play to look at.
        if (frame == 200) {
            pushKey(SDLK_ESCAPE, true);
        }
    });
    match.run();

    // The frame that ran the countdown out; the one after it is the first frame of play.
    std::size_t ranOut = 0;
    // If the countdown never reaches zero, this stops at the end of the history, and the assertion
    // below fails instead of letting the checks read past it.
    while (ranOut < history.size() && history[ranOut].first > 0.0f) {
        ++ranOut;
    }
    ASSERT_LT(ranOut + 2, history.size());
    // Entry ranOut + 1 is the first frame of play and must still face 90; ranOut + 2 is the first
    // that may show the turn.
    for (std::size_t i = 0; i <= ranOut + 1; ++i) {
        EXPECT_FLOAT_EQ(history[i].second, 90.0f) << "frame " << i + 1;
    }
    EXPECT_GT(history[ranOut + 2].second, 90.0f) << "turning from the second frame of play";
}

TEST_F(MatchTest, ShipsStayVisibleUnderTheCountdown)
{
    ScriptedClock clock(FRAME_MS);
    Match match(clock);
    ASSERT_TRUE(setUpHelixes(match));
    // In the last half second the side pieces rest 80 px either side of the centre,
    // right over both ships.
    int checkedFrames = 0;
    clock.watch([&](int) {
        const float left = match.getCountdownTime();
        if (left > 0.0f && left < 500.0f) {
            // Counted so that the test cannot pass without having looked at a single frame; about
            // 31 frames of 16 ms fall within the last 500 ms.
            ++checkedFrames;
            EXPECT_TRUE(testsupport::isNear(testsupport::readPixel(settings.getScreen(), 240, 120), SHIP_COLOUR, 2))
                << "player 1's ship wiped with " << left << " ms left";
            EXPECT_TRUE(testsupport::isNear(testsupport::readPixel(settings.getScreen(), 80, 120), SHIP_COLOUR, 2))
                << "player 2's ship wiped with " << left << " ms left";
        }
        if (left <= 0.0f) {
            pushKey(SDLK_ESCAPE, true);
        }
    });
    match.run();
    EXPECT_GT(checkedFrames, 0);
}

TEST_F(MatchTest, PauseFreezesPlayWhileTheCountdownRunsOn)
{
    ScriptedClock clock(FRAME_MS);
    Match match(clock);
    ASSERT_TRUE(setUpHelixes(match));
    float yWhilePaused = 0.0f;
    // Queued before run, so the match is paused from its first frame. The thrust key stays held
    // throughout, which lets the ship move as soon as the pause ends.
    pushKey(SDLK_p, true);
    pushKey(SDLK_p, false);
    pushKey(SDLK_UP, true);
    // By now 3200 ms have passed, more than the countdown's 2500, so only the pause can be holding
    // the ship. The 30 frames from here to the Escape give the thrust time to show.
    clock.after(200, [&] {
        yWhilePaused = match.getShip(0)->getY();
        EXPECT_TRUE(match.isPaused());
        EXPECT_FLOAT_EQ(match.getCountdownTime(), 0.0f) << "the countdown ran out while paused";
        pushKey(SDLK_p, true);
        pushKey(SDLK_p, false);
    });
    clock.after(230, [] { pushKey(SDLK_ESCAPE, true); });
    match.run();

    EXPECT_FLOAT_EQ(yWhilePaused, 120.0f);
    EXPECT_FALSE(match.isPaused());
    EXPECT_LT(match.getShip(0)->getY(), 120.0f) << "thrust carried the ship up once play resumed";
}


TEST_F(MatchTest, PausingShowsTheWordOverTheFieldAndResumingErasesIt)
{
    if (!hasFont) {
        GTEST_SKIP() << "no font to draw the word with";
    }
    constexpr Rgb WORD_COLOUR{230, 230, 230};
    ScriptedClock clock(FRAME_MS);
    Match match(clock);
    ASSERT_TRUE(setUpHelixes(match));
    SDL_Surface* screen = settings.getScreen();
    const auto isWord = [&](int x, int y) {
        return testsupport::isNear(testsupport::readPixel(screen, x, y), WORD_COLOUR, 8);
    };
    // Filled by the callbacks while the match runs and checked again after it, so both live
    // outside the lambdas that capture them by reference.
    SDL_Rect word{0, 0, 0, 0};
    std::vector<std::pair<int, int>> wordPixels;
    // This press is polled by frame 201, so the word has been drawn over several paused frames by
    // 205. The press made there is polled by 206, and 207 looks at the field with play resumed.
    clock.after(200, [&] {
        EXPECT_FALSE(match.getPauseLabel().isShown());
        pushKey(SDLK_p, true);
        pushKey(SDLK_p, false);
    });
    // Paused for several frames: the word is drawn again each frame at the same place.
    clock.after(205, [&] {
        EXPECT_TRUE(match.isPaused());
        word = match.getPauseLabel().getArea();
        for (int y = word.y; y < word.y + word.h; ++y) {
            for (int x = word.x; x < word.x + word.w; ++x) {
                // Remembers just the places that took the word's colour, so the check after
                // resuming tests those pixels and not the background between the letters.
                if (isWord(x, y)) {
                    wordPixels.emplace_back(x, y);
                }
            }
        }
        pushKey(SDLK_p, true);
        pushKey(SDLK_p, false);
    });
    clock.after(207, [&] {
        pushKey(SDLK_ESCAPE, true);
        EXPECT_FALSE(match.isPaused());
        EXPECT_FALSE(match.getPauseLabel().isShown());
        int left = 0;
        for (const auto& [x, y] : wordPixels) {
            left += isWord(x, y) ? 1 : 0;
        }
        EXPECT_EQ(left, 0) << "the word left marks on the field";
    });
    match.run();

    // Centred on the screen.
    EXPECT_GT(word.w, 0);
    EXPECT_NEAR(word.x + word.w / 2, SCREEN_W / 2, 1);
    EXPECT_NEAR(word.y + word.h / 2, SCREEN_H / 2, 1);
    // An empty list would let the check for leftover marks pass without testing anything.
    EXPECT_GT(wordPixels.size(), 100u);
}

TEST_F(MatchTest, InAMirrorMatchEachPilotsMarkerStaysUnderHisShipAfterTheFirstSeconds)
{
    ScriptedClock clock(FRAME_MS);
    Match match(clock);
    ASSERT_TRUE(setUpHelixes(match));
    SDL_Surface* screen = settings.getScreen();
    const struct {
        int player;
        pilot_colours::Colour colour;
    } pilots[] = {{1, pilot_colours::PLAYER_ONE}, {2, pilot_colours::PLAYER_TWO}};
    // Past the countdown and the shown time of a match between different ships.
    const int frame = static_cast<int>((2500.0f + PilotMarkers::SHOWN_MS) / FRAME_MS) + 20;
    // The 20 frames added to the sum leave 320 ms to spare after the division is cut to whole
    // frames.
    clock.after(frame, [&] {
        pushKey(SDLK_ESCAPE, true);
        EXPECT_TRUE(match.getPilotMarkers().isShown());
        for (const auto& pilot : pilots) {
            SCOPED_TRACE(pilot.player);
            const Ship* ship = match.getShip(players::slotOf(pilot.player));
            const SDL_Rect area = match.getPilotMarkers().getArea(pilot.player);
            EXPECT_EQ(area.x + area.w / 2, static_cast<int>(ship->getX()));
            EXPECT_GT(area.y, static_cast<int>(ship->getY()));
            // The tip is the middle pixel of the marker's top row. It must match the pilot's
            // colour exactly, with no tolerance.
            const Rgb tip = testsupport::readPixel(screen, area.x + area.w / 2, area.y);
            EXPECT_EQ(tip, (Rgb{pilot.colour.red, pilot.colour.green, pilot.colour.blue}));
        }
    });
    match.run();
    // The checks sit in a callback, so a match that ended early would skip them all; this makes
    // such a run fail.
    EXPECT_GE(clock.frames(), frame);
}

namespace {

// Ships start facing 90, which is up. Player 1 on the right turns to 180 and player 2 on the left
// turns to 0, so each attacker ends up facing across the screen at the other ship.
struct FightCase {
    const char* name;
    // Slot of the ship that turns on the other and fires; the other does nothing.
    int attacker;
    SDLKey turnKey;
    float aimDeg;
    SDLKey primaryKey;
    SDLKey secondaryKey;
    const char* result;
};

class ScriptedFight : public MatchTest, public testing::WithParamInterface<FightCase> {};

} // namespace

TEST_P(ScriptedFight, OneHelixDestroysTheOtherAndTheResultShowsForTheClosingTime)
{
    const FightCase& fight = GetParam();
    const int victim = 1 - fight.attacker;
    ScriptedClock clock(FRAME_MS);
    Match match(clock);
    ASSERT_TRUE(setUpHelixes(match));
    Ship* attacker = match.getShip(fight.attacker);

    int decidedAt = -1;
    bool aiming = true;
    // Held from before the countdown, so the turn begins as soon as play accepts controls.
    pushKey(fight.turnKey, true);
    clock.watch([&](int frame) {
        // The window reaches 3 degrees to either side of the aim, so a ship turning less than 6
        // degrees a frame cannot step over it. The flag drops at the first hit, so the keys are
        // pushed once and the heading is then left alone.
        if (aiming && std::abs(attacker->getAngle() - fight.aimDeg) < 3.0f) {
            aiming = false;
            pushKey(fight.turnKey, false);
            pushKey(fight.primaryKey, true);
            pushKey(fight.secondaryKey, true);
        }
        // The -1 makes this note only the first frame that ends with a result; later frames still
        // show the text but must not move the mark.
        if (decidedAt < 0 && !match.getResultText().empty()) {
            decidedAt = frame;
        }
        // Leaving by Escape makes run return -1, which is neither slot, so a fight still undecided
        // after 320 seconds of match time fails the test instead of hanging it.
        if (frame == FRAME_LIMIT) {
            pushKey(SDLK_ESCAPE, true);
        }
    });

    // The returned slot is that of the destroyed ship, not the winner's.
    EXPECT_EQ(match.run(), victim);
    EXPECT_EQ(match.getResultText(), fight.result);
    ASSERT_GT(decidedAt, 0);
    // 4000 ms of 16 ms frames after the frame that named the winner.
    EXPECT_EQ(clock.frames() - decidedAt, 250);
    EXPECT_LE(match.getShip(victim)->getHitPoints(), 0);
    EXPECT_FALSE(match.getShip(victim)->isActive());
    EXPECT_EQ(match.getShip(fight.attacker)->getHitPoints(), FULL_HEALTH);

    if (hasFont) {
        // The last frame still shows the result across the middle of the screen.
        int textPixels = 0;
        for (int y = SCREEN_H / 2 - 20; y < SCREEN_H / 2 + 20; ++y) {
            for (int x = 0; x < SCREEN_W; ++x) {
                textPixels += testsupport::isNear(testsupport::readPixel(settings.getScreen(), x, y), RESULT_COLOUR, 8);
            }
        }
        EXPECT_GT(textPixels, 100);
    }
}

namespace {

// A case prints as its name, so test listings and reports read the same in every build.
void
PrintTo(const FightCase& tested, std::ostream* out)
{
    *out << tested.name;
}

} // namespace

// GoogleTest builds the test names from the case names, so each must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Attackers, ScriptedFight,
    testing::Values(FightCase{"PlayerOneWins", 0, SDLK_LEFT, 180.0f, SDLK_PERIOD, SDLK_COMMA, "Player 1 wins!"},
                    FightCase{"PlayerTwoWins", 1, SDLK_j, 0.0f, SDLK_c, SDLK_x, "Player 2 wins!"}),
    [](const testing::TestParamInfo<FightCase>& row) { return row.param.name; });
