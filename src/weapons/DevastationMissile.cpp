// Onslaught's devastation missile: a slow, heavy missile that flies straight until
// its ship re-aims it, and explodes when its time runs out.
#include "weapons/DevastationMissile.h"

#include "weapons/MissileTable.h"

namespace {

constexpr const char* EXPLOSION_SOUND_FILE = "Data/Sound/Explode.wav";

} // namespace

DevastationMissile::DevastationMissile()
    : Weapon(missiles::DEVASTATION_MISSILE)
{
}

bool
DevastationMissile::load(SpriteBase* frames, SDL_Surface* background, SoundPlayer* soundPlayer, int owner)
{
    const bool bound = Weapon::load(frames, background, soundPlayer, owner);
    // Loaded with the pool rather than at each launch: a launch reads no file.
    explosionSound.load(EXPLOSION_SOUND_FILE);
    return bound;
}
