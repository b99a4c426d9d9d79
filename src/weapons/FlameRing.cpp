// Torch's Fire Halo: a ring of fire that grows around where it was set and burns out.
#include "weapons/FlameRing.h"

#include "base/StateArchive.h"
#include "weapons/FieldTable.h"

FlameRing::FlameRing()
    : FieldWeapon(fields::FLAME_RING), baseDamage(fields::FLAME_RING.damage)
{
}

void
FlameRing::update(float frameMs)
{
    Weapon::update(frameMs);

    const int frame = sprite.getFrame();
    if (frame != shownFrame) {
        shownFrame = frame;
        // A frame further back than the falloff span (a longer ring, or a frame set
        // from outside) burns at full strength rather than dividing by zero or less.
        const int place = frame - lastFrame + FALLOFF_FRAMES;
        damage = baseDamage / (place > 1 ? place : 1);
    }
    if (sprite.isFinished()) {
        active = false;
    }
}

void
FlameRing::detonate()
{
    damage = 0;
}

void
FlameRing::launch(float launchX, float launchY, float headingDeg)
{
    Weapon::launch(launchX, launchY, headingDeg);
    damage = baseDamage;
    shownFrame = 0;
}

void
FlameRing::serialize(StateArchive& io)
{
    FieldWeapon::serialize(io);
    io.field(baseDamage);
    io.field(shownFrame);
}
