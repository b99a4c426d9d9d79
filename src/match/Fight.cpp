// One fight as its rules see it, stepped a frame at a time.
#include "match/Fight.h"

#include <algorithm>
#include <utility>

#include "audio/SoundPlayer.h"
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

// Builds two ships and a sector's hazards from a set of choices and a seed, then advances them
// frame by frame from the seats' controls. The objects live in the registry, and their chance
// comes from two random streams that the fight keeps for itself. The whole state can be saved to a
// snapshot and restored, both through serialize, so play can go back and run again. setup must
// succeed first, because it also measures the snapshot layout, and a snapshot must go through
// prepare before save accepts it.
constexpr float PLAYER1_START_X_SHARE = 0.75f;
constexpr float PLAYER2_START_X_SHARE = 0.25f;
constexpr float START_Y_SHARE = 0.5f;
// Indexed by slot: in an area 800 wide, slot 0 starts at x 600 and slot 1 at x 200.
constexpr float START_X_SHARES[players::COUNT] = {PLAYER1_START_X_SHARE, PLAYER2_START_X_SHARE};
// Fixed texts, because layOutSnapshots hands them to prepareErrorLine before play and save and
// restore later log the very same lines.
constexpr const char* UNPREPARED_SAVE = "ERROR: A fight was saved into a snapshot not prepared for it.";
constexpr const char* UNKNOWN_LINK = "ERROR: A fight's snapshot met a link to a place it does not know.";
constexpr const char* FOREIGN_RESTORE = "ERROR: A fight was restored from a snapshot not saved from it.";
// What a difference outside every object's section lies in.
constexpr const char* FIGHT_SECTION_NAME = "the fight";
// Streams seeded from one fight seed start apart by these.
constexpr std::uint32_t LOOKS_SEED_SALT = 0x5BD1E995u;
constexpr std::uint32_t PILOT_SEED_SALT = 0x27D4EB2Fu;

// Mutes player for as long as it lives, when asked to; the player's own muting
// comes back after.
class MutedWhile final {
public:
    MutedWhile(SoundPlayer* soundPlayer, bool mute)
        : player(soundPlayer), wasMuted(soundPlayer != nullptr && soundPlayer->isMuted())
    {
        if (player != nullptr && mute) {
            player->setMuted(true);
        }
    }
    // Puts back the state found at construction even when no muting was asked for, so a change
    // made to the player's muting in between is undone.
    ~MutedWhile()
    {
        if (player != nullptr) {
            player->setMuted(wasMuted);
        }
    }
    MutedWhile(const MutedWhile&) = delete;
    MutedWhile& operator=(const MutedWhile&) = delete;

private:
    SoundPlayer* player;
    bool wasMuted;
};

} // namespace

// Checks every index without stopping at the first bad one, so a wrong level and a wrong ship are
// both logged.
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

// Works once per fight: a second call returns false and changes nothing, as does a choice
// isPlayable turns down.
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
    // Both ships are built ahead of the hazards, which are given references to them, but loaded
    // and placed after the hazards have made their draws.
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
    // Each ship aims by the other's coordinates, so both must exist by now. The references first
    // and second are used here, as the pointers in ships are empty once moved into the registry
    // below.
    first.setTarget(second.xRef(), second.yRef());
    second.setTarget(first.xRef(), first.yRef());
    registry.addShip(std::move(ships[players::SLOT_ONE]));
    registry.addShip(std::move(ships[players::SLOT_TWO]));
    effects = assets.effects;
    SDL_Surface* screen = assets.shipFrames[0] != nullptr ? assets.shipFrames[0]->getScreen() : nullptr;
    registry.setBackdrop(assets.background, screen, choices.areaWidth, choices.areaHeight);
    for (SpriteBase* frames : {assets.shipFrames[0], assets.shipFrames[1], assets.hazardFrames}) {
        links.add(frames);
    }
    // Comes last, since the size and sections measured hold only for the full set of objects and
    // links.
    layOutSnapshots();
    return true;
}

void
Fight::layOutSnapshots()
{
    // Logged, should it come to that, in the middle of play.
    for (const char* message : {UNPREPARED_SAVE, UNKNOWN_LINK, FOREIGN_RESTORE}) {
        prepareErrorLine(message);
    }
    registry.offerLinkPlaces(links);
    links.finish();
    // A dry run of serialize: the offset it reaches is the number of bytes a snapshot needs, and
    // the sections it notes tell which bytes belong to which object.
    StateArchive measure = StateArchive::measuring(&sections);
    serialize(measure);
    snapshotSize = measure.getOffset();

    // The mark ties a snapshot to the choices, seed and size of its fight, so one from a different
    // sector or seed is refused even when its size matches.
    StateDigest mark;
    for (std::int32_t value : {choices.level, choices.ships[0], choices.ships[1], choices.areaWidth,
                               choices.areaHeight}) {
        mark.add(value);
    }
    mark.add(choices.seed);
    mark.add(static_cast<std::uint64_t>(snapshotSize));
    snapshotMark = mark.value();

    std::vector<std::pair<const void*, std::string>> names;
    registry.forEachObject([&](Object& object, const std::string& name) { names.emplace_back(&object, name); });
    sectionNames.reserve(sections.size());
    for (const StateArchive::Section& section : sections) {
        std::string name;
        for (const auto& [object, objectName] : names) {
            if (object == section.object) {
                name = objectName;
                break;
            }
        }
        // Pushed for every section, named or not, because firstDifference uses one index for both
        // lists.
        sectionNames.push_back(name);
    }
}

