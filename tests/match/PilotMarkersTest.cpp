// The pilots' chevrons: drawn under each ship in its pilot's colour, erased to the
// backdrop, up for the first seconds of play or all fight long in a mirror match.
#include "match/PilotMarkers.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include "ships/PilotColours.h"
#include "support/VideoFixture.h"

namespace {

using testsupport::Rgb;

constexpr Rgb BACKDROP{20, 40, 60};
constexpr int SHIP_HEIGHT_PX = 40;

Rgb
rgbOf(const pilot_colours::Colour& colour)
{
    return Rgb{colour.red, colour.green, colour.blue};
}

// How many pixels of area show colour.
int
pixelsOf(const testsupport::VideoFixture& video, const SDL_Rect& area, const Rgb& colour)
{
    int count = 0;
    for (int y = area.y; y < area.y + area.h; ++y) {
        for (int x = area.x; x < area.x + area.w; ++x) {
            count += video.pixel(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

class PilotMarkersTest : public testing::Test {
protected:
    void SetUp() override
    {
        SDL_Surface* screen = video.getScreen();
        ASSERT_NE(screen, nullptr);
        backdrop = SDL_CreateRGBSurface(SDL_SWSURFACE, screen->w, screen->h, 32, screen->format->Rmask,
                                        screen->format->Gmask, screen->format->Bmask, 0);
        ASSERT_NE(backdrop, nullptr);
        testsupport::fillSurface(backdrop, BACKDROP);
        video.fill(BACKDROP);
    }
    void TearDown() override { SDL_FreeSurface(backdrop); }

    // One frame as the match draws it: erase, then both markers.
    void frame(PilotMarkers& markers, float playMs)
    {
        markers.update(playMs);
        markers.erase();
        markers.draw(1, 150.0f, 60.0f, SHIP_HEIGHT_PX);
        markers.draw(2, 50.0f, 60.0f, SHIP_HEIGHT_PX);
    }

    testsupport::VideoFixture video{200, 150};
    SDL_Surface* backdrop = nullptr;
};

} // namespace

TEST_F(PilotMarkersTest, EachPilotsChevronSitsUnderHisShipInHisColour)
{
    PilotMarkers markers;
    markers.init(video.getScreen(), backdrop, false);
    frame(markers, 0.0f);

    const struct {
        int player;
        int shipX;
        pilot_colours::Colour colour;
    } cases[] = {{1, 150, pilot_colours::PLAYER_ONE}, {2, 50, pilot_colours::PLAYER_TWO}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.player);
        const SDL_Rect area = markers.getArea(c.player);
        // Centred under the ship, its tip GAP_PX below the picture's lower edge.
        EXPECT_EQ(area.x + area.w / 2, c.shipX);
        EXPECT_EQ(area.y, 60 + SHIP_HEIGHT_PX / 2 + PilotMarkers::GAP_PX);
        EXPECT_EQ(video.pixel(c.shipX, area.y), rgbOf(c.colour)) << "the tip";
        EXPECT_GT(pixelsOf(video, area, rgbOf(c.colour)), 2 * PilotMarkers::ROWS);
        // The inside of the chevron stays backdrop.
        EXPECT_EQ(video.pixel(c.shipX, area.y + area.h - 1), BACKDROP);
    }
    EXPECT_EQ(markers.getArea(0).w, 0) << "hazards and nobody have no marker";
}

TEST_F(PilotMarkersTest, MarkersFollowTheirShipsWithoutTrailsAndLeaveAfterTheFirstSeconds)
{
    PilotMarkers markers;
    markers.init(video.getScreen(), backdrop, false);
    frame(markers, 0.0f);
    const SDL_Rect first = markers.getArea(1);

    // The ship moves: the old place is backdrop again.
    markers.erase();
    markers.draw(1, 150.0f, 90.0f, SHIP_HEIGHT_PX);
    EXPECT_EQ(pixelsOf(video, first, rgbOf(pilot_colours::PLAYER_ONE)), 0);
    EXPECT_GT(pixelsOf(video, markers.getArea(1), rgbOf(pilot_colours::PLAYER_ONE)), 0);

    // Just short of the shown time they are still up; past it they are erased for good.
    frame(markers, PilotMarkers::SHOWN_MS - 1.0f);
    EXPECT_TRUE(markers.isShown());
    const SDL_Rect last = markers.getArea(2);
    EXPECT_GT(pixelsOf(video, last, rgbOf(pilot_colours::PLAYER_TWO)), 0);
    frame(markers, 2.0f);
    EXPECT_FALSE(markers.isShown());
    EXPECT_EQ(markers.getArea(1).w, 0);
    EXPECT_EQ(pixelsOf(video, last, rgbOf(pilot_colours::PLAYER_TWO)), 0);
    EXPECT_EQ(video.pixel(last.x + last.w / 2, last.y), BACKDROP);
}

TEST_F(PilotMarkersTest, AMirrorMatchKeepsTheMarkersAllFightLong)
{
    PilotMarkers markers;
    markers.init(video.getScreen(), backdrop, true);
    frame(markers, PilotMarkers::SHOWN_MS * 20.0f);
    EXPECT_TRUE(markers.isShown());
    EXPECT_GT(pixelsOf(video, markers.getArea(1), rgbOf(pilot_colours::PLAYER_ONE)), 0);
    EXPECT_GT(pixelsOf(video, markers.getArea(2), rgbOf(pilot_colours::PLAYER_TWO)), 0);
}

TEST_F(PilotMarkersTest, WithoutABackdropTheMarkersAreErasedToBlack)
{
    PilotMarkers markers;
    markers.init(video.getScreen(), nullptr, false);
    frame(markers, 0.0f);
    const SDL_Rect area = markers.getArea(1);
    markers.erase();
    EXPECT_EQ(pixelsOf(video, area, Rgb{}), area.w * area.h);
}
