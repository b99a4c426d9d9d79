// Tests for drawing and measuring text.
#include "graphics/Font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/ScratchDir.h"
#include "support/VideoFixture.h"

using testsupport::Rgb;

namespace {

constexpr const char* FACE_FILE = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr int POINT_SIZE = 24;
constexpr Rgb WHITE{255, 255, 255};
constexpr Rgb BLACK{0, 0, 0};
constexpr Rgb BLUE{0, 0, 255};
constexpr Rgb RED{255, 0, 0};

// The smallest rectangle holding every pixel that differs from the background.
struct Extent {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
    // Holds for the default values, 0 and -1, and for a scan that found nothing, which leaves left
    // at the screen width and right at -1.
    bool isEmpty() const { return right < left; }
};

class FontTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip leaves SetUp at once and the test body does not run, but TearDown still does,
        // with the text library never started.
        if (!std::filesystem::exists(FACE_FILE)) {
            GTEST_SKIP() << FACE_FILE << " is missing (package fonts-dejavu-core)";
        }
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        font.open(video.getScreen(), FACE_FILE, POINT_SIZE);
    }
    void TearDown() override
    {
        // Faces must be closed before the text library stops.
        font = Font();
        // After a skip in SetUp the library was not started, so there is nothing to stop.
        if (TTF_WasInit()) {
            TTF_Quit();
        }
    }

    Extent drawnExtent(const Rgb& backgroundColour) const
    {
        SDL_Surface* screen = video.getScreen();
        // Starts inside out, so the first differing pixel sets all four sides and later ones only
        // widen them. With no such pixel it stays that way and counts as empty.
        Extent extent{screen->w, screen->h, -1, -1};
        for (int y = 0; y < screen->h; ++y) {
            for (int x = 0; x < screen->w; ++x) {
                if (video.pixel(x, y) != backgroundColour) {
                    extent.left = std::min(extent.left, x);
                    extent.top = std::min(extent.top, y);
                    extent.right = std::max(extent.right, x);
                    extent.bottom = std::max(extent.bottom, y);
                }
            }
        }
        return extent;
    }

    testsupport::ScratchDir scratch;
    testsupport::VideoFixture video{640, 480};
    Font font;
};

TEST_F(FontTest, TextIsPlacedByTheTopLeftCornerOfItsBox)
{
    const int width = font.textWidth("Loading...");
    const int height = font.textHeight("Loading...");
    ASSERT_GT(width, 0);

    font.drawSolid("Loading...", 25, 400);

    const Extent drawn = drawnExtent(BLACK);
    ASSERT_FALSE(drawn.isEmpty());
    EXPECT_GE(drawn.left, 25);
    EXPECT_LE(drawn.left, 25 + 4) << "the L's stem sits at the left of the box";
    EXPECT_GE(drawn.top, 400);
    // The extent holds the last pixel drawn, not one past it, so text that fills its box ends at
    // 25 + width - 1.
    EXPECT_LT(drawn.right, 25 + width);
    EXPECT_LT(drawn.bottom, 400 + height);
}

TEST_F(FontTest, TextPastTheRightEdgeIsClippedNotWrapped)
{
    const int height = font.textHeight("Loading...");

    // Only 40 pixels are left on the 640 wide screen, less than the text needs. Wrapped text would
    // show up left of x = 600 or lower than one line.
    font.drawBlended("Loading...", 600, 100);

    const Extent drawn = drawnExtent(BLACK);
    ASSERT_FALSE(drawn.isEmpty());
    EXPECT_GE(drawn.left, 600);
    EXPECT_GE(drawn.right, 630);
    EXPECT_GE(drawn.top, 100);
    EXPECT_LT(drawn.bottom, 100 + height);
}

TEST_F(FontTest, Utf8ReadsTwoBytesAsOneLetterWhereLatin1ReadsTwo)
{
    const std::string accented = "\xC3\xA9";

    font.setEncoding(Font::UTF8);
    const int asUtf8 = font.textWidth(accented);
    // The same two Latin-1 letters, each written as its own UTF-8 pair, give the width that the
    // Latin-1 reading must match.
    const int latin1PairSpelledInUtf8 = font.textWidth("\xC3\x83\xC2\xA9");
    font.setEncoding(Font::LATIN1);
    const int asLatin1 = font.textWidth(accented);
    // The accented e is the single byte E9 in Latin-1, so its width must equal that of the UTF-8
    // pair.
    const int singleLatin1Letter = font.textWidth("\xE9");

    EXPECT_GT(asUtf8, 0);
    EXPECT_EQ(asUtf8, singleLatin1Letter);
    EXPECT_EQ(asLatin1, latin1PairSpelledInUtf8);
    EXPECT_GT(asLatin1, asUtf8);
}

