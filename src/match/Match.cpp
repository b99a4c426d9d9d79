// Building a fight from the players' choices and running it to its result.
#include "match/Match.h"

#include <SDL.h>

#include <memory>

#include "audio/AudioManager.h"
#include "base/Player.h"
#include "base/Random.h"
#include "content/SectorTable.h"
#include "content/ShipTable.h"
#include "match/FrameClock.h"
#include "match/MatchDriver.h"
#include "match/MatchPlayback.h"
#include "match/MatchRecorder.h"
#include "platform/Settings.h"
#include "ships/Ship.h"

namespace {

FrameClock systemClock;

// Two 15-bit draws make a fight's seed.
constexpr int FIGHT_SEED_HIGH_SHIFT = 15;
constexpr int PLAYER1_SLOT = players::SLOT_ONE;
constexpr int PLAYER2_SLOT = players::SLOT_TWO;

constexpr const char* RESULT_FONT_FILE = "Data/Font/NASALIZA.TTF";
constexpr int RESULT_FONT_POINTS = 80;
constexpr int RESULT_RED = 0;
constexpr int RESULT_GREEN = 150;
constexpr int RESULT_BLUE = 200;
constexpr const char* PLAYER1_WINS = "Player 1 wins!";
constexpr const char* PLAYER2_WINS = "Player 2 wins!";

constexpr int CLOSING_FADE_MS = 3000;
constexpr int LEAVING_FADE_MS = 1000;
// An online fight's notice sits three quarters of the way down the field.
constexpr int NOTICE_HEIGHT_SHARE = 3;
constexpr int NOTICE_HEIGHT_PARTS = 4;
// Frames an online match goes on showing its end before it closes.
constexpr int LINGER_FRAMES = 60;

} // namespace

Match::Match()
    : Match(systemClock)
{
}

Match::Match(FrameClock& frameClock)
    : clock(frameClock)
    , previousTick(clock.ticks())
    , currentTick(previousTick)
{
}

Match::~Match() = default;

bool
Match::setup(Settings* gameSettings, AudioManager* gameAudio, int level, int ship1, int ship2, PilotKind pilot1,
             PilotKind pilot2)
{
    if (setUp) {
        return true;
    }
    // Every fight has a seed of its own, drawn from the stream the game seeds with
    // the calendar time at start.
    const std::uint32_t seed = static_cast<std::uint32_t>(unboundRandom().next()) << FIGHT_SEED_HIGH_SHIFT
                               ^ static_cast<std::uint32_t>(unboundRandom().next());
    return setupSeeded(gameSettings, gameAudio, level, ship1, ship2, pilot1, pilot2, seed);
}

bool
Match::setupSeeded(Settings* gameSettings, AudioManager* gameAudio, int level, int ship1, int ship2,
                   PilotKind pilot1, PilotKind pilot2, std::uint32_t seed)
{
    if (setUp) {
        return true;
    }
    if (!Fight::isPlayable(level, ship1, ship2)) {
        return false;
    }
    setUp = true;
    settings = gameSettings;
    audio = gameAudio;
    SDL_Surface* screen = settings->getScreen();
    const int width = settings->getResX();
    const int height = settings->getResY();

    const int shipIndexes[PLAYER_COUNT] = {ship1, ship2};
    for (int slot = 0; slot < PLAYER_COUNT; ++slot) {
        // Two pilots of the same ship share one set, and with it its turned copies.
        const bool sharesFrames = slot == PLAYER2_SLOT && ship2 == ship1;
        shipFramesOf[slot] = &shipFrames[sharesFrames ? PLAYER1_SLOT : slot];
        if (!sharesFrames) {
            shipFrames[slot].load(content::ship(shipIndexes[slot]).animationFile, screen);
        }
    }

    const content::SectorRow& sector = content::sector(level);
    background.load(sector.backgroundFile, width, height, screen);
    if (sector.hazardFile != nullptr) {
        hazardFrames.load(sector.hazardFile, screen);
        hasHazards = true;
    }
    Fight::Assets assets;
    assets.shipFrames = {shipFramesOf[PLAYER1_SLOT], shipFramesOf[PLAYER2_SLOT]};
    assets.hazardFrames = sector.hazardFile != nullptr ? &hazardFrames : nullptr;
    assets.background = background.getImage();
    assets.effects = &audio->effects;
    Fight::Setup choices;
    choices.level = level;
    choices.ships = {ship1, ship2};
    choices.areaWidth = width;
    choices.areaHeight = height;
    choices.seed = seed;
    fight.setup(choices, assets);

    if (settings->isMusicOn()) {
        audio->music.load(sector.musicFile);
        audio->music.play();
    }
    countdown.init(screen, background.getImage());
    font.open(screen, RESULT_FONT_FILE, RESULT_FONT_POINTS);
    font.setEncoding(Font::UTF8);
    font.setColor(RESULT_RED, RESULT_GREEN, RESULT_BLUE);
    pauseLabel.open(screen, background.getImage(), RESULT_FONT_FILE);
    noticeLabel.open(screen, background.getImage(), RESULT_FONT_FILE);
    pilotMarkers.init(screen, background.getImage(), ship1 == ship2);

    pilotKinds = {pilot1, pilot2};
    return true;
}

