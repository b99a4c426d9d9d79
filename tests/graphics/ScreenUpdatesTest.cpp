/*
 * Checks how the areas of the screen touched during a frame are collected, merged and, past
 * certain limits, replaced by the whole window. Rectangles reach the ScreenUpdates object either
 * directly through add or by way of blitToScreen and fillOnScreen, which report to whichever
 * object is recording that screen. The fixture starts recording on a test screen before each test,
 * which also gives add the bounds to clip to. Small helpers build, compare and look up rectangles
 * without regard to their order. The later tests cover the end of a recording and one recording
 * nested in another.
 */
#include "graphics/ScreenUpdates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/VideoFixture.h"

namespace {

constexpr int SCREEN_W = 400;
constexpr int SCREEN_H = 300;

// SDL_Rect has 16-bit fields, signed for the position and unsigned for the size, so the casts
// avoid narrowing errors in the braces. A position may be negative, a size must not be.
SDL_Rect
rect(int x, int y, int w, int h)
{
    return SDL_Rect{static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w), static_cast<Uint16>(h)};
}

// SDL_Rect is a plain C struct without a comparison of its own, and keeps needs one.
bool
operator==(const SDL_Rect& a, const SDL_Rect& b)
{
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

std::vector<SDL_Rect>
kept(const ScreenUpdates& updates)
{
    std::vector<SDL_Rect> rects;
    for (int i = 0; i < updates.getCount(); ++i) {
        rects.push_back(updates.getRect(i));
    }
    return rects;
}

// Merging may change the order of the list, so this searches for an exact match anywhere in it.
// Pair it with a check of getCount, as it does not notice extra rectangles.
bool
keeps(const ScreenUpdates& updates, const SDL_Rect& expected)
{
    for (const SDL_Rect& r : kept(updates)) {
        if (r == expected) {
            return true;
        }
    }
    return false;
}

class ScreenUpdatesTest : public testing::Test {
protected:
    void SetUp() override { updates.startRecording(video.getScreen()); }

    // Declared before updates, so the screen exists first and is still there when updates is
    // destroyed.
    testsupport::VideoFixture video{SCREEN_W, SCREEN_H};
    ScreenUpdates updates;
};

struct MergeCase {
    std::string name;
    std::vector<SDL_Rect> added;
    std::vector<SDL_Rect> expected;
};

} // namespace

TEST_F(ScreenUpdatesTest, MergesHeavyOverlapsAndClipsToTheScreen)
{
    // The two moved sprites cover 1800 px counted separately but only 992 px as one 32 x 31 box,
    // so they join. The touching corners would need a 70 x 70 box, 4900 px for 3200 px of content,
    // and stay apart. In the bridged case the joined pair 0 to 35 overlaps the piece at 30 to 50,
    // so a merge has to look for further merges.
    const MergeCase cases[] = {
        {"apart", {rect(10, 10, 20, 20), rect(100, 100, 20, 20)}, {rect(10, 10, 20, 20), rect(100, 100, 20, 20)}},
        // A sprite erased at its old place and drawn 2 px further on.
        {"moved sprite", {rect(50, 50, 30, 30), rect(52, 51, 30, 30)}, {rect(50, 50, 32, 31)}},
        {"inside", {rect(50, 50, 30, 30), rect(60, 60, 5, 5)}, {rect(50, 50, 30, 30)}},
        {"corners touch", {rect(0, 0, 40, 40), rect(30, 30, 40, 40)}, {rect(0, 0, 40, 40), rect(30, 30, 40, 40)}},
        {"side by side", {rect(0, 0, 10, 20), rect(10, 0, 10, 20)}, {rect(0, 0, 20, 20)}},
        // The third joins the first two, which then make one.
        {"bridged", {rect(0, 0, 20, 10), rect(30, 0, 20, 10), rect(15, 0, 20, 10)}, {rect(0, 0, 50, 10)}},
        {"off the screen", {rect(-50, -50, 20, 20), rect(SCREEN_W, 0, 10, 10)}, {}},
        {"partly off", {rect(-5, SCREEN_H - 5, 20, 20)}, {rect(0, SCREEN_H - 5, 15, 5)}},
        {"empty", {rect(10, 10, 0, 5)}, {}},
    };
    for (const MergeCase& c : cases) {
        // All cases share one object, so the rectangles of the previous case must go first.
        updates.clear();
        for (const SDL_Rect& r : c.added) {
            updates.add(r);
        }
        EXPECT_FALSE(updates.isWholeScreen()) << c.name;
        // An equal count together with every expected rectangle being found means the two lists
        // match. The assertion also ends the test, so later cases do not run after a wrong count.
        ASSERT_EQ(updates.getCount(), static_cast<int>(c.expected.size())) << c.name;
        for (const SDL_Rect& r : c.expected) {
            EXPECT_TRUE(keeps(updates, r)) << c.name << ": " << r.x << "," << r.y << " " << r.w << "x" << r.h;
        }
    }
}