TEST_F(FontTest, Utf8DrawsTheAccentedLetterNarrowerThanLatin1DrawsItsBytes)
{
    font.setEncoding(Font::UTF8);
    font.drawSolid("\xC3\xA9", 10, 10);
    const Extent oneLetter = drawnExtent(BLACK);
    // Clears the first drawing, which would otherwise count in the second extent.
    video.fill(BLACK);
    font.setEncoding(Font::LATIN1);
    font.drawSolid("\xC3\xA9", 10, 10);
    const Extent twoLetters = drawnExtent(BLACK);

    ASSERT_FALSE(oneLetter.isEmpty());
    ASSERT_FALSE(twoLetters.isEmpty());
    EXPECT_LT(oneLetter.right - oneLetter.left, twoLetters.right - twoLetters.left);
}

TEST_F(FontTest, OpenGivesWhiteLatin1TextAndSetColorChangesIt)
{
    // Colour and encoding are moved off their defaults first, so the checks below show that
    // opening again resets both.
    font.setColor(255, 0, 0);
    font.setEncoding(Font::UTF8);
    font.open(video.getScreen(), FACE_FILE, POINT_SIZE);
    EXPECT_EQ(font.getEncoding(), Font::LATIN1);

    font.drawSolid("I", 10, 10);
    const Extent white = drawnExtent(BLACK);
    ASSERT_FALSE(white.isEmpty());
    // The letter is one upright stem and solid text has no smoothed edges, so its leftmost column
    // at mid-height holds the plain text colour.
    EXPECT_EQ(video.pixel(white.left, (white.top + white.bottom) / 2), WHITE);

    video.fill(BLACK);
    font.setColor(255, 0, 0);
    font.drawSolid("I", 10, 10);
    const Extent red = drawnExtent(BLACK);
    ASSERT_FALSE(red.isEmpty());
    EXPECT_EQ(video.pixel(red.left, (red.top + red.bottom) / 2), RED);
}

TEST_F(FontTest, SolidTextHasHardEdgesAndBlendedTextSmoothsIntoTheBackground)
{
    // Scans the top left 200x60 pixels, where the text starts, for a colour that is neither the
    // blue ground nor the white text. Only smoothed edges give such a mix.
    const auto hasInBetweenPixels = [this] {
        for (int y = 0; y < 60; ++y) {
            for (int x = 0; x < 200; ++x) {
                const Rgb colour = video.pixel(x, y);
                if (colour != BLUE && colour != WHITE) {
                    return true;
                }
            }
        }
        return false;
    };
    video.fill(BLUE);
    font.drawSolid("Loading...", 5, 5);
    EXPECT_FALSE(hasInBetweenPixels());
    // Without this, the check above would also pass if nothing had been drawn.
    EXPECT_FALSE(drawnExtent(BLUE).isEmpty());

    video.fill(BLUE);
    font.drawBlended("Loading...", 5, 5);
    EXPECT_TRUE(hasInBetweenPixels());
}

TEST_F(FontTest, BoldTextIsWider)
{
    const int regular = font.textWidth("Loading...");

    font.setBold();

    EXPECT_GT(font.textWidth("Loading..."), regular);
}

TEST_F(FontTest, UnknownEncodingDrawsAndMeasuresNothing)
{
    // An encoding the font does not know must not fall back to another: both ways of drawing leave
    // the screen alone, and both measures are 0.
    font.setEncoding(3);

    font.drawSolid("Loading...", 10, 10);
    font.drawBlended("Loading...", 10, 10);

    EXPECT_TRUE(drawnExtent(BLACK).isEmpty());
    EXPECT_EQ(font.textWidth("Loading..."), 0);
    EXPECT_EQ(font.textHeight("Loading..."), 0);
}

TEST_F(FontTest, EmptyTextDrawsNothing)
{
    font.drawSolid("", 10, 10);
    font.drawBlended("", 10, 10);

    EXPECT_TRUE(drawnExtent(BLACK).isEmpty());
}