void
Match::handOver(int slot, std::unique_ptr<Pilot> pilot)
{
    if (setUp && slot >= 0 && slot < PLAYER_COUNT && pilot) {
        pilots[slot] = std::move(pilot);
    }
}

int
Match::run()
{
    return loop(nullptr);
}

int
Match::replay(MatchPlayback& playback)
{
    return loop(&playback);
}

int
Match::loop(MatchPlayback* playback)
{
    if (!setUp) {
        return Fight::NO_SHIP;
    }
    startShowing();

    bool goesOn = true;
    while (goesOn && !timeline.isOver()) {
        noteUncoveredWindow();
        input.poll();
        if (playback != nullptr) {
            goesOn = replayFrames(*playback);
        } else {
            playFrame(dt, readInput());
        }

        draw();
        updates.present();

        currentTick = clock.ticks();
        dt = currentTick - previousTick;
        previousTick = currentTick;
    }
    return stopShowing();
}

int
Match::runDriven(MatchDriver& driver, int localSeat)
{
    if (!setUp || localSeat < 0 || localSeat >= PLAYER_COUNT) {
        return Fight::NO_SHIP;
    }
    startShowing();
    bool pausedBefore = false;
    // Once over here, the session goes on a little so the other machine gets the last
    // controls it needs, however many packets are lost.
    int lingering = LINGER_FRAMES;
    while (!driver.isEnded() && lingering > 0) {
        noteUncoveredWindow();
        input.poll();
        const bool pausePressed = input.isPaused() != pausedBefore;
        pausedBefore = input.isPaused();
        PilotControls local;
        if (!paused && timeline.asksPilots(fight) && pilots[localSeat]) {
            local = pilots[localSeat]->controls(FrameClock::PACED_FRAME_MS);
        }
        driver.turn(static_cast<double>(clock.ticks()), local, pausePressed, input.isQuit() || input.isEscape());
        notice = driver.notice();
        if (timeline.isOver() && driver.isSettled()) {
            --lingering;
        }
        draw();
        updates.present();
    }
    return stopShowing();
}

void
Match::stepDriven(const FightInput& commands, bool replaying)
{
    paused = commands.pause;
    const MatchTimeline::Frame frame = timeline.advance(fight, FrameClock::PACED_FRAME_MS, commands);
    resultText = !fight.isDecided() ? "" : fight.getDestroyedShip() == PLAYER1_SLOT ? PLAYER2_WINS : PLAYER1_WINS;
    if (replaying) {
        return;
    }
    if (frame.played) {
        pilotMarkers.update(FrameClock::PACED_FRAME_MS);
    }
    if (frame.closing) {
        audio->music.fadeOut(CLOSING_FADE_MS);
    }
    if (frame.countedDown) {
        countdown.update(FrameClock::PACED_FRAME_MS);
    }
}

void
Match::startShowing()
{
    SDL_Surface* screen = settings->getScreen();
    // The whole backdrop is drawn once; after that every object restores only its own area.
    background.draw();
    SDL_Flip(screen);
    // From here on only the rectangles each frame changed are shown.
    updates.startRecording(screen);
}

