// Test helper for the sector hazards: a headless play area with a hazard animation
// set of plain frames, two registered test ships and the registry that runs whole
// frames of play (update, the collision pass, drawing).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "audio/SoundPlayer.h"
#include "graphics/SpriteBase.h"
#include "match/MatchTestObjects.h"
#include "match/ObjectManager.h"
#include "objects/PlayField.h"
#include "obstacles/Obstacle.h"

namespace hazardtest {

using matchtest::TestShip;
using testsupport::TestFrame;

constexpr int SHIP_SIZE_PX = 28;
constexpr int FULL_HEALTH = 1000;

class HazardField {
public:
    // hazardFrames[n - 1] is frame n of the hazards' set.
    explicit HazardField(const std::vector<TestFrame>& hazardFrames, int width = 640, int height = 480)
        : field(width, height)
    {
        field.loadFrames(hazardFrames);
        matchtest::writeTestFrames();
        EXPECT_TRUE(shipFrames.load(matchtest::SHIP_FRAMES_FILE, field.getScreen()));
        // Parked in the lower corners, out of the way until a test places them.
        const float parkedAt[2][2] = {{static_cast<float>(width - 40), static_cast<float>(height - 40)},
                                      {40.0f, static_cast<float>(height - 40)}};
        for (int slot = 0; slot < 2; ++slot) {
            auto ship = std::make_unique<TestShip>();
            ship->load(&shipFrames, field.getBackground(), &effects, slot + 1);
            ship->setX(parkedAt[slot][0]);
            ship->setY(parkedAt[slot][1]);
            ships[slot] = ship.get();
            registry.addShip(std::move(ship));
        }
    }
    HazardField(const HazardField&) = delete;
    HazardField& operator=(const HazardField&) = delete;

    // Loads the hazard with the field's set and registers it; the registry owns it.
    template <typename HazardType>
    HazardType& add(std::unique_ptr<HazardType> hazard, bool front = true)
    {
        load(*hazard);
        HazardType& kept = *hazard;
        if (front) {
            registry.addFrontObstacle(std::move(hazard));
        } else {
            registry.addBackObstacle(std::move(hazard));
        }
        return kept;
    }

    void load(Obstacle& hazard) { hazard.load(field.getFrames(), field.getBackground(), &effects, 0); }

    // One frame of play as a fight steps it, then painted.
    void frame(float ms)
    {
        registry.step(ms);
        registry.drawAll();
    }

    TestShip& ship(int slot) { return *ships[slot]; }
    void placeShip(int slot, float x, float y)
    {
        ships[slot]->setX(x);
        ships[slot]->setY(y);
    }

    int activeExplosions()
    {
        int count = 0;
        for (int i = 0; i < ObjectManager::EXPLOSION_COUNT; ++i) {
            count += registry.getExplosion(i)->isActive() ? 1 : 0;
        }
        return count;
    }

    // The first explosion of the pool in use, or null.
    Explosion* activeExplosion()
    {
        for (int i = 0; i < ObjectManager::EXPLOSION_COUNT; ++i) {
            if (registry.getExplosion(i)->isActive()) {
                return registry.getExplosion(i);
            }
        }
        return nullptr;
    }

    SpriteBase* getFrames() { return field.getFrames(); }
    SDL_Surface* getBackground() const { return field.getBackground(); }
    testsupport::Rgb pixel(int x, int y) const { return field.pixel(x, y); }

    testsupport::PlayField field;
    SpriteBase shipFrames;
    SoundPlayer effects;
    ObjectManager registry;
    TestShip* ships[2] = {nullptr, nullptr};
};

} // namespace hazardtest
