/*
 * Plays ship fights headless, either by handing controls straight to a Fight or by pushing key
 * events at a running Match. The direct fights load the ship frames, set up the Fight and are then
 * stepped from outside. In a match fight Match::run owns the loop, so the pilot acts from the
 * script that the clock runs on each reading. Either way the game data must be linked into the
 * scratch folder before any animation file is loaded, and the ships exist only after setup.
 */
#include "match/DuelKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "base/Angles.h"
#include "base/Random.h"
#include "computer/SeatPilots.h"
#include "input/KeyEvents.h"
#include "match/ShipFactory.h"
#include "ships/Ship.h"

namespace duelkit {

namespace {

// A registry pilot steers only when the opponent is more than this far off the nose.
constexpr float REGISTRY_AIM_SLACK_DEG = 3.0f;
// A pilot facing across the screen stops turning this close to the facing.
constexpr float ACROSS_AIM_SLACK_DEG = 3.0f;
// Facing across with a tapped special: the special is let go this many frames after aiming.
constexpr int SPECIAL_TAP_FRAMES = 2;
// Turn rates are given per 20 ms.
constexpr float TURN_RATE_PERIODS_PER_MS = 1.0f / 20.0f;

constexpr const char* MATCH_SETTINGS = "Fullscreen: 0\nResX: 640\nResY: 480\nMusic: 0\nSound: 1\nRendering: S\n";

} // namespace

// A failed ASSERT leaves only this function, so a caller has to check for a fatal failure itself
// before going on. Call it once per folder: creating the link throws when Data is already there.
void
linkGameData(const std::filesystem::path& folder)
{
    const std::filesystem::path data = std::filesystem::path(VOIDARC_RUN_DIR) / "Data";
    ASSERT_TRUE(std::filesystem::is_directory(data / "Ships")) << "build the gamedata target first";
    std::filesystem::create_directory_symlink(data, folder / "Data");
}

// A constructor cannot use ASSERT, so it checks for the failure by hand and uses EXPECT below.
// After the early return both pilots are still null, and pilot() must not be called.
ComputerFight::ComputerFight(const FightChoice& choice, int width, int height)
    : field(width, height)
{
    linkGameData(field.getScratch().getPath());
    if (testing::Test::HasFatalFailure()) {
        return;
    }
    SDL_Surface* screen = field.getScreen();
    const content::SectorRow& sector = content::sector(choice.level);
    if (sector.hazardFile != nullptr) {
        EXPECT_TRUE(hazardFrames.load(sector.hazardFile, screen));
    }
    EXPECT_TRUE(shipFrames[0].load(content::ship(choice.ship1).animationFile, screen));
    EXPECT_TRUE(shipFrames[1].load(content::ship(choice.ship2).animationFile, screen));

    Fight::Setup choices;
    choices.level = choice.level;
    choices.ships = {choice.ship1, choice.ship2};
    choices.areaWidth = width;
    choices.areaHeight = height;
    choices.seed = choice.seed;
    Fight::Assets assets;
    // The fight gets pointers into this object. These members are declared before the fight, so
    // they are destroyed after it.
    assets.shipFrames = {&shipFrames[0], &shipFrames[1]};
    assets.hazardFrames = sector.hazardFile != nullptr ? &hazardFrames : nullptr;
    assets.background = field.getBackground();
    assets.effects = &effects;
    EXPECT_TRUE(fight.setup(choices, assets));
    for (int slot = 0; slot < 2; ++slot) {
        pilots[static_cast<std::size_t>(slot)] =
            std::make_unique<ComputerPilot>(fight.getRegistry(), slot, Fight::pilotSeed(choice.seed, slot));
    }
}

// The difference is wrapped, so a nose at 350 with the opponent at heading 10 gives -340, which
// becomes 20: a short turn to the left.
float
offNoseDeg(const Ship& ship, const Ship& opponent)
{
    const float wanted = angles::headingTo(ship.getX(), ship.getY(), opponent.getX(), opponent.getY());
    return angles::wrapDegrees(wanted - ship.getAngle());
}

PilotControls
steerAndFire(const Ship& ship, const Ship& opponent, int frame, const Throttle& throttle)
{
    PilotControls held;
    // With everyFrames 10 and forFrames 3 the ship thrusts in frames 0 to 2, 10 to 12 and so on.
    // everyFrames must not be 0.
    held.thrust = frame % throttle.everyFrames < throttle.forFrames;
    const float offNose = offNoseDeg(ship, opponent);
    // An angle of 20 turns left and 340 turns right; 2 or 358 is within the slack and turns
    // neither way. Exactly 180 goes right.
    held.left = offNose > REGISTRY_AIM_SLACK_DEG && offNose < angles::HALF_TURN_DEG;
    held.right = offNose >= angles::HALF_TURN_DEG && offNose < angles::FULL_TURN_DEG - REGISTRY_AIM_SLACK_DEG;
    held.primary = true;
    held.secondary = true;
    held.special = true;
    return held;
}

// ---------------------------------------------------------------------------

void
RegistryDuel::start(std::uint32_t seed)
{
    ASSERT_NO_FATAL_FAILURE(linkGameData(field.getScratch().getPath()));
    fightSeed = seed;
}

// Needs start() first, for the linked images and the seed. The ship pointers are set last, so
// ship() may be used only once this has succeeded.
void
RegistryDuel::place(content::ShipId first, content::ShipId second)
{
    const content::ShipId ids[] = {first, second};
    for (int slot = 0; slot < 2; ++slot) {
        ASSERT_TRUE(shipFrames[slot].load(content::SHIPS[ids[slot]].animationFile, field.getScreen()));
    }
    Fight::Setup choices;
    choices.level = content::LOREN_GALAXY;
    choices.ships = {first, second};
    choices.areaWidth = SCREEN_W;
    choices.areaHeight = SCREEN_H;
    choices.seed = fightSeed;
    Fight::Assets assets;
    assets.shipFrames = {&shipFrames[0], &shipFrames[1]};
    assets.background = field.getBackground();
    assets.effects = &effects;
    ASSERT_TRUE(arena.setup(choices, assets));
    for (int slot = 0; slot < 2; ++slot) {
        ships[slot] = arena.getShip(slot);
    }
}

int
RegistryDuel::fight(const Throttle& throttle, const std::function<void()>& afterFrame)
{
    for (frames = 0; frames < FRAME_LIMIT && !arena.isDecided(); ++frames) {
        FightInput input;
        if (arena.takesControls()) {
            // Both seats are worked out before the step, so neither pilot sees the other's move of
            // the same frame.
            input.seats = {steerAndFire(*ships[0], *ships[1], frames, throttle),
                           steerAndFire(*ships[1], *ships[0], frames, throttle)};
        }
        arena.step(FRAME_MS, input);
        arena.getRegistry().drawAll();
        if (afterFrame) {
            afterFrame();
        }
    }
    return arena.getDestroyedShip();
}

// ---------------------------------------------------------------------------

DuelClock::DuelClock(float frameMs)
    : step(frameMs)
{
}

// The first reading runs the script with frame 0 and the second with frame 1. frames() is one less
// than the readings taken, because the first one only gives the match its starting time.
float
DuelClock::ticks()
{
    now += step;
    const int frame = calls++;
    if (script) {
        script(frame);
    }
    return now;
}

const std::array<Controls, 2> PLAYER_KEYS{{
    {SDLK_UP, SDLK_LEFT, SDLK_RIGHT, SDLK_PERIOD, SDLK_COMMA, SDLK_m},
    {SDLK_y, SDLK_g, SDLK_j, SDLK_c, SDLK_x, SDLK_z},
}};

// Player 1 starts on the right and turns left to face the opponent; player 2 starts
// on the left and turns right.
DuelPilot::DuelPilot(int slot, const Flight& plan, float frameTimeMs)
    : keys(PLAYER_KEYS[slot])
    , flight(plan)
    , frameMs(frameTimeMs)
    , turnsLeft(slot == 0)
    , acrossDeg(slot == 0 ? angles::HALF_TURN_DEG : 0.0f)
{
}

void
DuelPilot::start()
{
    // A hunter has nothing to steer by until fly() gets the ships, so it starts with no key held.
    if (flight.tactics == nullptr) {
        Intent turning;
        turning.left = turnsLeft;
        turning.right = !turnsLeft;
        hold(turning);
    }
}

void
DuelPilot::fly(int frame, const Ship& self, const Ship& opponent, bool decided)
{
    if (flight.tactics == nullptr) {
        hold(faceAcross(frame, self));
        return;
    }
    if (decided || opponent.isDying()) {
        // An empty intent releases every key still held.
        hold(Intent());
        return;
    }
    float turn = offNoseDeg(self, opponent);
    if (turn > angles::HALF_TURN_DEG) {
        turn -= angles::FULL_TURN_DEG;
    }
    // One frame of turning moves the nose this far; within half of it the aim is as
    // good as it gets.
    const float halfStep = flight.turnRateDegPer20Ms * frameMs * TURN_RATE_PERIODS_PER_MS / 2.0f;
    const float distance = angles::distance(self.getX(), self.getY(), opponent.getX(), opponent.getY());
    // At 4 degrees per 20 ms and 16 ms frames a step is 3.2 degrees, so 1.6 or less counts as
    // aimed. Turning on from there would only swing the nose to the other side. The 0.01 absorbs
    // float rounding.
    const Sight sight{turn, distance, std::abs(turn) <= halfStep + 0.01f};
    Intent intent = flight.tactics(sight);
    // Steering is decided here, so whatever the tactics put in left and right is overwritten.
    intent.left = !sight.aimed && sight.turnDeg > 0.0f;
    intent.right = !sight.aimed && sight.turnDeg < 0.0f;
    hold(intent);
}

Intent
DuelPilot::faceAcross(int frame, const Ship& self)
{
    // The first aimed frame is kept for good: the ship never turns again, even if its angle
    // changes later.
    if (aimedAt < 0 && std::abs(self.getAngle() - acrossDeg) < ACROSS_AIM_SLACK_DEG) {
        aimedAt = frame;
    }
    Intent intent;
    if (aimedAt < 0) {
        intent.left = turnsLeft;
        intent.right = !turnsLeft;
        return intent;
    }
    const int sinceAimed = frame - aimedAt;
    // With a pulse of 30 the primary is let go at 30, 60 and so on after aiming. Testing for 0
    // first avoids a division by zero, and the sinceAimed test keeps the very first frame pressed.
    intent.primary = flight.pulsePrimaryFrames == 0 || sinceAimed == 0 || sinceAimed % flight.pulsePrimaryFrames != 0;
    intent.secondary = true;
    intent.special = !flight.tapSpecial || sinceAimed < SPECIAL_TAP_FRAMES;
    return intent;
}

void
DuelPilot::hold(const Intent& intent)
{
    set(keys.thrust, intent.thrust);
    set(keys.left, intent.left);
    set(keys.right, intent.right);
    set(keys.primary, intent.primary);
    set(keys.secondary, intent.secondary);
    set(keys.special, intent.special);
}

void
DuelPilot::set(SDLKey key, bool down)
{
    // A key not seen before is entered as up, so releasing it sends no event.
    bool& isHeld = held[key];
    if (isHeld == down) {
        return;
    }
    isHeld = down;
    pushKey(key, down);
}

// ---------------------------------------------------------------------------

MatchDuel::~MatchDuel()
{
    // The match goes first because it was given the clock and the sound. Left to the members' own
    // destructors, all three would outlive the settings' shutdown.
    match.reset();
    clock.reset();
    audio.reset();
    if (loaded) {
        settings.shutdown();
    }
}

void
MatchDuel::start(const Pace& fightPace)
{
    pace = fightPace;
    ASSERT_NO_FATAL_FAILURE(linkGameData(dir.getPath()));
    dir.write("Voidarc.ini", MATCH_SETTINGS);
    ASSERT_TRUE(settings.load("Voidarc.ini"));
    loaded = true;
    audio = std::make_unique<AudioManager>();
    SDL_Event stale;
    // Events left in the queue by an earlier test would otherwise reach this match as key presses.
    while (SDL_PollEvent(&stale) != 0) {
    }
    // Seeded before the match is built, so that draws made while building or setting it up also
    // follow from the seed.
    seedRandom(pace.seed);
    clock = std::make_unique<DuelClock>(pace.frameMs);
    match = std::make_unique<Match>(*clock);
}

bool
MatchDuel::setup(int ship1, int ship2)
{
    if (!match->setup(&settings, audio.get(), LEVEL, ship1, ship2)) {
        return false;
    }
    seats::seatPilots(*match);
    return true;
}

int
MatchDuel::fight(int attacker, const Flight& flight)
{
    const Ship& self = *match->getShip(attacker);
    const Ship& opponent = *match->getShip(1 - attacker);
    DuelPilot pilot(attacker, flight, pace.frameMs);
    pilot.start();
    decidedAt = -1;
    // The script holds references to this function's locals, so it is cleared as soon as run()
    // returns.
    clock->onEveryFrame([&](int frame) {
        const bool decided = !match->getResultText().empty();
        pilot.fly(frame, self, opponent, decided);
        if (decidedAt < 0 && decided) {
            decidedAt = frame;
        }
        // Tested for equality, so Escape is pressed only once.
        if (frame == pace.frameLimit) {
            pushKey(SDLK_ESCAPE, true);
        }
    });
    const int result = match->run();
    clock->onEveryFrame(nullptr);
    return result;
}

} // namespace duelkit