int
Match::stopShowing()
{
    updates.stopRecording();
    audio->music.fadeOut(LEAVING_FADE_MS);
    return fight.getDestroyedShip();
}

bool
Match::replayFrames(MatchPlayback& playback)
{
    if (input.isQuit() || input.isEscape()) {
        return false;
    }
    replayHeld = input.isReplayHeld();
    if (replayHeld) {
        return true;
    }
    const int frames = input.isFastForward() ? FAST_REPLAY_FRAMES : 1;
    for (int frame = 0; frame < frames && !timeline.isOver(); ++frame) {
        float frameMs = 0.0f;
        FightInput commands;
        if (!playback.nextFrame(frameMs, commands)) {
            return false;
        }
        playFrame(frameMs, commands);
    }
    return true;
}

void
Match::playFrame(float frameMs, const FightInput& commands)
{
    paused = commands.pause;
    const MatchTimeline::Frame frame = timeline.advance(fight, frameMs, commands);
    if (frame.played) {
        pilotMarkers.update(frameMs);
    }
    if (frame.decided) {
        resultText = fight.getDestroyedShip() == PLAYER1_SLOT ? PLAYER2_WINS : PLAYER1_WINS;
    }
    if (frame.closing) {
        audio->music.fadeOut(CLOSING_FADE_MS);
    }
    if (frame.countedDown) {
        countdown.update(frameMs);
    }
    if (recorder != nullptr) {
        recorder->recordFrame(frameMs, commands, fight);
    }
}

FightInput
Match::readInput()
{
    FightInput commands;
    commands.leave = input.isQuit() || input.isEscape();
    commands.pause = input.isPaused();
    // A pilot is asked only on the frames whose controls count, as it always was.
    if (!commands.pause && timeline.asksPilots(fight)) {
        // Player 1's pilot decides first.
        for (int slot = 0; slot < PLAYER_COUNT; ++slot) {
            if (pilots[slot]) {
                commands.seats[static_cast<std::size_t>(slot)] = pilots[slot]->controls(dt);
            }
        }
    }
    return commands;
}

void
Match::noteUncoveredWindow()
{
    // A window uncovered or brought back shows whatever was there before until each
    // part is shown again, so the next frame is shown whole.
    SDL_PumpEvents();
    SDL_Event event;
    if (SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_VIDEOEXPOSEMASK | SDL_ACTIVEEVENTMASK) > 0) {
        updates.addWholeScreen();
    }
}

void
Match::draw()
{
    // No lock around drawing: everything here is blits, and a blit onto a locked
    // surface fails, so a screen that needs locking would stay blank. The countdown
    // is erased before anything is drawn: erased after the ships were drawn, it would
    // wipe them from under its translucent pieces.
    countdown.erase();
    // The pause word and the pilots' markers sit over the objects: they are erased
    // before the objects are drawn again, and drawn again after them.
    pauseLabel.erase();
    noticeLabel.erase();
    pilotMarkers.erase();
    fight.getRegistry().drawAll();
    for (int slot = 0; slot < PLAYER_COUNT; ++slot) {
        const Ship* ship = fight.getShip(slot);
        if (ship != nullptr && ship->isActive() && !ship->isDying()) {
            pilotMarkers.draw(ship->getPlayer(), ship->getX(), ship->getY(), ship->getSprite().getHeight());
        }
    }
    if (timeline.isCountingDown()) {
        countdown.draw(settings->getResX() / 2, settings->getResY() / 2);
    }
    if (!resultText.empty()) {
        const int x = (settings->getResX() - font.textWidth(resultText)) / 2;
        const int y = (settings->getResY() - font.textHeight(resultText)) / 2;
        font.drawBlended(resultText, x, y);
    }
    if (paused || replayHeld) {
        pauseLabel.draw(settings->getResX() / 2, settings->getResY() / 2);
    }
    if (notice != nullptr && notice[0] != '\0') {
        noticeLabel.draw(settings->getResX() / 2, settings->getResY() * NOTICE_HEIGHT_SHARE / NOTICE_HEIGHT_PARTS,
                         notice);
    }
}
