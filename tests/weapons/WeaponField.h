// The fixture the weapon tests share: a headless play field whose test animation set
// holds plain frames, weapons (and the odd ship or target) loaded on it, and no
// scripted draw left over for the next test.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "base/Player.h"
#include "base/Random.h"
#include "objects/Object.h"
#include "objects/PlayField.h"
#include "weapons/Weapon.h"
#include "support/ScriptedRandom.h"

namespace weapontest {

using testsupport::PlayField;
using testsupport::TestFrame;

// The update step most weapon tests take.
constexpr float STEP_MS = 10.0f;

template <typename Kind>
std::unique_ptr<Weapon>
make()
{
    return std::make_unique<Kind>();
}

using Maker = std::function<std::unique_ptr<Weapon>()>;

// What a weapon shows once loaded: its flight and explosion frames and its damage.
struct Look {
    int flightFirst;
    int flightLast;
    int explosionFirst;
    int explosionLast;
    int damage;
};

inline void
expectLook(Weapon& weapon, const Look& look)
{
    EXPECT_EQ(weapon.getSprite().getFirstFrame(), look.flightFirst);
    EXPECT_EQ(weapon.getSprite().getLastFrame(), look.flightLast);
    EXPECT_EQ(weapon.getExplosionFirstFrame(), look.explosionFirst);
    EXPECT_EQ(weapon.getExplosionLastFrame(), look.explosionLast);
    EXPECT_EQ(weapon.getDamage(), look.damage);
}

class WeaponField : public ::testing::Test {
protected:
    static constexpr int FIELD_W = 640;
    static constexpr int FIELD_H = 480;

    // frameCount frames of the same size, each shown for the same time.
    WeaponField(int frameCount, const TestFrame& frame)
        : frameList(static_cast<std::size_t>(frameCount), frame)
    {
    }
    // Frame n of the set is frames[n - 1].
    explicit WeaponField(std::vector<TestFrame> frames)
        : frameList(std::move(frames))
    {
    }

    void SetUp() override { field.loadFrames(frameList); }
    void TearDown() override { scriptRandom({}); }

    void load(Object& object, int owner = players::PLAYER_ONE)
    {
        object.load(field.getFrames(), field.getBackground(), nullptr, owner);
    }

    static void run(Weapon& weapon, int updates, float stepMs = STEP_MS)
    {
        for (int i = 0; i < updates; ++i) {
            weapon.update(stepMs);
        }
    }

    // One turn of the match for a weapon: update, then erase and draw as its ship would.
    static void playTurn(Weapon& weapon, float frameMs)
    {
        weapon.update(frameMs);
        if (!weapon.getSprite().isErased()) {
            weapon.conceal();
            weapon.erase();
        }
        if (weapon.isActive()) {
            weapon.reveal();
            weapon.draw();
        }
    }

    PlayField field{FIELD_W, FIELD_H};

private:
    std::vector<TestFrame> frameList;
};

} // namespace weapontest
