// The registry's passes over ships, hazards and explosions, and the hit rules.
#include "match/ObjectManager.h"

#include "base/LinkBook.h"
#include "base/StateArchive.h"
#include "base/StateDigest.h"
#include "graphics/ScreenUpdates.h"
#include "obstacles/Obstacle.h"
#include "ships/Ship.h"
#include "weapons/Weapon.h"

namespace {

// Moves, hit-tests and paints the objects of a match, which sit in fixed tables of slots. A frame
// of play goes through step: objects advance, hits are dealt, a finished ship death is looked for,
// and settle conceals and reveals. Painting is a separate call, drawAll. The conceal and reveal
// orders in settle match the orders of eraseAll and drawAll, so a change of layer order has to be
// made in both places. Weapons are reached through POOLS, and weapons and hazards alike take their
// explosions from one shared pool.
constexpr int NO_SHIP = -1;
// Hazards pass this in place of a ship index when asked where they explode.
constexpr int HAZARD_EXPLOSION_OWNER = -1;

// A ship's three weapon pools, in the order every pass walks them.
struct PoolAccess {
    // Pointers to member functions, so one loop can walk the three pools that Ship offers through
    // separate getters.
    Weapon* (Ship::*weapon)(int);
    int (Ship::*count)() const;
};

constexpr PoolAccess POOLS[] = {
    {&Ship::primaryWeapon, &Ship::primaryCount},
    {&Ship::secondaryWeapon, &Ship::secondaryCount},
    {&Ship::specialWeapon, &Ship::specialCount},
};

// Calls action on every weapon of every pool of ship, in pool and index order.
template <typename Action>
void
forEachWeapon(Ship& ship, Action action)
{
    for (const PoolAccess& pool : POOLS) {
        const int count = (ship.*pool.count)();
        for (int i = 0; i < count; ++i) {
            // A pool may answer null for an index below its count; action never sees such an
            // entry.
            if (Weapon* weapon = (ship.*pool.weapon)(i)) {
                action(*weapon);
            }
        }
    }
}

// The object is taken by value, so the table either receives it by move or, when no slot is free,
// the parameter's own end destroys it.
template <typename Table, typename Pointer>
bool
storeInFirstEmptySlot(Table& table, Pointer object)
{
    for (auto& slot : table) {
        if (!slot) {
            slot = std::move(object);
            return true;
        }
    }
    return false;
}

// The index is checked against the table's own size, so one helper serves tables of different
// lengths: index 25 gives null for the back hazards but is a valid slot of the front ones.
template <typename Table>
auto
slotAt(const Table& table, int index) -> decltype(table[0].get())
{
    if (index < 0 || index >= static_cast<int>(table.size())) {
        return nullptr;
    }
    return table[index].get();
}

template <typename Table>
void
updateActive(Table& table, float dt)
{
    for (auto& object : table) {
        if (object && object->isActive()) {
            object->update(dt);
        }
    }
}

template <typename Table>
void
concealShown(Table& table)
{
    for (auto& object : table) {
        if (object && object->getSprite().isShown()) {
            object->conceal();
        }
    }
}

template <typename Table>
void
revealActive(Table& table)
{
    for (auto& object : table) {
        if (object && object->isActive()) {
            object->reveal();
        }
    }
}

// Goes by what is painted, not by what is active, so an object that left play since the last
// drawAll is still wiped off the screen.
template <typename Table>
void
erasePainted(Table& table)
{
    for (auto& object : table) {
        if (object && object->getSprite().isPainted()) {
            object->erase();
        }
    }
}

template <typename Table>
void
drawActive(Table& table)
{
    for (auto& object : table) {
        if (object && object->isActive()) {
            object->draw();
        }
    }
}

} // namespace

ObjectManager::ObjectManager() = default;

// Frees ships first, then back and front hazards, while the explosion pool still exists. Left to
// the language, members would go in reverse order of declaration: explosions first and ships last.
ObjectManager::~ObjectManager()
{
    for (auto& ship : ships) {
        ship.reset();
    }
    for (auto& hazard : backObstacles) {
        hazard.reset();
    }
    for (auto& hazard : frontObstacles) {
        hazard.reset();
    }
}

bool
ObjectManager::addShip(std::unique_ptr<Ship> ship)
{
    if (!storeInFirstEmptySlot(ships, std::move(ship))) {
        return false;
    }
    ++shipCount;
    return true;
}

