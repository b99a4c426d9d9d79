// Turned copies of an animation set's frames, kept for every sprite that plays the set.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "graphics/PixelRuns.h"

// One copy per frame and whole degree, kept as PixelRuns in one ring of memory
// reserved when the set loads: a new copy goes after the newest, and the oldest
// copies make room when the ring comes round to them or the count of copies
// reaches its bound. Finding and storing allocate nothing, and the ring's pages
// are only touched (and counted as resident) as copies fill them.
class RotationCache final {
public:
    static constexpr int ANGLES = 360;
    // Per set, at most this many copies in a ring of at most this many bytes, of which
    // only the pages copies fill become resident. A three-minute scripted fight of the
    // busiest set, Discharge's, keeps 13,059 copies in 31.4 MiB, and the set's 91
    // frames at every angle are 32,760 copies: both bounds leave room for fights
    // longer and more varied than that.
    static constexpr std::size_t DEFAULT_MAX_ENTRIES = 65536;
    static constexpr std::size_t DEFAULT_BUDGET_BYTES = std::size_t{128} << 20;

    explicit RotationCache(std::size_t maxEntries = DEFAULT_MAX_ENTRIES,
                           std::size_t budgetBytes = DEFAULT_BUDGET_BYTES);
    RotationCache(const RotationCache&) = delete;
    RotationCache& operator=(const RotationCache&) = delete;

    // Makes room for frames 1 to frameCount, with a ring large enough for at least
    // one copy of largestCopyWords and no larger than the budget or than every
    // frame at every angle would need; forgets every copy kept before.
    void reserve(int frameCount, std::size_t largestCopyWords);

    // The copy of frame turned by angleDeg (0-359), or an empty one when none is kept.
    PixelRuns find(int frame, int angleDeg) const;
    // Keeps a copy of copy's words as frame turned by angleDeg, making room as above;
    // returns the kept copy (empty when it cannot be kept: a frame or angle out of
    // range, or a copy larger than the ring).
    PixelRuns store(int frame, int angleDeg, const PixelRuns& copy);
    void clear();

    std::size_t getEntryCount() const { return entryCount; }
    // Bytes of the copies kept.
    std::size_t getByteCount() const { return keptWords * sizeof(std::uint32_t); }

private:
    struct Entry {
        int key = -1;
        std::size_t offset = 0;
        std::size_t words = 0;
    };

    int keyOf(int frame, int angleDeg) const;
    const Entry& oldest() const { return entries[oldestEntry]; }
    void evictOldest();

    std::size_t maxEntries;
    std::size_t budgetWords;
    // The entry table's length for the set reserved for: at most maxEntries.
    std::size_t entryBound = 1;
    int frames = 0;
    // Per frame and angle, the entry holding its copy, or -1.
    std::vector<int> entryOf;
    // The copies in the order they were stored, as a ring of entries.
    std::vector<Entry> entries;
    std::size_t oldestEntry = 0;
    std::size_t entryCount = 0;
    std::unique_ptr<std::uint32_t[]> ring;
    std::size_t ringWords = 0;
    // Where the next copy goes.
    std::size_t head = 0;
    std::size_t keptWords = 0;
};
