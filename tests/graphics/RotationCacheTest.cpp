// Tests for the ring of turned copies.
#include "graphics/RotationCache.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// A Picture's side defaults to this, and FRAMES is the count given to most reserve calls, so valid
// frame numbers run from 1 to 4 in those tests.
constexpr int SIDE_PX = 10;
constexpr int FRAMES = 4;

// A SIDE_PX square picture drawn whole, its pixels all `value`.
class Picture {
public:
    // The buffer gets the worst-case size before the writer starts, because the writer encodes
    // straight into it. Every row is identical and fully drawn, so the encoded length depends on
    // the side and not on `value`.
    explicit Picture(std::uint32_t value, int side = SIDE_PX)
        : words(PixelRuns::maxWordCount(side, side))
    {
        const std::vector<std::uint32_t> row(static_cast<std::size_t>(side), value);
        const std::vector<std::uint8_t> drawn(static_cast<std::size_t>(side), 1);
        PixelRunsWriter writer(words.data(), side, side);
        for (int y = 0; y < side; ++y) {
            writer.addRow(row.data(), drawn.data());
        }
        runs = writer.finish();
    }

    const PixelRuns& get() const { return runs; }
    std::size_t bytes() const { return runs.getWordCount() * sizeof(std::uint32_t); }

private:
    std::vector<std::uint32_t> words;
    PixelRuns runs;
};

// Words in one copy of the usual picture: the largest copy most tests keep.
std::size_t
pictureWords()
{
    // The temporary Picture lives until the end of the full expression, so its count is read
    // before its words are freed.
    return Picture(0).get().getWordCount();
}

// The first pixel of a kept copy, which tells the copies apart.
std::uint32_t
firstPixel(const PixelRuns& copy)
{
    const std::uint32_t* words = copy.getWords();
    // The third word serves as an index to another word. If the word there is nonzero, the pixel
    // follows it, otherwise the answer is 0. Tests therefore store nonzero values, and the copy
    // passed in must not be empty, since words[2] is read unconditionally.
    return words[words[2]] != 0 ? words[words[2] + 1] : 0;
}

TEST(RotationCacheTest, KeepsOneCopyPerFrameAndAngle)
{
    RotationCache cache;
    cache.reserve(FRAMES, pictureWords());
    // Each Picture here is a temporary that dies at the end of its statement, so what find returns
    // later has to come from the cache's own storage.
    cache.store(1, 45, Picture(1).get());
    cache.store(1, 315, Picture(2).get());
    cache.store(2, 45, Picture(3).get());

    EXPECT_EQ(firstPixel(cache.find(1, 45)), 1u);
    EXPECT_EQ(firstPixel(cache.find(1, 315)), 2u);
    EXPECT_EQ(firstPixel(cache.find(2, 45)), 3u);
    // Angle 46 lies right next to a stored one, so this shows that keys match exactly and are not
    // rounded to a near angle.
    EXPECT_TRUE(cache.find(1, 46).isEmpty());
    EXPECT_EQ(cache.getEntryCount(), 3u);
    // The byte count covers the encoded words alone, with nothing added per entry.
    EXPECT_EQ(cache.getByteCount(), 3 * Picture(0).bytes());
}

TEST(RotationCacheTest, AKeptCopyIsACopyNotAView)
{
    RotationCache cache;
    cache.reserve(FRAMES, pictureWords());
    {
        const Picture gone(7);
        cache.store(3, 10, gone.get());
    }
    // A buffer of the same size is allocated right after the first one is freed and may land in
    // the same memory. A cache that had kept a mere pointer could then show 9 instead of 7.
    const Picture other(9);
    EXPECT_EQ(firstPixel(cache.find(3, 10)), 7u);
    EXPECT_EQ(cache.find(3, 10).getWidth(), SIDE_PX);
}

