// The match's column of the sector table.
#include "match/SectorFactory.h"

#include <iterator>
#include <memory>

#include "content/SectorTable.h"
#include "match/ObjectManager.h"
#include "obstacles/Asteroid.h"
#include "obstacles/Comet.h"
#include "obstacles/LaserArray.h"
#include "obstacles/MineTower.h"
#include "obstacles/Wormhole.h"
#include "ships/Ship.h"

namespace {

using HazardBuilder = void (*)(const SectorFactory::SectorContext&);

constexpr int HAZARD_OWNER = 0;

constexpr int ASTEROID_COUNT = 10;
constexpr int WORMHOLE_COUNT = 10;
constexpr int COMET_COUNT = 5;

// The junkyard: two towers (objects 0 and 1, behind the ships) and 48 mines; even
// objects belong to tower A, odd ones to tower B.
constexpr int MINE_TOWER_OBJECTS = 50;
constexpr int TOWER_COUNT = 2;
// The tower points as shares of the screen: about (266, 725) and (884, 466) at 1024 x 768.
constexpr float TOWER_A_X_SHARE = 0.2597656f;
constexpr float TOWER_A_Y_SHARE = 0.9440104f;
constexpr float TOWER_B_X_SHARE = 0.8632813f;
constexpr float TOWER_B_Y_SHARE = 0.6067709f;
// Launch headings, from the first up to the second minus one.
constexpr int TOWER_A_MIN_DEG = 25;
constexpr int TOWER_A_MAX_DEG = 135;
constexpr int TOWER_B_MIN_DEG = 90;
constexpr int TOWER_B_MAX_DEG = 225;
// A mine is launched once its wait reaches a minute. Mine i starts with (i / 2 - 1)
// steps already waited, so one mine of each tower is launched every 2.5 s over the
// first minute of play, the last-numbered pair first.
constexpr float MINE_LAUNCH_STEP_MS = 2500.0f;

// Loads a hazard with the sector's frames and background, owned by nobody.
template <typename HazardType>
std::unique_ptr<HazardType>
loaded(std::unique_ptr<HazardType> hazard, const SectorFactory::SectorContext& context)
{
    hazard->load(&context.frames, context.background, context.effects, HAZARD_OWNER);
    return hazard;
}

template <typename DrifterType, int COUNT>
void
buildDrifters(const SectorFactory::SectorContext& context)
{
    for (int i = 0; i < COUNT; ++i) {
        context.registry.addFrontObstacle(loaded(std::make_unique<DrifterType>(), context));
    }
}

void
buildWormholes(const SectorFactory::SectorContext& context)
{
    for (int i = 0; i < WORMHOLE_COUNT; ++i) {
        auto wormhole = loaded(std::make_unique<Wormhole>(), context);
        wormhole->setFirstShip(context.firstShip.xRef(), context.firstShip.yRef());
        wormhole->setSecondShip(context.secondShip.xRef(), context.secondShip.yRef());
        context.registry.addFrontObstacle(std::move(wormhole));
    }
}

void
buildMineTowers(const SectorFactory::SectorContext& context)
{
    const float width = static_cast<float>(context.width);
    const float height = static_cast<float>(context.height);
    for (int i = 0; i < MINE_TOWER_OBJECTS; ++i) {
        auto object = std::make_unique<MineTower>();
        if (i < TOWER_COUNT) {
            object->setTower(true);
        }
        if (i % 2 == 0) {
            object->setHome(TOWER_A_X_SHARE * width, TOWER_A_Y_SHARE * height);
            object->setAngleRange(TOWER_A_MIN_DEG, TOWER_A_MAX_DEG);
        } else {
            object->setHome(TOWER_B_X_SHARE * width, TOWER_B_Y_SHARE * height);
            object->setAngleRange(TOWER_B_MIN_DEG, TOWER_B_MAX_DEG);
        }
        object = loaded(std::move(object), context);
        if (i < TOWER_COUNT) {
            context.registry.addBackObstacle(std::move(object));
        } else {
            object->setWaitTime(static_cast<float>(i / 2 - 1) * MINE_LAUNCH_STEP_MS);
            context.registry.addFrontObstacle(std::move(object));
        }
    }
}

void
buildLaserArray(const SectorFactory::SectorContext& context)
{
    auto laserArray = loaded(std::make_unique<LaserArray>(), context);
    laserArray->setFirstShip(context.firstShip.xRef(), context.firstShip.yRef());
    laserArray->setSecondShip(context.secondShip.xRef(), context.secondShip.yRef());
    laserArray->setHitPoints(context.firstShip.hitPointsRef(), context.secondShip.hitPointsRef());
    context.registry.addFrontObstacle(std::move(laserArray));
}

// By level index; null for the sector without hazards.
constexpr HazardBuilder BUILDERS[] = {
    &buildDrifters<Asteroid, ASTEROID_COUNT>, // Gaea Asteroid Belt
    &buildWormholes,                          // Caltar Dimensional Rift
    &buildMineTowers,                         // Junkyard 001G34
    nullptr,                                  // Loren Galaxy
    &buildDrifters<Comet, COMET_COUNT>,       // Northern Edge
    &buildLaserArray,                         // Sector X1-AV8
};
static_assert(std::size(BUILDERS) == content::SECTOR_COUNT, "one hazard builder per row of the sector table");

} // namespace

void
SectorFactory::buildHazards(int index, const SectorContext& context)
{
    if (content::isSectorIndex(index) && BUILDERS[index] != nullptr) {
        BUILDERS[index](context);
    }
}
