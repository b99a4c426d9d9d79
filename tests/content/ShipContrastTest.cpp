// Every ship and every shot or mine it launches reads on every sector's
// backdrop: each pixel on a shape's edge stands out from the sky where the
// ships fly by a luminance contrast of at least 3:1.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "content/FrameRange.h"
#include "content/SectorTable.h"
#include "content/ShipTable.h"
#include "content/frames/BladeFrames.h"
#include "content/frames/DischargeFrames.h"
#include "content/frames/HelixFrames.h"
#include "content/frames/HunterKillerFrames.h"
#include "content/frames/NightmareFrames.h"
#include "content/frames/OnslaughtFrames.h"
#include "content/frames/RogueFrames.h"
#include "content/frames/ScimitarFrames.h"
#include "content/frames/SiegeFrames.h"
#include "content/frames/TelKekFrames.h"
#include "content/frames/TorchFrames.h"
#include "content/frames/ValkyrieFrames.h"
#include "graphics/SpriteBase.h"
#include "support/ScratchDir.h"
#include "support/VideoFixture.h"

namespace {

// Compared with the ratio contrast() gives, which runs from 1 for equal luminances to 21 for black
// against white. On a black sky a pixel passes from luminance 0.1 up, since (0.1 + 0.05) / 0.05 is
// 3. On a sky darker than 0.1 no pixel can pass by being darker, as even black falls short there.
constexpr double MIN_CONTRAST = 3.0;
// The part of the screen the ships fly over (both start a quarter of the width in
// from a side, halfway down), as shares of its width and height.
constexpr double FLIGHT_LEFT = 0.125;
// Shares are taken of each picture's own width: one 800 pixels wide is sampled from column 100 up
// to, not including, 700.
constexpr double FLIGHT_RIGHT = 0.875;
constexpr double FLIGHT_TOP = 0.15;
constexpr double FLIGHT_BOTTOM = 0.85;
// The sky there is taken at the brightness all but its brightest twentieth
// (single stars a shape passes in a moment) stay under.
constexpr double SKY_QUANTILE = 0.95;

// A ship's body or something it launches, as frames of the ship's file.
struct Shape {
    // Picks the animation file, through content::ship(); rows of one ship share a file and differ
    // in their frames.
    content::ShipId ship;
    // Both ends are included.
    FrameRange frames;
    const char* name;
};

// Only the frames listed here are checked, so a new ship or projectile needs its own row.
const Shape SHAPES[] = {
    {content::BLADE, frames::blade::IDLE, "Blade"},
    {content::BLADE, frames::blade::THRUST, "Blade thrusting"},
    {content::BLADE, frames::blade::NINJASTAR, "Ninjastar"},
    {content::BLADE, frames::blade::DASH_AND_RAM, "Blade's dash blade"},
    {content::HELIX, frames::helix::SHIP, "Helix"},
    {content::HELIX, frames::helix::LASER_BOLT, "Laser Bolt"},
    {content::HELIX, frames::helix::ICE_BEAM, "Ice Beam shard"},
    {content::HUNTER_KILLER, frames::hunter_killer::IDLE, "Hunter Killer"},
    {content::HUNTER_KILLER, frames::hunter_killer::THRUST, "Hunter Killer thrusting"},
    {content::HUNTER_KILLER, frames::hunter_killer::DRAIN_LEECH, "Drain Leech"},
    {content::HUNTER_KILLER, frames::hunter_killer::SPIKED_BARB_HEAD, "Spiked Barb"},
    {content::HUNTER_KILLER, frames::hunter_killer::SPIKED_BARB_LINK, "Spiked Barb link"},
    {content::HUNTER_KILLER, frames::hunter_killer::DEATH_GRASP, "Death Grasp"},
    {content::NIGHTMARE, frames::nightmare::IDLE, "Nightmare"},
    {content::NIGHTMARE, frames::nightmare::THRUST, "Nightmare thrusting"},
    {content::NIGHTMARE, frames::nightmare::PHANTOM_PROJECTION, "Phantom Projection"},
    {content::NIGHTMARE, frames::nightmare::CHAOS_MISSILE, "Chaos Missile"},
    {content::ONSLAUGHT, frames::onslaught::IDLE, "Onslaught"},
    {content::ONSLAUGHT, frames::onslaught::THRUST, "Onslaught thrusting"},
    {content::ONSLAUGHT, frames::onslaught::DEVASTATION_MISSILE, "Devastation Missile"},
    {content::ONSLAUGHT, frames::onslaught::TRACKER, "Tracker"},
    {content::ROGUE, frames::rogue::IDLE, "Rogue"},
    {content::ROGUE, frames::rogue::WAR_FORM_IDLE, "Rogue in war form"},
    {content::ROGUE, frames::rogue::VULCAN_GUN, "Heavy Bolter slug"},
    {content::ROGUE, frames::rogue::BOLT, "turret bolt"},
    {content::ROGUE, frames::rogue::TURRET, "Orbital Turret"},
    {content::SCIMITAR, frames::scimitar::IDLE, "Scimitar"},
    {content::SCIMITAR, frames::scimitar::BOLT_SHOTGUN, "Slug Shotgun slug"},
    {content::SCIMITAR, frames::scimitar::DASH_AND_RAM, "Scimitar's dash blade"},
    {content::TEL_KEK, frames::tel_kek::IDLE, "Tel'Kek"},
    {content::TORCH, frames::torch::IDLE, "Torch"},
    {content::TORCH, frames::torch::SCREAMING_PHOENIX, "Screaming Phoenix"},
    {content::VALKYRIE, frames::valkyrie::IDLE, "Valkyrie"},
    {content::VALKYRIE, frames::valkyrie::MACHINE_GUN, "Valkyrie's pellet"},
    {content::VALKYRIE, frames::valkyrie::STINGER_MISSILE, "Stinger Missile"},
    {content::VALKYRIE, frames::valkyrie::MINE, "Valkyrie's mine"},
    {content::DISCHARGE, frames::discharge::IDLE, "Discharge"},
    {content::DISCHARGE, frames::discharge::ENERGY_BALL_LOOP, "Energy Ball"},
    {content::DISCHARGE, frames::discharge::SEEK_BLADE, "Seeking Blade"},
    {content::SIEGE, frames::siege::IDLE, "Siege"},
    {content::SIEGE, frames::siege::SIEGE_MISSILE, "Barrage Missile"},
    {content::SIEGE, frames::siege::SPLIT_MINE_LARGE, "tetra mine"},
    {content::SIEGE, frames::siege::SPLIT_MINE_SMALL, "tetra mine fragment"},
};

// Undoes the sRGB curve, since stored channel values aren't proportional to light: 255 gives 1.0,
// but 128 gives only about 0.22.
double
linearChannel(Uint8 value)
{
    const double c = value / 255.0;
    // The darkest values lie on a straight line, the others on a power curve: 10 / 255 is about
    // 0.039 and takes the line, 11 / 255 is about 0.043 and takes the curve.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double
luminance(const testsupport::Rgb& colour)
{
    // The weights add up to 1, so white gives 1 and black 0. Hue matters: on a black sky pure red
    // reaches (0.2126 + 0.05) / 0.05, about 5.3, while pure blue gets only about 2.4 and fails.
    return 0.2126 * linearChannel(colour.r) + 0.7152 * linearChannel(colour.g) + 0.0722 * linearChannel(colour.b);
}

double
contrast(double first, double second)
{
    // Taking the larger over the smaller makes the argument order irrelevant, so a dark shape on a
    // bright sky counts as well as the reverse. The 0.05 also keeps a black pixel from dividing by
    // zero.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The sky's luminance where the ships fly, at SKY_QUANTILE.
double
flightSkyLuminance(SDL_Surface* picture)
{
    std::vector<double> values;
    const int left = static_cast<int>(picture->w * FLIGHT_LEFT);
    const int right = static_cast<int>(picture->w * FLIGHT_RIGHT);
    const int top = static_cast<int>(picture->h * FLIGHT_TOP);
    const int bottom = static_cast<int>(picture->h * FLIGHT_BOTTOM);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            values.push_back(luminance(testsupport::readPixel(picture, x, y)));
        }
    }
    // Scaling size() - 1 keeps the index inside the vector: 252000 values give index 239399.
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(SKY_QUANTILE * static_cast<double>(values.size() - 1));
    // Puts at this position the value a full sort would put there, without ordering the rest.
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

// The luminances of a keyed frame's edge: drawn pixels beside a keyed-out one or the border.
std::vector<double>
edgeLuminances(SDL_Surface* image, const testsupport::Rgb& key)
{
    // The bounds are tested before the pixel is read, so neighbours outside the image can be asked
    // for and count as not drawn.
    auto drawn = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < image->w && y < image->h && testsupport::readPixel(image, x, y) != key;
    };
    std::vector<double> edge;
    for (int y = 0; y < image->h; ++y) {
        for (int x = 0; x < image->w; ++x) {
            // Only the four direct neighbours count, not diagonals. In a 3 by 3 image drawn all
            // over, the eight outer pixels are edge and the centre is not.
            if (drawn(x, y) && !(drawn(x - 1, y) && drawn(x + 1, y) && drawn(x, y - 1) && drawn(x, y + 1))) {
                edge.push_back(luminance(testsupport::readPixel(image, x, y)));
            }
        }
    }
    return edge;
}

class ShipContrastTest : public testing::Test {
protected:
    ShipContrastTest()
    {
        // Members are constructed before this body runs, so the scratch directory already exists.
        // A failed link throws, which stops the test before it loads anything.
        std::filesystem::create_directory_symlink(std::filesystem::path(VOIDARC_RUN_DIR) / "Data",
                                                  scratch.getPath() / "Data");
    }

