// Tests for the bounded cache of rotated copies.
#include "graphics/RotationCache.h"

#include <gtest/gtest.h>

#include "support/VideoFixture.h"

namespace {

constexpr int SIDE_PX = 10;
// Pixel bytes of one SIDE_PX square 32-bit copy.
constexpr std::size_t COPY_BYTES = SIDE_PX * SIDE_PX * 4;

SurfacePtr
makeCopy(int side = SIDE_PX)
{
    return SurfacePtr(SDL_CreateRGBSurface(SDL_SWSURFACE, side, side, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0));
}

class RotationCacheTest : public testing::Test {
protected:
    testsupport::VideoFixture video;
};

TEST_F(RotationCacheTest, KeepsOneCopyPerFrameAndAngle)
{
    RotationCache cache;
    SDL_Surface* first = cache.store(1, 45, makeCopy());
    SDL_Surface* otherAngle = cache.store(1, -45, makeCopy());
    SDL_Surface* otherFrame = cache.store(2, 45, makeCopy());

    EXPECT_EQ(cache.find(1, 45), first);
    EXPECT_EQ(cache.find(1, -45), otherAngle);
    EXPECT_EQ(cache.find(2, 45), otherFrame);
    EXPECT_EQ(cache.find(1, 315), nullptr);
    EXPECT_EQ(cache.getEntryCount(), 3u);
    EXPECT_EQ(cache.getByteCount(), 3 * COPY_BYTES);
}

TEST_F(RotationCacheTest, StoringAKeyAgainReplacesAndFreesTheOldCopy)
{
    RotationCache cache;
    cache.store(1, 10, makeCopy());
    const int surfacesBefore = liveSurfaceCount();

    SDL_Surface* replacement = cache.store(1, 10, makeCopy(2 * SIDE_PX));

    EXPECT_EQ(cache.find(1, 10), replacement);
    EXPECT_EQ(cache.getEntryCount(), 1u);
    EXPECT_EQ(cache.getByteCount(), 4 * COPY_BYTES);
    EXPECT_EQ(liveSurfaceCount(), surfacesBefore);
}

struct BoundCase {
    const char* name;
    std::size_t maxEntries;
    std::size_t budgetBytes;
};

class RotationCacheBoundTest : public RotationCacheTest, public testing::WithParamInterface<BoundCase> {};

// Three copies fit either bound; the fourth evicts the one used least recently.
TEST_P(RotationCacheBoundTest, EvictsTheLeastRecentlyUsedBeyondTheBound)
{
    RotationCache cache(GetParam().maxEntries, GetParam().budgetBytes);
    for (int angle = 0; angle < 3; ++angle) {
        cache.store(1, angle, makeCopy());
    }
    ASSERT_NE(cache.find(1, 0), nullptr);
    const int surfacesBefore = liveSurfaceCount();

    cache.store(1, 3, makeCopy());

    EXPECT_EQ(cache.find(1, 1), nullptr);
    EXPECT_NE(cache.find(1, 0), nullptr);
    EXPECT_NE(cache.find(1, 2), nullptr);
    EXPECT_NE(cache.find(1, 3), nullptr);
    EXPECT_EQ(cache.getEntryCount(), 3u);
    EXPECT_LE(cache.getByteCount(), GetParam().budgetBytes);
    // The evicted copy was freed, not just forgotten.
    EXPECT_EQ(liveSurfaceCount(), surfacesBefore);
}

// A case prints as its name, so test listings and reports read the same in every build.
void
PrintTo(const BoundCase& tested, std::ostream* out)
{
    *out << tested.name;
}

INSTANTIATE_TEST_SUITE_P(Bounds, RotationCacheBoundTest,
                         testing::Values(BoundCase{"Entries", 3, 1000 * COPY_BYTES},
                                         BoundCase{"Bytes", 1000, 3 * COPY_BYTES + COPY_BYTES / 2}),
                         [](const testing::TestParamInfo<BoundCase>& bound) { return bound.param.name; });

TEST_F(RotationCacheTest, CopyLargerThanTheBudgetIsKeptAloneUntilTheNext)
{
    RotationCache cache(100, COPY_BYTES);
    cache.store(1, 0, makeCopy());

    SDL_Surface* large = cache.store(1, 1, makeCopy(2 * SIDE_PX));
    EXPECT_EQ(cache.find(1, 1), large);
    EXPECT_EQ(cache.find(1, 0), nullptr);

    cache.store(1, 2, makeCopy());
    EXPECT_EQ(cache.find(1, 1), nullptr);
    EXPECT_EQ(cache.getByteCount(), COPY_BYTES);
}

TEST_F(RotationCacheTest, NothingToStoreKeepsNothing)
{
    RotationCache cache;
    EXPECT_EQ(cache.store(1, 0, SurfacePtr()), nullptr);
    EXPECT_EQ(cache.getEntryCount(), 0u);
}

TEST_F(RotationCacheTest, ClearFreesEveryCopy)
{
    const int surfacesBefore = liveSurfaceCount();
    RotationCache cache;
    cache.store(1, 0, makeCopy());
    cache.store(2, 0, makeCopy());

    cache.clear();

    EXPECT_EQ(cache.find(1, 0), nullptr);
    EXPECT_EQ(cache.getByteCount(), 0u);
    EXPECT_EQ(liveSurfaceCount(), surfacesBefore);
}

} // namespace
