// A view of the visible rows of a surface made by the rotation and zoom library.
#pragma once

#include <SDL.h>

// The rotation and zoom library allocates spare rows below each result and hides
// them only from the surface's header, so a plain conversion would copy them too.
// Returns a new surface sharing gfxResult's pixels but limited to the visible
// rows (with its palette, if any), or null. Free it before gfxResult.
SDL_Surface* createGfxView(SDL_Surface* gfxResult);