TEST_F(ScreenUpdatesTest, ShowsTheWholeWindowPastItsShareOfTheScreen)
{
    const int share = ScreenUpdates::WHOLE_SCREEN_PERCENT;
    // Two separate bands, together just under the share, then a third over it.
    const int bandH = SCREEN_H * share / 100 / 2 - 2;
    // If the share were 50 percent, bandH would be 300 * 50 / 100 / 2 - 2 = 73, and the two bands
    // would cover 146 rows against a limit of 150.
    updates.add(rect(0, 0, SCREEN_W, bandH));
    updates.add(rect(0, SCREEN_H - bandH, SCREEN_W, bandH));
    EXPECT_FALSE(updates.isWholeScreen());
    // This strip is 200 x 10 px, as much as 5 full rows, which is more than the 4 rows left in the
    // example above. It lies between the bands without touching them.
    updates.add(rect(0, SCREEN_H / 2, SCREEN_W / 2, 10));
    EXPECT_TRUE(updates.isWholeScreen());

    updates.present();
    EXPECT_FALSE(updates.isWholeScreen()) << "presenting starts the next frame afresh";
    EXPECT_EQ(updates.getCount(), 0);
}

TEST_F(ScreenUpdatesTest, ShowsTheWholeWindowWhenTheTableIsFull)
{
    // Little squares far enough apart never to merge.
    int added = 0;
    // Squares of 4 px on an 8 px grid leave 4 px gaps. The loops stop after CAPACITY + 1 squares,
    // and the grid holds at most 50 x 38 = 1900.
    for (int y = 0; y + 4 <= SCREEN_H && added <= ScreenUpdates::CAPACITY; y += 8) {
        for (int x = 0; x + 4 <= SCREEN_W && added <= ScreenUpdates::CAPACITY; x += 8) {
            updates.add(rect(x, y, 4, 4));
            ++added;
        }
    }
    // Guards the test itself: if the grid ran out before the table did, the next check would prove
    // nothing.
    ASSERT_GT(added, ScreenUpdates::CAPACITY);
    EXPECT_TRUE(updates.isWholeScreen());
}

TEST_F(ScreenUpdatesTest, BlitsAndFillsOntoTheRecordedScreenAreNoted)
{
    SDL_Surface* screen = video.getScreen();
    SDL_Surface* picture = SDL_CreateRGBSurface(SDL_SWSURFACE, 16, 8, 32, 0, 0, 0, 0);
    ASSERT_NE(picture, nullptr);
    // The size is left at zero because a blit takes it from the source. The noted area must
    // therefore be the picture's 16 x 8.
    SDL_Rect at = rect(100, 50, 0, 0);
    blitToScreen(picture, nullptr, screen, &at);
    SDL_Rect part = rect(0, 0, 4, 4);
    SDL_Rect elsewhere = rect(300, 200, 0, 0);
    // With a source part given, the noted size is that of the part, 4 x 4, not of the whole
    // picture.
    blitToScreen(picture, &part, screen, &elsewhere);
    SDL_Rect area = rect(10, 250, 30, 5);
    fillOnScreen(screen, &area, 0);
    EXPECT_TRUE(keeps(updates, rect(100, 50, 16, 8)));
    EXPECT_TRUE(keeps(updates, rect(300, 200, 4, 4)));
    EXPECT_TRUE(keeps(updates, rect(10, 250, 30, 5)));
    EXPECT_EQ(updates.getCount(), 3);

    // Drawing onto another surface changes nothing on the screen.
    SDL_Surface* other = SDL_CreateRGBSurface(SDL_SWSURFACE, 64, 64, 32, 0, 0, 0, 0);
    ASSERT_NE(other, nullptr);
    SDL_Rect onOther = rect(0, 0, 0, 0);
    blitToScreen(picture, nullptr, other, &onOther);
    EXPECT_EQ(updates.getCount(), 3);

    // Once recording stops, nothing more is noted.
    updates.stopRecording();
    SDL_Rect later = rect(200, 10, 0, 0);
    blitToScreen(picture, nullptr, screen, &later);
    EXPECT_EQ(updates.getCount(), 3);
    SDL_FreeSurface(other);
    SDL_FreeSurface(picture);
}

TEST_F(ScreenUpdatesTest, AnInnerRecordingHandsBackToTheOuterOne)
{
    SDL_Surface* screen = video.getScreen();
    SDL_Rect first = rect(0, 0, 10, 10);
    {
        ScreenUpdates inner;
        inner.startRecording(screen);
        fillOnScreen(screen, &first, 0);
        EXPECT_EQ(inner.getCount(), 1);
        // The outer object must see nothing while the inner one records; otherwise the area would
        // be noted twice.
        EXPECT_EQ(updates.getCount(), 0);
    }
    SDL_Rect second = rect(100, 100, 10, 10);
    fillOnScreen(screen, &second, 0);
    // Recording returned to the outer object when inner left its scope. The count of 1 also shows
    // that the inner areas were not passed on.
    EXPECT_EQ(updates.getCount(), 1);
    EXPECT_TRUE(keeps(updates, rect(100, 100, 10, 10)));
}
