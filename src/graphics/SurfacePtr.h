// Owning pointer for SDL surfaces: frees the surface when it goes, and keeps a
// count of the surfaces alive so a test can check that every one was freed.
#pragma once

#include <SDL.h>

#include <cstddef>

// Behaves like a std::unique_ptr that frees with SDL_FreeSurface. Taking a
// non-null surface (constructor or reset) counts it, freeing it or giving it
// away with release() uncounts it.
class SurfacePtr final {
public:
    SurfacePtr() noexcept = default;
    SurfacePtr(std::nullptr_t) noexcept {}
    explicit SurfacePtr(SDL_Surface* adopted) noexcept;
    SurfacePtr(SurfacePtr&& other) noexcept;
    SurfacePtr& operator=(SurfacePtr&& other) noexcept;
    SurfacePtr(const SurfacePtr&) = delete;
    SurfacePtr& operator=(const SurfacePtr&) = delete;
    ~SurfacePtr();

    // Frees the surface held, if any, and takes replacement.
    void reset(SDL_Surface* replacement = nullptr) noexcept;
    // Hands the surface to the caller, who must free it.
    SDL_Surface* release() noexcept;

    SDL_Surface* get() const noexcept { return surface; }
    SDL_Surface* operator->() const noexcept { return surface; }
    SDL_Surface& operator*() const noexcept { return *surface; }
    explicit operator bool() const noexcept { return surface != nullptr; }

private:
    SDL_Surface* surface = nullptr;
};

// Surfaces taken by a SurfacePtr and not yet freed or released.
int liveSurfaceCount();