    testsupport::ScratchDir scratch;
    testsupport::VideoFixture video;
};

TEST_F(ShipContrastTest, EveryShipShotAndMineStandsOutFromEveryBackdrop)
{
    // One entry per sector in table order, because the index is used below to name the backdrop in
    // a failure.
    std::vector<double> skies;
    for (const content::SectorRow& sector : content::SECTORS) {
        SDL_Surface* picture = IMG_Load(sector.backgroundFile);
        ASSERT_NE(picture, nullptr) << sector.backgroundFile << ": " << IMG_GetError();
        skies.push_back(flightSkyLuminance(picture));
        // Only the luminance is kept, so each backdrop is released before the next one loads.
        SDL_FreeSurface(picture);
    }
    for (const Shape& shape : SHAPES) {
        SpriteBase set;
        ASSERT_TRUE(set.load(content::ship(shape.ship).animationFile, video.getScreen())) << shape.name;
        for (int frame = shape.frames.first; frame <= shape.frames.last; ++frame) {
            SDL_Surface* image = set.getImage(frame);
            ASSERT_NE(image, nullptr) << shape.name << " frame " << frame;
            // A negative red means the frame has no key. This must come before the casts below,
            // which would turn -1 into 255, a valid channel value.
            ASSERT_GE(set.getRed(frame), 0) << shape.name << " frame " << frame << " has no colour key";
            const testsupport::Rgb key{static_cast<Uint8>(set.getRed(frame)), static_cast<Uint8>(set.getGreen(frame)),
                                       static_cast<Uint8>(set.getBlue(frame))};
            const std::vector<double> edge = edgeLuminances(image, key);
            // Without this a fully keyed-out frame would pass, as no pixel would lower the
            // starting value of weakest.
            ASSERT_FALSE(edge.empty()) << shape.name << " frame " << frame << " draws nothing";
            for (std::size_t s = 0; s < skies.size(); ++s) {
                // Starts at 300, above the highest possible ratio of 21, so the first edge pixel
                // always replaces it.
                double weakest = MIN_CONTRAST * 100.0;
                for (const double pixel : edge) {
                    weakest = std::min(weakest, contrast(pixel, skies[s]));
                }
                // The minimum decides, so a single weak edge pixel fails the frame. A failure here
                // doesn't end the test, so one run reports every bad pairing of frame and
                // backdrop.
                EXPECT_GE(weakest, MIN_CONTRAST)
                    << shape.name << " frame " << frame << " on " << content::SECTORS[s].backgroundFile << ": "
                    << weakest << ":1 against a sky of luminance " << skies[s];
            }
        }
    }
}

} // namespace
