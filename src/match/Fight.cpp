// One fight as its rules see it, stepped a frame at a time.
#include "match/Fight.h"

#include "base/ErrorLog.h"
#include "base/Random.h"
#include "base/StateDigest.h"
#include "base/ToString.h"
#include "content/SectorTable.h"
#include "content/ShipTable.h"
#include "graphics/SpriteBase.h"
#include "match/SectorFactory.h"
#include "match/ShipFactory.h"
#include "ships/Ship.h"

namespace {

constexpr float PLAYER1_START_X_SHARE = 0.75f;
constexpr float PLAYER2_START_X_SHARE = 0.25f;
constexpr float START_Y_SHARE = 0.5f;
constexpr float START_X_SHARES[players::COUNT] = {PLAYER1_START_X_SHARE, PLAYER2_START_X_SHARE};
// Streams seeded from one fight seed start apart by these.
constexpr std::uint32_t LOOKS_SEED_SALT = 0x5BD1E995u;
constexpr std::uint32_t PILOT_SEED_SALT = 0x27D4EB2Fu;

} // namespace

bool
Fight::isPlayable(int level, int ship1, int ship2)
{
    bool playable = true;
    if (!content::isSectorIndex(level)) {
        logError("ERROR: Level index " + toString(level) + " is out of range.");
        playable = false;
    }
    for (int index : {ship1, ship2}) {
        if (!content::isShipIndex(index)) {
            logError("ERROR: Ship index " + toString(index) + " is out of range.");
            playable = false;
        }
    }
    return playable;
}

bool
Fight::setup(const Setup& fightChoices, const Assets& assets)
{
    if (built || !isPlayable(fightChoices.level, fightChoices.ships[players::SLOT_ONE],
                             fightChoices.ships[players::SLOT_TWO])) {
        return false;
    }
    built = true;
    choices = fightChoices;
    rules.reseed(choices.seed);
    looks.reseed(choices.seed ^ LOOKS_SEED_SALT);
    const RandomBinding streams(rules, looks);

    // Every object takes the play area from the set it is drawn from.
    for (SpriteBase* frames : {assets.shipFrames[0], assets.shipFrames[1], assets.hazardFrames}) {
        if (frames != nullptr) {
            frames->setPlayArea(choices.areaWidth, choices.areaHeight);
        }
    }
    std::unique_ptr<Ship> ships[SEATS];
    for (int slot = 0; slot < SEATS; ++slot) {
        ships[slot] = ShipFactory::build(choices.ships[static_cast<std::size_t>(slot)]);
    }
    Ship& first = *ships[players::SLOT_ONE];
    Ship& second = *ships[players::SLOT_TWO];
    // The hazards come first: where they start is the fight's first draws.
    if (content::sector(choices.level).hazardFile != nullptr && assets.hazardFrames != nullptr) {
        SectorFactory::buildHazards(choices.level, {registry, *assets.hazardFrames, assets.background, assets.effects,
                                                    first, second, choices.areaWidth, choices.areaHeight});
    }
    for (int slot = 0; slot < SEATS; ++slot) {
        Ship& ship = *ships[slot];
        ship.load(assets.shipFrames[static_cast<std::size_t>(slot)], assets.background, assets.effects,
                  players::playerOf(slot));
        ship.setX(START_X_SHARES[slot] * static_cast<float>(choices.areaWidth));
        ship.setY(START_Y_SHARE * static_cast<float>(choices.areaHeight));
    }
    first.setTarget(second.xRef(), second.yRef());
    second.setTarget(first.xRef(), first.yRef());
    registry.addShip(std::move(ships[players::SLOT_ONE]));
    registry.addShip(std::move(ships[players::SLOT_TWO]));
    return true;
}

void
Fight::step(float frameMs, const FightInput& input)
{
    left = left || input.leave;
    if (!built) {
        return;
    }
    const RandomBinding streams(rules, looks);
    if (input.pause) {
        registry.settle();
        return;
    }
    // The controls count from the second frame of play: the first one's frame time
    // still holds the wait before it.
    if (playStarted) {
        for (int slot = 0; slot < SEATS; ++slot) {
            steerShip(registry.getShip(slot), input.seats[static_cast<std::size_t>(slot)]);
        }
    }
    playStarted = true;
    registry.step(frameMs);
    ++framesPlayed;
}

void
Fight::wait()
{
    if (built) {
        const RandomBinding streams(rules, looks);
        registry.settle();
    }
}

std::uint64_t
Fight::digest() const
{
    StateDigest digest;
    registry.digest(digest);
    digest.add(rules.getState());
    digest.add(looks.getState());
    digest.add(registry.getDestroyedShip());
    return digest.value();
}

std::uint32_t
Fight::pilotSeed(std::uint32_t fightSeed, int slot)
{
    return fightSeed ^ (PILOT_SEED_SALT * static_cast<std::uint32_t>(slot + 1));
}

void
Fight::steerShip(Ship* ship, const PilotControls& held)
{
    if (ship == nullptr) {
        return;
    }
    if (held.thrust) {
        ship->thrust();
    }
    if (held.left) {
        ship->turnLeft();
    }
    if (held.right) {
        ship->turnRight();
    }
    if (held.primary) {
        ship->firePrimary();
    }
    if (held.secondary) {
        ship->fireSecondary();
    }
    if (held.special) {
        ship->fireSpecial();
    }
}
