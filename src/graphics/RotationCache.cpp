// Keeping turned copies by frame and angle in a ring, oldest out first.
#include "graphics/RotationCache.h"

#include <algorithm>
#include <cstring>
#include <new>

RotationCache::RotationCache(std::size_t maxEntryCount, std::size_t budgetBytes)
    : maxEntries(std::max<std::size_t>(maxEntryCount, 1))
    , budgetWords(budgetBytes / sizeof(std::uint32_t))
{
}

void
RotationCache::reserve(int frameCount, std::size_t largestCopyWords)
{
    frames = std::max(frameCount, 0);
    const std::size_t keys = static_cast<std::size_t>(frames) * ANGLES;
    entryOf.assign(keys, -1);
    // A small set never needs the whole budget: every copy it can make, each
    // frame at each angle, fits in keys copies of its largest.
    entryBound = std::max<std::size_t>(std::min(maxEntries, keys), 1);
    entries.assign(entryBound, Entry{});
    const std::size_t everyCopyWords = keys * largestCopyWords;
    const std::size_t words = std::max(std::min(budgetWords, everyCopyWords), largestCopyWords);
    if (words != ringWords) {
        // Left unwritten: the pages become resident only as copies fill them. Where
        // the system will not lend that much, a smaller ring only turns more often.
        ring.reset();
        ringWords = 0;
        for (std::size_t tried = words; tried >= largestCopyWords && tried > 0; tried /= 2) {
            ring.reset(new (std::nothrow) std::uint32_t[tried]);
            if (ring) {
                ringWords = tried;
                break;
            }
        }
    }
    clear();
}

int
RotationCache::keyOf(int frame, int angleDeg) const
{
    if (frame < 1 || frame > frames || angleDeg < 0 || angleDeg >= ANGLES) {
        return -1;
    }
    return (frame - 1) * ANGLES + angleDeg;
}

PixelRuns
RotationCache::find(int frame, int angleDeg) const
{
    const int key = keyOf(frame, angleDeg);
    if (key < 0 || entryOf[static_cast<std::size_t>(key)] < 0) {
        return {};
    }
    const Entry& entry = entries[static_cast<std::size_t>(entryOf[static_cast<std::size_t>(key)])];
    return PixelRuns(ring.get() + entry.offset);
}

PixelRuns
RotationCache::store(int frame, int angleDeg, const PixelRuns& copy)
{
    const int key = keyOf(frame, angleDeg);
    const std::size_t words = copy.getWordCount();
    if (key < 0 || copy.isEmpty() || words > ringWords) {
        return {};
    }
    if (head + words > ringWords) {
        // The rest of the ring is too short: the copies still there, the oldest, go.
        while (entryCount > 0 && oldest().offset >= head) {
            evictOldest();
        }
        head = 0;
    }
    // Copies from the ring's last round lie at or after head, oldest first.
    while (entryCount > 0 && oldest().offset >= head && oldest().offset < head + words) {
        evictOldest();
    }
    if (entryCount == entryBound) {
        evictOldest();
    }

    const std::size_t slot = (oldestEntry + entryCount) % entryBound;
    entries[slot] = Entry{key, head, words};
    ++entryCount;
    entryOf[static_cast<std::size_t>(key)] = static_cast<int>(slot);
    std::memcpy(ring.get() + head, copy.getWords(), words * sizeof(std::uint32_t));
    keptWords += words;
    const PixelRuns kept(ring.get() + head);
    head += words;
    return kept;
}

void
RotationCache::evictOldest()
{
    const Entry& entry = oldest();
    int& holder = entryOf[static_cast<std::size_t>(entry.key)];
    // A key stored again since points at its newer entry.
    if (holder == static_cast<int>(oldestEntry)) {
        holder = -1;
    }
    keptWords -= entry.words;
    oldestEntry = (oldestEntry + 1) % entryBound;
    --entryCount;
}

void
RotationCache::clear()
{
    std::fill(entryOf.begin(), entryOf.end(), -1);
    oldestEntry = 0;
    entryCount = 0;
    head = 0;
    keptWords = 0;
}