TEST(RotationCacheTest, StoringAKeyAgainShowsTheNewCopy)
{
    RotationCache cache;
    cache.reserve(FRAMES, pictureWords());
    cache.store(1, 10, Picture(1).get());
    cache.store(1, 10, Picture(2).get());
    EXPECT_EQ(firstPixel(cache.find(1, 10)), 2u);

    // Evicting the older entry leaves the newer one found.
    RotationCache small(2, 1 << 20);
    // With room for two entries, the second store of angle 10 takes the second slot and angle 11
    // pushes out the first. Dropping that stale entry must not also drop the key's link to the
    // newer copy holding 2.
    small.reserve(FRAMES, pictureWords());
    small.store(1, 10, Picture(1).get());
    small.store(1, 10, Picture(2).get());
    small.store(1, 11, Picture(3).get());
    EXPECT_EQ(firstPixel(small.find(1, 10)), 2u);
    EXPECT_EQ(firstPixel(small.find(1, 11)), 3u);
}

// Each case makes one bound tight and leaves the other far out of reach, so a failure points at
// the bound named in the case.
struct BoundCase {
    const char* name;
    std::size_t maxEntries;
    // In copies of one picture.
    double budgetCopies;
};

// A case prints as its name, so test listings and reports read the same in every build.
void
PrintTo(const BoundCase& tested, std::ostream* out)
{
    *out << tested.name;
}

class RotationCacheBoundTest : public testing::TestWithParam<BoundCase> {};

// Three copies fit either bound; each further copy pushes out the oldest.
TEST_P(RotationCacheBoundTest, PushesOutTheOldestBeyondTheBound)
{
    // The budget is given in copies and turned into bytes here. At 3.5 copies, three fit and a
    // fourth does not, and the spare half keeps the result clear of rounding.
    const std::size_t copyBytes = Picture(0).bytes();
    RotationCache cache(GetParam().maxEntries,
                        static_cast<std::size_t>(GetParam().budgetCopies * static_cast<double>(copyBytes)));
    cache.reserve(FRAMES, pictureWords());
    for (int angle = 0; angle < 3; ++angle) {
        cache.store(1, angle, Picture(static_cast<std::uint32_t>(100 + angle)).get());
    }
    // Exactly three copies are stored by now, so the oldest must still be there; eviction may
    // begin only with the fourth.
    ASSERT_FALSE(cache.find(1, 0).isEmpty());

    for (int angle = 3; angle < 9; ++angle) {
        cache.store(1, angle, Picture(static_cast<std::uint32_t>(100 + angle)).get());
        // Storing angle 3 removes angle 0 and leaves 1, 2 and 3 with pixels 101, 102 and 103. The
        // last round stores 8 and leaves 6, 7 and 8.
        EXPECT_TRUE(cache.find(1, angle - 3).isEmpty()) << "angle " << angle;
        for (int kept = angle - 2; kept <= angle; ++kept) {
            EXPECT_EQ(firstPixel(cache.find(1, kept)), static_cast<std::uint32_t>(100 + kept)) << "angle " << angle;
        }
        EXPECT_EQ(cache.getEntryCount(), 3u);
        EXPECT_EQ(cache.getByteCount(), 3 * copyBytes);
    }
}

// The lambda makes the case name the test's suffix, so names must be unique and consist of
// letters, digits or underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Bounds, RotationCacheBoundTest,
                         testing::Values(BoundCase{"Entries", 3, 1000}, BoundCase{"Bytes", 1000, 3.5}),
                         [](const testing::TestParamInfo<BoundCase>& bound) { return bound.param.name; });

