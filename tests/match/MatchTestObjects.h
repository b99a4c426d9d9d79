// Small ships, shots and hazards with known sizes and colours for the registry's tests.
#pragma once

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "obstacles/Obstacle.h"
#include "ships/Ship.h"
#include "support/VideoFixture.h"
#include "weapons/Weapon.h"

namespace matchtest {

using testsupport::Rgb;

constexpr Rgb SHIP_COLOUR{200, 40, 40};
constexpr Rgb FILL_COLOUR{40, 200, 40};
constexpr Rgb BAR_COLOUR{90, 90, 90};
constexpr Rgb SHOT_COLOUR{220, 220, 40};
constexpr Rgb SHIP_BLAST_COLOUR{250, 130, 20};
constexpr Rgb BACK_HAZARD_COLOUR{40, 40, 200};
constexpr Rgb FRONT_HAZARD_COLOUR{40, 200, 200};
constexpr Rgb HAZARD_BLAST_COLOUR{200, 40, 200};

// Ship frames: 1 ship (28 px square), 2 health fill, 3 health surround, 4 death (one
// frame of 10 ms), 5 shot (40 px square, wider than the ship), 6 shot blast (6 px).
constexpr const char* SHIP_FRAMES_FILE = "ship.dat";
// Hazard frames: 1 back hazard (48 px), 2 front hazard (16 px), 3 hazard blast (6 px).
constexpr const char* HAZARD_FRAMES_FILE = "hazard.dat";

inline void
writeFrames(const std::string& file, const std::vector<std::pair<std::string, int>>& framesAndDelays)
{
    std::ofstream out(file);
    out << framesAndDelays.size() << "\n";
    for (const auto& [image, delay] : framesAndDelays) {
        out << "-1 -1 -1 -1 " << delay << " " << image << "\n";
    }
}

inline void
writeTestFrames()
{
    using testsupport::writeBmp;
    writeBmp("img/ship.bmp", 28, 28, SHIP_COLOUR);
    writeBmp("img/fill.bmp", 100, 10, FILL_COLOUR);
    writeBmp("img/bar.bmp", 110, 20, BAR_COLOUR);
    writeBmp("img/shot.bmp", 40, 40, SHOT_COLOUR);
    writeBmp("img/shipblast.bmp", 6, 6, SHIP_BLAST_COLOUR);
    writeBmp("img/back.bmp", 48, 48, BACK_HAZARD_COLOUR);
    writeBmp("img/front.bmp", 16, 16, FRONT_HAZARD_COLOUR);
    writeBmp("img/hazardblast.bmp", 6, 6, HAZARD_BLAST_COLOUR);
    writeFrames(SHIP_FRAMES_FILE, {{"img/ship.bmp", 100},
                                   {"img/fill.bmp", 100},
                                   {"img/bar.bmp", 100},
                                   {"img/ship.bmp", 10},
                                   {"img/shot.bmp", 100},
                                   {"img/shipblast.bmp", 100}});
    writeFrames(HAZARD_FRAMES_FILE, {{"img/back.bmp", 100}, {"img/front.bmp", 100}, {"img/hazardblast.bmp", 100}});
}

// A journal of the registry's calls on one object, kept by a test double.
class Journal {
public:
    void keepJournal(std::vector<std::string>* entries, const std::string& name)
    {
        journal = entries;
        journalName = name;
    }

protected:
    void note(const char* call)
    {
        if (journal != nullptr) {
            journal->push_back(journalName + "." + call);
        }
    }

private:
    std::vector<std::string>* journal = nullptr;
    std::string journalName;
};

// A test double over a game class: an optional collision box fixed by the test, so a
// case states exactly which boxes meet, and an optional journal of the registry's calls.
template <typename Base>
class BoxedProbe : public Base, public Journal {
public:
    using Base::Base;

    void placeBox(int left, int top, int width, int height)
    {
        fixed = true;
        this->box.setPosition(left, top);
        this->box.setSize(width, height);
    }

    Box* collisionBox() override { return fixed ? &this->box : Base::collisionBox(); }

private:
    bool fixed = false;
};

// Weapons and hazards: the journal notes the object's own operations.
template <typename Base>
class Probe : public BoxedProbe<Base> {
public:
    using BoxedProbe<Base>::BoxedProbe;

    void update(float frameMs) override
    {
        this->note("update");
        Base::update(frameMs);
    }

    void erase() override
    {
        this->note("erase");
        Base::erase();
    }

    void draw() override
    {
        this->note("draw");
        Base::draw();
    }
};

// Ships: the base runs update, erase and draw itself, so the journal notes its hooks.
template <typename Base>
class ShipProbe : public BoxedProbe<Base> {
public:
    using BoxedProbe<Base>::BoxedProbe;

protected:
    void afterUpdate(float frameMs) override
    {
        this->note("update");
        Base::afterUpdate(frameMs);
    }

    void eraseExtras() override
    {
        this->note("erase");
        Base::eraseExtras();
    }

    void drawBeneath() override
    {
        this->note("draw");
        Base::drawBeneath();
    }
};

class TestShotBase : public Weapon {
public:
    static constexpr int DAMAGE = 7;

    TestShotBase()
        : Weapon(WeaponStats().flight(singleFrame(5)).explosion(singleFrame(6)).damagePoints(DAMAGE))
    {
    }

    void slowFor(float ms)
    {
        slows = true;
        slowTime = ms;
    }
};

using TestShot = Probe<TestShotBase>;

inline ShipStats
testShipStats()
{
    return ShipStats().idle(singleFrame(1)).thrusting(singleFrame(1)).healthBar(2, 3).death(singleFrame(4));
}

// A ship without defense whose primary pool holds three test shots.
class TestShipBase : public Ship {
public:
    static constexpr int SHOTS = 3;

    TestShipBase()
        : Ship(testShipStats())
    {
    }

    TestShot& shot(int i) { return shots[i]; }

protected:
    void buildWeapons() override { shots = createPrimaryPool<TestShot>(SHOTS); }

private:
    PoolView<TestShot> shots;
};

using TestShip = ShipProbe<TestShipBase>;

class TestHazardBase : public Obstacle {
public:
    static constexpr int DAMAGE = 30;
    static constexpr int BACK_FRAME = 1;
    static constexpr int FRONT_FRAME = 2;

    explicit TestHazardBase(int shownFrame = FRONT_FRAME)
        : frame(shownFrame)
    {
    }

    bool load(SpriteBase* frames, SDL_Surface* background, SoundPlayer* soundPlayer, int owner) override
    {
        const bool bound = Obstacle::load(frames, background, soundPlayer, owner);
        firstFrame = frame;
        lastFrame = frame;
        explosionFirstFrame = 3;
        explosionLastFrame = 3;
        damage = DAMAGE;
        reset();
        return bound;
    }

    void stunFor(float ms)
    {
        stuns = true;
        stunTime = ms;
    }

private:
    int frame;
};

using TestHazard = Probe<TestHazardBase>;

} // namespace matchtest
