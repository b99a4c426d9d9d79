// Rotated copies of an animation set's frames, kept for every sprite that plays the set.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>

#include "graphics/SurfacePtr.h"

// One copy per frame and whole-degree angle. Beyond the bounds the copies used
// least recently go first, so a set that turns through every angle in play keeps
// them all while the bounds allow and never holds more than they allow (the
// newest copy is always kept, however large).
class RotationCache final {
public:
    // Per set: enough for a ship's idle and thrust frames and its shots' frames at
    // every whole degree, so that in steady play nothing is turned twice. Under the
    // SDL 2 compatibility layer freeing a surface takes time in proportion to the
    // live surfaces drawn to the same screen, which makes eviction dear once a set
    // holds thousands of copies; a set that stays within the bounds never evicts.
    static constexpr std::size_t DEFAULT_MAX_ENTRIES = 4096;
    // Per set. A ship that turns, thrusts and fires for a minute draws about 45 MiB
    // of copies; beyond this bound the oldest make room.
    static constexpr std::size_t DEFAULT_BUDGET_BYTES = std::size_t{32} << 20;

    explicit RotationCache(std::size_t maxEntries = DEFAULT_MAX_ENTRIES,
                           std::size_t budgetBytes = DEFAULT_BUDGET_BYTES);
    RotationCache(const RotationCache&) = delete;
    RotationCache& operator=(const RotationCache&) = delete;

    // The copy of frame turned by angleDeg, or null when none is kept; a found
    // copy becomes the most recently used.
    SDL_Surface* find(int frame, int angleDeg);
    // Keeps copy as the frame turned by angleDeg (replacing any kept before),
    // evicting the least recently used copies beyond the bounds; returns it.
    SDL_Surface* store(int frame, int angleDeg, SurfacePtr copy);
    void clear();

    std::size_t getEntryCount() const { return index.size(); }
    // Pixel bytes of the copies kept.
    std::size_t getByteCount() const { return bytes; }

private:
    struct Entry {
        std::uint64_t key;
        SurfacePtr copy;
        std::size_t bytes;
    };
    using Recency = std::list<Entry>;

    static std::uint64_t keyOf(int frame, int angleDeg);
    void evictOldest();

    std::size_t maxEntries;
    std::size_t budgetBytes;
    std::size_t bytes = 0;
    // Most recently used first.
    Recency recency;
    std::unordered_map<std::uint64_t, Recency::iterator> index;
};
