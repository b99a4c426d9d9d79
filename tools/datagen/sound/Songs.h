// The game's music: one composing function per track, each in its own file.
#pragma once

#include "sound/Song.h"

namespace datagen::sound {

// Menus and the asteroid belt: bittersweet and hopeful, D minor.
Song composeLoveLikeWinter();
// The dimensional rift: eerie, warped, sliding, E minor with shifting centres.
Song composeDimensionalRift();
// The junkyard: mechanical and percussive, C minor.
Song composeJunkyard();
// The open nebula: spacious, calm with an undercurrent of tension, E flat.
Song composeNebula();
// The northern edge: cold and driving, B minor.
Song composeNorthernEdge();
// Sector X1-AV8: electronic and urgent, F minor.
Song composeSectorX1AV8();

} // namespace datagen::sound