bool
ObjectManager::addBackObstacle(std::unique_ptr<Obstacle> hazard)
{
    return storeInFirstEmptySlot(backObstacles, std::move(hazard));
}

bool
ObjectManager::addFrontObstacle(std::unique_ptr<Obstacle> hazard)
{
    return storeInFirstEmptySlot(frontObstacles, std::move(hazard));
}

Ship*
ObjectManager::getShip(int index) const
{
    return slotAt(ships, index);
}

Obstacle*
ObjectManager::getBackObstacle(int index) const
{
    return slotAt(backObstacles, index);
}

Obstacle*
ObjectManager::getFrontObstacle(int index) const
{
    return slotAt(frontObstacles, index);
}

Explosion*
ObjectManager::getExplosion(int index)
{
    if (index < 0 || index >= EXPLOSION_COUNT) {
        return nullptr;
    }
    return &explosions[index];
}

void
ObjectManager::step(float frameMs)
{
    // Hits are tested at the positions this frame's update produced. A weapon detonated in collide
    // becomes an explosion in the next update at the earliest, because this frame's pass over
    // detonated weapons is already done; a struck hazard can explode within collide itself.
    update(frameMs);
    collide();
    // Once a ship is named the look stops: the other ship's death, should it finish
    // during the closing time, leaves it in play.
    if (destroyedShip == NO_SHIP) {
        destroyedShip = findDestroyedShip();
    }
    // Comes last, so that objects which left play or started in this frame are concealed or
    // revealed by their new state.
    settle();
}

void
ObjectManager::settle()
{
    // Concealing ignores active on purpose: a spent object is concealed once more
    // after it was last shown, which is how it leaves the screen (and where a run
    // played once is found finished).
    concealShown(backObstacles);
    for (auto& ship : ships) {
        if (ship) {
            ship->conceal();
        }
    }
    concealShown(frontObstacles);
    for (Explosion& explosion : explosions) {
        if (explosion.getSprite().isShown()) {
            explosion.conceal();
        }
    }

    revealActive(backObstacles);
    for (auto& ship : ships) {
        // Asked of every ship, in play or not, so weapons do not drop out of this pass together
        // with their ship. Both ships' weapons are revealed before either ship.
        if (ship) {
            ship->revealWeapons();
        }
    }
    revealActive(ships);
    revealActive(frontObstacles);
    for (Explosion& explosion : explosions) {
        if (explosion.isActive()) {
            explosion.reveal();
        }
    }
}

void
ObjectManager::update(float dt)
{
    for (int i = 0; i < SHIP_CAPACITY; ++i) {
        if (Ship* ship = ships[i].get()) {
            // The ship decides what an update means while it is out of play.
            ship->update(dt);
            // Runs right after the ship's own update and before the explosion loop below, so an
            // explosion started here is already in the pool when that loop advances the active
            // ones.
            explodeDetonatedWeapons(*ship, i);
        }
    }
    updateActive(backObstacles, dt);
    updateActive(frontObstacles, dt);
    for (Explosion& explosion : explosions) {
        if (explosion.isActive()) {
            explosion.update(dt);
        }
    }
}

void
ObjectManager::collide()
{
    // Only the victim's state is checked, not the attacker's. A ship killed by the first call
    // therefore still lands its weapons' hits in the second, and both ships can go down in the
    // same frame.
    strikeWithWeapons(ships[0].get(), ships[1].get());
    strikeWithWeapons(ships[1].get(), ships[0].get());
    for (auto& hazard : backObstacles) {
        if (hazard && hazard->isActive()) {
            strikeWithHazard(*hazard);
        }
    }
    for (auto& hazard : frontObstacles) {
        if (hazard && hazard->isActive()) {
            strikeWithHazard(*hazard);
        }
    }
}

void
ObjectManager::eraseAll()
{
    erasePainted(backObstacles);
    for (auto& ship : ships) {
        if (ship) {
            ship->erase();
        }
    }
    erasePainted(frontObstacles);
    for (Explosion& explosion : explosions) {
        if (explosion.getSprite().isPainted()) {
            explosion.erase();
        }
    }
}

void
ObjectManager::setBackdrop(SDL_Surface* picture, SDL_Surface* target, int width, int height)
{
    backdrop = picture;
    screen = target;
    backdropWidth = width;
    backdropHeight = height;
}