TEST(RotationCacheTest, ACopyLargerThanTheBudgetStillFitsTheRingReservedForIt)
{
    const Picture small(1);
    const Picture large(2, 3 * SIDE_PX);
    RotationCache cache(100, small.bytes());
    // The budget equals one small copy, but the reservation names the word count of a 30 px
    // picture, and the ring must grow to hold at least one of those.
    cache.reserve(FRAMES, large.get().getWordCount());

    cache.store(1, 0, small.get());
    cache.store(1, 1, large.get());
    EXPECT_EQ(firstPixel(cache.find(1, 1)), 2u);
    EXPECT_TRUE(cache.find(1, 0).isEmpty());

    // Coming back to a small copy pushes out the large one, since both together exceed the budget.
    // The byte count then drops to that of the small copy alone.
    cache.store(1, 2, small.get());
    EXPECT_EQ(firstPixel(cache.find(1, 2)), 1u);
    EXPECT_TRUE(cache.find(1, 1).isEmpty());
    EXPECT_EQ(cache.getByteCount(), small.bytes());
}

TEST(RotationCacheTest, ASmallSetKeepsEveryFrameAtEveryAngle)
{
    // Its ring is sized to exactly that, below the budget.
    RotationCache cache;
    cache.reserve(2, pictureWords());
    for (int frame = 1; frame <= 2; ++frame) {
        for (int angle = 0; angle < RotationCache::ANGLES; ++angle) {
            // The pixel value encodes both key parts, for example 2037 for frame 2 at angle 37, so
            // a mixed-up frame or angle shows as a wrong number.
            ASSERT_FALSE(cache.store(frame, angle, Picture(static_cast<std::uint32_t>(frame * 1000 + angle)).get())
                             .isEmpty());
        }
    }
    EXPECT_EQ(cache.getEntryCount(), 2u * RotationCache::ANGLES);
    for (int frame = 1; frame <= 2; ++frame) {
        // A step of 37 samples the angles. It starts with frame 1 at angle 0, the oldest copy and
        // the first to go if the ring were too small.
        for (int angle = 0; angle < RotationCache::ANGLES; angle += 37) {
            EXPECT_EQ(firstPixel(cache.find(frame, angle)), static_cast<std::uint32_t>(frame * 1000 + angle));
        }
    }
}

TEST(RotationCacheTest, RefusesWhatItCannotKeep)
{
    const Picture large(2, 3 * SIDE_PX);
    RotationCache cache(100, Picture(0).bytes());
    // Unlike the test with the oversized copy, the reservation here covers only the usual picture,
    // so the large one exceeds both the budget and the reserved size.
    cache.reserve(FRAMES, pictureWords());

    EXPECT_TRUE(cache.store(1, 0, PixelRuns()).isEmpty());
    EXPECT_TRUE(cache.store(1, 0, large.get()).isEmpty());
    // These keys lie just outside each end of the valid ranges: frames 0 and 5 around 1 to 4, and
    // angles -1 and 360 around 0 to 359.
    for (const auto& [frame, angle] : {std::pair{0, 0}, {FRAMES + 1, 0}, {1, -1}, {1, 360}}) {
        EXPECT_TRUE(cache.store(frame, angle, Picture(1).get()).isEmpty()) << frame << " " << angle;
        EXPECT_TRUE(cache.find(frame, angle).isEmpty()) << frame << " " << angle;
    }
    EXPECT_EQ(cache.getEntryCount(), 0u);
}

TEST(RotationCacheTest, ClearAndReserveForgetEveryCopy)
{
    RotationCache cache;
    cache.reserve(FRAMES, pictureWords());
    cache.store(1, 0, Picture(1).get());
    cache.store(2, 0, Picture(2).get());

    cache.clear();
    EXPECT_TRUE(cache.find(1, 0).isEmpty());
    EXPECT_EQ(cache.getByteCount(), 0u);

    // A copy is stored again so that the second reserve has something to forget, although it
    // repeats the sizes of the first.
    cache.store(1, 0, Picture(1).get());
    cache.reserve(FRAMES, pictureWords());
    EXPECT_TRUE(cache.find(1, 0).isEmpty());
    EXPECT_EQ(cache.getEntryCount(), 0u);
}

} // namespace
