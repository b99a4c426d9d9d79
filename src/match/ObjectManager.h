// The match's registry of live objects: ships, hazards in two layers and the explosion pool.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "objects/Explosion.h"

class LinkBook;
class Object;
class Obstacle;
class Ship;
class Sound;
class SoundPlayer;
class SpriteBase;
class StateArchive;
class StateDigest;
class Weapon;

// Slots are filled from 0 upward and never compacted; an empty slot is skipped by
// every pass. Nothing is created or destroyed during play: hazards stay in their
// slots when spent and a free explosion is an inactive pool entry. Weapons are not
// registered; they are reached through their ships' pools.
class ObjectManager final {
public:
    static constexpr int SHIP_CAPACITY = 2;
    static constexpr int BACK_CAPACITY = 25;
    static constexpr int FRONT_CAPACITY = 50;
    static constexpr int EXPLOSION_COUNT = 100;

    ObjectManager();
    ~ObjectManager();
    ObjectManager(const ObjectManager&) = delete;
    ObjectManager& operator=(const ObjectManager&) = delete;

    // Each add takes the object into the first empty slot and owns it from then on;
    // when every slot is taken it returns false and the object is destroyed unstored.
    bool addShip(std::unique_ptr<Ship> ship);
    bool addBackObstacle(std::unique_ptr<Obstacle> hazard);
    bool addFrontObstacle(std::unique_ptr<Obstacle> hazard);

    // The slot's object, or null outside the table.
    Ship* getShip(int index) const;
    Obstacle* getBackObstacle(int index) const;
    Obstacle* getFrontObstacle(int index) const;
    Explosion* getExplosion(int index);
    int getShipCount() const { return shipCount; }

    // One frame of play: update, the hit rules, until a ship has been destroyed the
    // look for one, then settle.
    void step(float frameMs);
    // What showing the objects decides, without painting them: conceal in the order
    // erasing goes, then reveal in the order drawing goes. A frame in which nothing
    // plays (a pause, the countdown) still settles.
    void settle();
    // The slot of the ship whose death the steps found finished first, -1 before.
    int getDestroyedShip() const { return destroyedShip; }

    // Ships (and their weapons), hazards and explosions advance by dt; every
    // detonated weapon becomes an explosion and leaves play.
    void update(float dt);
    // The hit rules: each ship against the other ship's weapons, then against the
    // hazards behind and in front of the ships.
    void collide();
    // The painter: restores the background under everything painted.
    void eraseAll();
    // Erases everything, then paints what the last settle showed from the bottom of
    // the stack up: back hazards, weapons, ships, front hazards, explosions, health bars.
    // When a repaint is due, the backdrop is first painted over the whole play area.
    void drawAll();
    // The picture the play area is repainted from, the screen and the area's size.
    void setBackdrop(SDL_Surface* picture, SDL_Surface* target, int width, int height);
    // After a restore nothing painted is known any more: the next drawAll paints the
    // whole play area before the objects.
    void requestRepaint() { repaintDue = true; }
    bool isRepaintDue() const { return repaintDue; }
    // Starts the first free pool explosion on frames first..last of frames, drawn at
    // the floats x and y point to. Returns false, and changes nothing, when all are in use.
    bool spawnExplosion(float* x, float* y, SpriteBase* frames, SDL_Surface* background, SoundPlayer* player,
                        Sound* effect, int first, int last, float duration);
    // Index of the first ship whose death has finished, else -1. Ship 0 is asked
    // first, so when both finish together player 1's ship is named.
    int findDestroyedShip();
    // Feeds every ship (with its weapons), hazard and explosion into digest, slot by slot.
    void digest(StateDigest& digest) const;
    // Hands every object, slot by slot as the digest goes, and the destroyed ship to io.
    // Which slots are filled is fixed at setup, so it is not walked.
    void serialize(StateArchive& io);
    // Enters into book every place a link between the objects may point to.
    void offerLinkPlaces(LinkBook& book);
    // Calls visit(object, label) for every object, a ship's weapons and explosions
    // before the ship; label is like "ship 1, secondary weapon 3" (slots count from 1).
    // Made for setting up and for reports; it allocates.
    void forEachObject(const std::function<void(Object&, const std::string&)>& visit);

private:
    // A ship can be struck only while it is in play and not dying.
    static bool isPossibleVictim(const Ship* ship);

    // Turns every detonated weapon of ship into an explosion.
    void explodeDetonatedWeapons(Ship& ship, int shipIndex);
    void strikeWithWeapons(Ship* victim, Ship* attacker);
    void strikeWithHazard(Obstacle& hazard);

    std::array<std::unique_ptr<Ship>, SHIP_CAPACITY> ships;
    std::array<std::unique_ptr<Obstacle>, BACK_CAPACITY> backObstacles;
    std::array<std::unique_ptr<Obstacle>, FRONT_CAPACITY> frontObstacles;
    std::array<Explosion, EXPLOSION_COUNT> explosions;
    int shipCount = 0;
    std::int32_t destroyedShip = -1;
    SDL_Surface* backdrop = nullptr;
    SDL_Surface* screen = nullptr;
    int backdropWidth = 0;
    int backdropHeight = 0;
    bool repaintDue = false;
};