// Measuring, saving and restoring all run through here, so the fields keep one order and size in
// all three. furthestFramePlayed is not among them: it has to outlive a restore for step to know
// which frames were played before.
void
Fight::serialize(StateArchive& io)
{
    registry.serialize(io);
    for (Random* stream : {&rules, &looks}) {
        std::uint32_t state = stream->getState();
        io.field(state);
        if (io.isRestoring()) {
            stream->setState(state);
        }
    }
    io.field(playStarted);
    io.field(left);
    io.field(framesPlayed);
}

void
Fight::prepare(Snapshot& snapshot) const
{
    if (!snapshot.fits(snapshotSize, snapshotMark)) {
        snapshot.reserve(snapshotSize, snapshotMark);
    }
    // Unfilled until save succeeds, so restore refuses a snapshot that was only prepared.
    snapshot.setFilled(false);
}

bool
Fight::save(Snapshot& snapshot)
{
    if (!built || !snapshot.fits(snapshotSize, snapshotMark)) {
        logError(UNPREPARED_SAVE);
        return false;
    }
    StateArchive io = StateArchive::saving(snapshot.data(), snapshot.size(), links);
    serialize(io);
    // A failed save may have written part of the state; leaving the snapshot unfilled keeps
    // restore from using it.
    snapshot.setFilled(!io.hasFailed());
    if (io.hasFailed()) {
        logError(UNKNOWN_LINK);
    }
    return !io.hasFailed();
}

bool
Fight::restore(const Snapshot& snapshot)
{
    // Everything is checked before serialize runs, since that overwrites the live fight as it
    // reads.
    if (!built || !snapshot.isFilled() || !snapshot.fits(snapshotSize, snapshotMark)) {
        logError(FOREIGN_RESTORE);
        return false;
    }
    StateArchive io = StateArchive::restoring(snapshot.data(), snapshot.size(), links);
    serialize(io);
    registry.requestRepaint();
    return true;
}

std::string
Fight::firstDifference(const Snapshot& first, const Snapshot& second) const
{
    if (first.sameState(second)) {
        return std::string();
    }
    if (!first.fits(snapshotSize, snapshotMark) || !second.fits(snapshotSize, snapshotMark) || !first.isFilled()
        || !second.isFilled()) {
        return "a snapshot not saved from this fight";
    }
    std::size_t offset = 0;
    // The scan has no bound of its own; it relies on sameState having found a difference between
    // two filled snapshots of equal size.
    while (first.data()[offset] == second.data()[offset]) {
        ++offset;
    }
    // The innermost section holding the byte: a weapon's lies inside its ship's.
    const std::string* name = nullptr;
    // One more than the whole snapshot, so even a section covering all of it can win. With a ship
    // at bytes 0 to 400 and its weapon at 120 to 180, offset 130 picks the weapon, 60 being less
    // than 400.
    std::size_t narrowest = snapshotSize + 1;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const StateArchive::Section& section = sections[i];
        if (offset >= section.begin && offset < section.end && section.end - section.begin < narrowest) {
            narrowest = section.end - section.begin;
            name = &sectionNames[i];
        }
    }
    return name != nullptr ? *name : FIGHT_SECTION_NAME;
}

void
Fight::step(float frameMs, const FightInput& input)
{
    // Noted before the other checks, so a wish to leave counts while paused too, and later input
    // cannot take it back.
    left = left || input.leave;
    if (!built) {
        return;
    }
    const RandomBinding streams(rules, looks);
    if (input.pause) {
        registry.settle();
        return;
    }
    // Frames played again after a restore stay silent. If play had reached 100 frames and went
    // back to 90, the steps from 90 to 99 are muted and the next is heard. It covers the steering
    // as well as the registry's step.
    const MutedWhile heardBefore(effects, framesPlayed < furthestFramePlayed);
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
    furthestFramePlayed = std::max(furthestFramePlayed, framesPlayed);
}

void
Fight::wait()
{
    if (built) {
        const RandomBinding streams(rules, looks);
        registry.settle();
    }
}

// Leaves out playStarted, left and the frame counts, so fights that differ only in those give the
// same value.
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
    // The slot is raised by one so that slot 0 is salted too; multiplying by 0 would hand it the
    // fight's own seed.
    return fightSeed ^ (PILOT_SEED_SALT * static_cast<std::uint32_t>(slot + 1));
}

// The controls act independently and in this fixed order, so left and right held together both
// reach the ship. An absent ship is passed over.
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
