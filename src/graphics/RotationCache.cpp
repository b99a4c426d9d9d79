// Keeping rotated copies by frame and angle, least recently used out first.
#include "graphics/RotationCache.h"

#include <utility>

namespace {

constexpr int KEY_HALF_BITS = 32;

std::size_t
pixelBytes(const SDL_Surface* surface)
{
    return surface != nullptr ? static_cast<std::size_t>(surface->pitch) * static_cast<std::size_t>(surface->h) : 0;
}

} // namespace

RotationCache::RotationCache(std::size_t maxEntryCount, std::size_t budget)
    : maxEntries(maxEntryCount > 0 ? maxEntryCount : 1)
    , budgetBytes(budget)
{
}

SDL_Surface*
RotationCache::find(int frame, int angleDeg)
{
    const auto found = index.find(keyOf(frame, angleDeg));
    if (found == index.end()) {
        return nullptr;
    }
    recency.splice(recency.begin(), recency, found->second);
    return found->second->copy.get();
}

SDL_Surface*
RotationCache::store(int frame, int angleDeg, SurfacePtr copy)
{
    if (!copy) {
        return nullptr;
    }
    const std::uint64_t key = keyOf(frame, angleDeg);
    const auto old = index.find(key);
    if (old != index.end()) {
        bytes -= old->second->bytes;
        recency.erase(old->second);
        index.erase(old);
    }
    const std::size_t size = pixelBytes(copy.get());
    while (!recency.empty() && (index.size() >= maxEntries || bytes + size > budgetBytes)) {
        evictOldest();
    }
    recency.push_front(Entry{key, std::move(copy), size});
    index.emplace(key, recency.begin());
    bytes += size;
    return recency.front().copy.get();
}

void
RotationCache::clear()
{
    index.clear();
    recency.clear();
    bytes = 0;
}

std::uint64_t
RotationCache::keyOf(int frame, int angleDeg)
{
    return (std::uint64_t{static_cast<std::uint32_t>(frame)} << KEY_HALF_BITS)
           | std::uint64_t{static_cast<std::uint32_t>(angleDeg)};
}

void
RotationCache::evictOldest()
{
    Entry& oldest = recency.back();
    bytes -= oldest.bytes;
    index.erase(oldest.key);
    recency.pop_back();
}