void
ObjectManager::drawAll()
{
    if (repaintDue && screen != nullptr) {
        // Every sprite forgot what it painted, so the whole area is painted afresh.
        SDL_Rect area{0, 0, static_cast<Uint16>(backdropWidth), static_cast<Uint16>(backdropHeight)};
        if (backdrop != nullptr) {
            SDL_Rect source = area;
            blitToScreen(backdrop, &source, screen, &area);
        } else {
            fillOnScreen(screen, &area, 0);
        }
    }
    repaintDue = false;
    // Everything is erased before anything is drawn. Erasing and drawing object by object would
    // let one object's restored background cut into a neighbour that had just been painted.
    eraseAll();
    drawActive(backObstacles);
    for (auto& ship : ships) {
        if (ship) {
            ship->drawWeapons();
        }
    }
    drawActive(ships);
    drawActive(frontObstacles);
    for (Explosion& explosion : explosions) {
        if (explosion.isActive()) {
            explosion.draw();
        }
    }
    for (auto& ship : ships) {
        if (ship) {
            ship->drawHealthBar();
        }
    }
}

// The explosion is given the pointers x and y, not their values, so the floats must stay valid for
// as long as it is drawn from them. A false can also come from init, and then the position and
// duration have been set all the same.
bool
ObjectManager::spawnExplosion(float* x, float* y, SpriteBase* frames, SDL_Surface* background,
                              SoundPlayer* player, Sound* effect, int first, int last, float duration)
{
    for (Explosion& explosion : explosions) {
        if (!explosion.isActive()) {
            const bool bound = explosion.init(frames, background, player, effect, first, last);
            explosion.follow(x, y);
            explosion.setDuration(duration);
            return bound;
        }
    }
    return false;
}

// Going up to shipCount is enough because slots fill from 0 without gaps. The order decides ties:
// with both deaths finished, slot 0 is returned and slot 1 is not looked at.
int
ObjectManager::findDestroyedShip()
{
    for (int i = 0; i < shipCount; ++i) {
        if (ships[i] && ships[i]->deathFinished()) {
            return i;
        }
    }
    return NO_SHIP;
}

void
ObjectManager::digest(StateDigest& digest) const
{
    for (const auto& ship : ships) {
        // Whether the slot is filled goes in as well, so the same hazard in slot 3 and in slot 4
        // does not feed the same sequence.
        digest.add(ship != nullptr);
        if (ship) {
            ship->digest(digest);
        }
    }
    for (const auto& hazard : backObstacles) {
        digest.add(hazard != nullptr);
        if (hazard) {
            hazard->digest(digest);
        }
    }
    for (const auto& hazard : frontObstacles) {
        digest.add(hazard != nullptr);
        if (hazard) {
            hazard->digest(digest);
        }
    }
    for (const Explosion& explosion : explosions) {
        explosion.digest(digest);
    }
}

// Nothing in the archive marks which slot an object belongs to; position in the walk is all there
// is. The state therefore fits only a registry with the same slots filled, and reordering these
// loops changes the layout.
void
ObjectManager::serialize(StateArchive& io)
{
    for (auto& ship : ships) {
        if (ship) {
            ship->walk(io);
        }
    }
    for (auto& hazard : backObstacles) {
        if (hazard) {
            hazard->walk(io);
        }
    }
    for (auto& hazard : frontObstacles) {
        if (hazard) {
            hazard->walk(io);
        }
    }
    for (Explosion& explosion : explosions) {
        explosion.walk(io);
    }
    io.field(destroyedShip);
}

void
ObjectManager::offerLinkPlaces(LinkBook& book)
{
    // Uses the labelled walk and drops the label. The label strings are built regardless, so this
    // allocates too.
    forEachObject([&](Object& object, const std::string&) { object.offerLinkPlaces(book); });
}