TEST_F(FontTest, FaceThatFailedToOpenDrawsNothingAndMeasuresZero)
{
    Font missing;
    missing.open(video.getScreen(), "Data/Font/Missing.ttf", POINT_SIZE);
    // Styling has to cope with the lack of a face too, so it is tried before drawing and
    // measuring.
    missing.setBold();

    missing.drawSolid("Loading...", 10, 10);
    missing.drawBlended("Loading...", 10, 10);

    EXPECT_TRUE(drawnExtent(BLACK).isEmpty());
    EXPECT_EQ(missing.textWidth("Loading..."), 0);
    EXPECT_EQ(missing.textHeight("Loading..."), 0);
}

TEST_F(FontTest, FaceThatFailsToOpenIsLoggedOncePerFile)
{
    // This file exists but holds no face, so opening it fails on its content and not on its
    // absence. Both failures are logged with the same message.
    scratch.write("Data/Font/Garbage.ttf", "not a face at all");
    Font missing;
    Font missingAgain;
    Font missingFitted;
    Font garbage;

    missing.open(video.getScreen(), "Data/Font/Missing.ttf", POINT_SIZE);
    // Another Font object, another size and a fitted line height still name the same file, so
    // these opens must add no further message.
    missingAgain.open(video.getScreen(), "Data/Font/Missing.ttf", POINT_SIZE * 2);
    missingFitted.open(video.getScreen(), "Data/Font/Missing.ttf", POINT_SIZE, 20);
    garbage.open(video.getScreen(), "Data/Font/Garbage.ttf", POINT_SIZE);
    // Fitting a face that does open must leave the log as it is.
    font.open(video.getScreen(), FACE_FILE, POINT_SIZE, 20);

    EXPECT_EQ(scratch.logMessages(),
              (std::vector<std::string>{"ERROR: Attempting to load font Data/Font/Missing.ttf was unsuccessful.",
                                        "ERROR: Attempting to load font Data/Font/Garbage.ttf was unsuccessful."}));
}

TEST_F(FontTest, UnopenedFontDrawsNothing)
{
    // Never opened, so it has neither a face nor a screen; it must act like a font whose face
    // failed to open.
    Font unopened;

    unopened.drawSolid("Loading...", 10, 10);

    EXPECT_EQ(unopened.textWidth("Loading..."), 0);
    EXPECT_TRUE(drawnExtent(BLACK).isEmpty());
}

} // namespace

TEST_F(FontTest, FittingToALineHeightTakesTheLargestSizeWhoseLinesFit)
{
    struct Case {
        int lineHeightPx;
        bool grows;
    };
    // The line height at the plain point size is the yardstick: half of it forces a smaller size,
    // three times as much a larger one.
    const int natural = font.lineHeight();
    const int naturalWidth = font.textWidth("Loading...");
    ASSERT_GT(natural, 0);
    // One size of this face adds a little over a pixel of line height; two pixels of
    // slack leave room for the rounding of ascent and descent.
    constexpr int SLACK_PX = 2;
    for (const Case& fit : {Case{natural / 2, false}, Case{natural * 3, true}}) {
        Font fitted;
        fitted.open(video.getScreen(), FACE_FILE, POINT_SIZE, fit.lineHeightPx);
        SCOPED_TRACE(fit.lineHeightPx);
        // The two checks form a narrow band. Were the natural height 28, the cases would ask for
        // 14 and 84 and accept 12 to 14 and 82 to 84.
        EXPECT_LE(fitted.lineHeight(), fit.lineHeightPx);
        EXPECT_GE(fitted.lineHeight(), fit.lineHeightPx - SLACK_PX);
        EXPECT_EQ(fitted.textHeight("Loading..."), fitted.lineHeight()) << "a drawn line is one line tall";
        // The width shows that the letters themselves changed size: text is wider than at the
        // plain size only in the tripled case.
        EXPECT_EQ(fitted.textWidth("Loading...") > naturalWidth, fit.grows);
    }
}

TEST_F(FontTest, FittingAFaceThatCannotOpenLeavesAnEmptyFont)
{
    Font missing;
    // With a line height given, a size has to be searched for, and here no size opens. The search
    // must still end and leave a font that measures 0.
    missing.open(video.getScreen(), "missing.ttf", POINT_SIZE, 20);

    missing.drawBlended("Loading...", 10, 10);

    EXPECT_EQ(missing.lineHeight(), 0);
    EXPECT_EQ(missing.textWidth("Loading..."), 0);
    EXPECT_TRUE(drawnExtent(BLACK).isEmpty());
}
