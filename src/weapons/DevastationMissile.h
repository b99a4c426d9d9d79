// Onslaught's devastation missile: a slow, heavy missile that flies straight until
// its ship re-aims it, and explodes when its time runs out.
#pragma once

#include "weapons/Weapon.h"

// Unguided at launch; the ship can turn homing on (setTarget with an aim point) or
// throw it onto a new course (turnTo) while it flies.
class DevastationMissile final : public Weapon {
public:
    DevastationMissile();

    // Weapon::load, then the explosion's sound, loaded once here for every launch.
    bool load(SpriteBase* frames, SDL_Surface* background, SoundPlayer* soundPlayer, int owner) override;
};