void
ObjectManager::forEachObject(const std::function<void(Object&, const std::string&)>& visit)
{
    // Indexed by pool alongside POOLS, so the names must stay in the same order as that table.
    static const char* const POOL_NAMES[] = {"primary", "secondary", "special"};
    for (int i = 0; i < SHIP_CAPACITY; ++i) {
        Ship* ship = ships[static_cast<std::size_t>(i)].get();
        if (ship == nullptr) {
            continue;
        }
        // Labels come from the slot, not from a running count: a hazard in slot 4 is "back hazard
        // 5" even when an earlier slot is empty. Objects out of play are visited too.
        const std::string name = "ship " + std::to_string(i + 1);
        int pool = 0;
        for (const PoolAccess& access : POOLS) {
            const int count = (ship->*access.count)();
            for (int w = 0; w < count; ++w) {
                if (Weapon* weapon = (ship->*access.weapon)(w)) {
                    visit(*weapon, name + ", " + POOL_NAMES[pool] + " weapon " + std::to_string(w + 1));
                }
            }
            ++pool;
        }
        for (int e = 0; e < ship->explosionCount(); ++e) {
            visit(*ship->getExplosion(e), name + ", explosion " + std::to_string(e + 1));
        }
        visit(*ship, name);
    }
    for (int i = 0; i < BACK_CAPACITY; ++i) {
        if (Obstacle* hazard = backObstacles[static_cast<std::size_t>(i)].get()) {
            visit(*hazard, "back hazard " + std::to_string(i + 1));
        }
    }
    for (int i = 0; i < FRONT_CAPACITY; ++i) {
        if (Obstacle* hazard = frontObstacles[static_cast<std::size_t>(i)].get()) {
            visit(*hazard, "front hazard " + std::to_string(i + 1));
        }
    }
    for (int i = 0; i < EXPLOSION_COUNT; ++i) {
        visit(explosions[static_cast<std::size_t>(i)], "explosion " + std::to_string(i + 1));
    }
}

bool
ObjectManager::isPossibleVictim(const Ship* ship)
{
    return ship != nullptr && ship->isActive() && !ship->isDying();
}

void
ObjectManager::explodeDetonatedWeapons(Ship& ship, int shipIndex)
{
    forEachWeapon(ship, [&](Weapon& weapon) {
        if (!weapon.isActive() || !weapon.isDetonated()) {
            // Leaves only this call of the lambda; the walk goes on with the next weapon.
            return;
        }
        float* x = weapon.explosionX(shipIndex);
        float* y = weapon.explosionY(shipIndex);
        // The result is not looked at: with all 100 pool entries in use the weapon still leaves
        // play below, just without an explosion.
        spawnExplosion(x, y, weapon.getSprite().getBase(), weapon.getSprite().getBackground(),
                       weapon.getSoundPlayer(), weapon.getExplosionSound(), weapon.getExplosionFirstFrame(),
                       weapon.getExplosionLastFrame(), weapon.explosionDuration());
        // Out of play in the same pass, so a detonation makes exactly one explosion.
        weapon.setActive(false);
    });
}

void
ObjectManager::strikeWithWeapons(Ship* victim, Ship* attacker)
{
    if (victim == nullptr || attacker == nullptr) {
        return;
    }
    forEachWeapon(*attacker, [&](Weapon& weapon) {
        // Asked for every weapon: once a hit has killed the ship, the weapons
        // still to be tested this frame fly on over the wreck.
        if (!isPossibleVictim(victim) || !weapon.isActive() || !victim->collidesWith(weapon)) {
            return;
        }
        // The death is noticed later, when its animation has finished.
        victim->takeDamage(weapon.getDamage());
        victim->stun(weapon.getStunTime());
        victim->slow(weapon.getSlowTime());
        weapon.detonate();
    });
}

// Works in two stages within one call. An untriggered hazard looks for a ship to strike and
// records its slot; then a triggered one with a target explodes. Hitting slot 1, for instance,
// calls trigger(1), and a target of 1 passes the test below, so strike and explosion fall in the
// same frame.
void
ObjectManager::strikeWithHazard(Obstacle& hazard)
{
    if (!hazard.isTriggered()) {
        // A hazard strikes at most one ship a frame, player 1's first.
        for (int i = 0; i < SHIP_CAPACITY; ++i) {
            Ship* ship = ships[i].get();
            if (isPossibleVictim(ship) && ship->collidesWith(hazard)) {
                ship->takeDamage(hazard.getDamage());
                ship->stun(hazard.getStunTime());
                hazard.trigger(i);
                break;
            }
        }
    }
    // A hazard that left the area is triggered without a target and never explodes.
    if (hazard.isTriggered() && !hazard.hasExploded() && hazard.getTarget() >= 0) {
        float* x = hazard.explosionX(HAZARD_EXPLOSION_OWNER);
        float* y = hazard.explosionY(HAZARD_EXPLOSION_OWNER);
        spawnExplosion(x, y, hazard.getSprite().getBase(), hazard.getSprite().getBackground(),
                       hazard.getSoundPlayer(), hazard.getExplosionSound(), hazard.getExplosionFirstFrame(),
                       hazard.getExplosionLastFrame(), hazard.explosionDuration());
        // Closes the second stage for later frames; a hazard that stays active and triggered would
        // otherwise start a new explosion each time it is tested.
        hazard.setExploded(true);
    }
}
