// Owning and counting SDL surfaces.
#include "graphics/SurfacePtr.h"

#include <atomic>
#include <utility>

namespace {

// Gives each SDL surface a single owner that frees it, and counts the surfaces owned across the
// program. adopt() and dispose() change the count together with ownership, while moves hand the
// pointer on without counting it again.
std::atomic<int> liveSurfaces{0};

SDL_Surface*
adopt(SDL_Surface* surface)
{
    if (surface != nullptr) {
        ++liveSurfaces;
    }
    return surface;
}

void
dispose(SDL_Surface* surface)
{
    if (surface != nullptr) {
        SDL_FreeSurface(surface);
        --liveSurfaces;
    }
}

} // namespace

SurfacePtr::SurfacePtr(SDL_Surface* adopted) noexcept
    : surface(adopt(adopted))
{
}

SurfacePtr::SurfacePtr(SurfacePtr&& other) noexcept
    : surface(std::exchange(other.surface, nullptr))
{
}

SurfacePtr&
SurfacePtr::operator=(SurfacePtr&& other) noexcept
{
    if (this != &other) {
        // The other owner is emptied before the old surface is freed, so no surface has two
        // owners.
        dispose(std::exchange(surface, std::exchange(other.surface, nullptr)));
    }
    return *this;
}

SurfacePtr::~SurfacePtr()
{
    dispose(surface);
}

void
SurfacePtr::reset(SDL_Surface* replacement) noexcept
{
    // Taking the surface already held would free what is kept.
    if (replacement == surface) {
        return;
    }
    dispose(std::exchange(surface, adopt(replacement)));
}

SDL_Surface*
SurfacePtr::release() noexcept
{
    // Counted out but not freed: the caller must now free it.
    if (surface != nullptr) {
        --liveSurfaces;
    }
    return std::exchange(surface, nullptr);
}

int
liveSurfaceCount()
{
    return liveSurfaces.load();
}
