// The slow, heavily armoured missile ship: volleys of devastation missiles, a tracer
// that steers every missile in flight onto the spot it marked, and Deviate Missiles,
// which throws them all onto random courses.
#include "ships/Onslaught.h"

#include "audio/SoundPlayer.h"
#include "base/LinkBook.h"
#include "base/Random.h"
#include "base/StateArchive.h"
#include "ships/ShipStatsTable.h"
#include "content/frames/OnslaughtFrames.h"
#include "weapons/DevastationMissile.h"
#include "weapons/Tracker.h"
#include "weapons/MissileTable.h"
#include "weapons/StraightShotTable.h"

namespace {

namespace onslaught = frames::onslaught;


constexpr int MISSILE_COUNT = 50;
constexpr int TRACKER_COUNT = 1;
constexpr int EXPLOSION_COUNT = 20;

// The hull stays while the bursts go off, one attempt every 25 ms for the whole death.

constexpr const char* LAUNCH_SOUND_FILE = "Data/Sound/Bonk.wav";
constexpr const char* EXPLOSION_SOUND_FILE = "Data/Sound/Explode.wav";

// Where the six missiles of a volley leave, in launch order: distance along the
// direction to the ship's right (negative: to its left), turned by the given angle.
struct MissilePort {
    float distancePx;
    float turnDeg;
};
constexpr MissilePort VOLLEY_PORTS[] = {
    {11.0f, 0.0f}, {26.0f, 20.0f}, {30.0f, 10.0f}, {-11.0f, 0.0f}, {-26.0f, -20.0f}, {-30.0f, -10.0f},
};

// Deviate Missiles: a whole-degree heading, turned toward slowly.
constexpr int DEVIATE_HEADINGS = 360;
constexpr float DEVIATE_TURN_DEG_PER_MS = 0.15f;

// For the computer pilot: slow volleys from afar, led well ahead, the tracker to
// call them onto the opponent, and Deviate Missiles once a volley has missed.
constexpr float PILOT_RANGE_PX = 450.0f;
constexpr float VOLLEY_REACH_PX = 900.0f;
constexpr float VOLLEY_CONE_DEG = 6.0f;
constexpr float TRACKER_REACH_PX = 900.0f;
constexpr float TRACKER_CONE_DEG = 5.0f;

} // namespace

Onslaught::Onslaught()
    : Ship(ship_stats::ONSLAUGHT)
{
}

void
Onslaught::buildWeapons()
{
    missiles = createPrimaryPool<DevastationMissile>(MISSILE_COUNT);
    trackers = createSecondaryPool<Tracker>(TRACKER_COUNT);
    createExplosions(EXPLOSION_COUNT);
    primarySound.load(LAUNCH_SOUND_FILE);
    secondarySound.load(LAUNCH_SOUND_FILE);
    explosionSound.load(EXPLOSION_SOUND_FILE);
}

void
Onslaught::launchPrimary()
{
    float right = angle - angles::QUARTER_TURN_DEG;
    if (right < 0.0f) {
        right += angles::FULL_TURN_DEG;
    }
    for (const MissilePort& port : VOLLEY_PORTS) {
        const angles::Point from = angles::pointAlong(x, y, port.distancePx, right + port.turnDeg);
        launchFrom(missiles, from.x, from.y, angle);
    }
    // Heard even when the pool had no missile left.
    playLaunchSound(primarySound);
}

void
Onslaught::launchSecondary()
{
    launchFrom(trackers, x, y, angle);
    playLaunchSound(secondarySound);
}

void
Onslaught::launchSpecial()
{
    for (DevastationMissile* missile : missiles) {
        if (missile->isActive()) {
            missile->turnTo(static_cast<float>(randomBelow(DEVIATE_HEADINGS)), DEVIATE_TURN_DEG_PER_MS);
        }
    }
}

void
Onslaught::afterUpdate(float /*frameMs*/)
{
    for (Tracker* tracker : trackers) {
        if (!tracker->hasHit()) {
            continue;
        }
        // Without an opponent to mark there is no spot to steer for: the hit is
        // forgotten and the missiles fly on as they were.
        if (targetX != nullptr && targetY != nullptr) {
            trackX = *targetX;
            trackY = *targetY;
            for (DevastationMissile* missile : missiles) {
                if (missile->isActive()) {
                    missile->setTarget(&trackX, &trackY);
                }
            }
        }
        tracker->clearHit();
    }
}

void
Onslaught::playLaunchSound(Sound& launchSound)
{
    if (sound != nullptr) {
        sound->play(&launchSound);
    }
}

PilotHints
Onslaught::pilotHints() const
{
    return PilotHints()
        .range(PILOT_RANGE_PX)
        .firstWeapon(WeaponHint().attack(missiles::DEVASTATION_MISSILE.speed, VOLLEY_REACH_PX, VOLLEY_CONE_DEG))
        .secondWeapon(WeaponHint().attack(straight_shots::TRACKER.speed, TRACKER_REACH_PX, TRACKER_CONE_DEG))
        .thirdWeapon(WeaponHint().when(WeaponUse::REDIRECT));
}

void
Onslaught::serialize(StateArchive& io)
{
    Ship::serialize(io);
    io.field(trackX);
    io.field(trackY);
}

void
Onslaught::offerLinkPlaces(LinkBook& book)
{
    Ship::offerLinkPlaces(book);
    book.add(&trackX);
    book.add(&trackY);
}
