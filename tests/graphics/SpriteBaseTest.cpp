// Tests for reading animation files into a SpriteBase.
#include "graphics/SpriteBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/ScratchDir.h"
#include "support/VideoFixture.h"

using testsupport::isNear;
using testsupport::JPEG_COLOUR;
using testsupport::readPixel;
using testsupport::Rgb;
using testsupport::writeBmp;
using testsupport::writeJpeg;

namespace {

constexpr Rgb RED{200, 0, 0};
constexpr Rgb BLUE{0, 0, 200};
constexpr Rgb GREEN{0, 200, 0};
constexpr Rgb MAGENTA{255, 0, 255};
constexpr Rgb BLACK{0, 0, 0};

// Each test gets a fresh set in member base, a scratch folder for its input and log, and a screen
// to load for and blit onto. Members are destroyed in reverse order of declaration, so base goes
// first, while video and scratch still exist; keep base declared last.
class SpriteBaseTest : public ::testing::Test {
protected:
    // Blits a frame whole onto the screen with its top-left corner at (x, y).
    void blit(SDL_Surface* frame, int x, int y)
    {
        // SDL takes only x and y from the destination rectangle, so the zero width and height do
        // not clip the blit. It also writes the clipped result back into the rectangle, which is
        // why a local one is used.
        SDL_Rect at{static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
        SDL_BlitSurface(frame, nullptr, video.getScreen(), &at);
    }

    testsupport::ScratchDir scratch;
    testsupport::VideoFixture video;
    SpriteBase base;
};

// The two records differ in every field and the pictures differ in both sides, so a value read
// from the wrong column or the wrong frame shows up.
TEST_F(SpriteBaseTest, LoadsEveryFrameWithItsKeyAlphaAndDelay)
{
    writeBmp("Anim/a.bmp", 6, 4, RED);
    writeBmp("Anim/b.bmp", 3, 5, BLUE);
    // After the count, each record reads red, green, blue, alpha, delay, image path. The first one
    // gives the colour key 255 0 255, no alpha (-1) and 100 ms; the second gives no key, alpha 128
    // and 50 ms.
    scratch.write("Anim/Set.dat", "2\n255 0 255 -1 100 Anim/a.bmp\n-1 -1 -1 128 50 Anim/b.bmp\n");

    ASSERT_TRUE(base.load("Anim/Set.dat", video.getScreen()));

    EXPECT_EQ(base.getFrameCount(), 2);
    EXPECT_EQ(base.getScreen(), video.getScreen());
    EXPECT_EQ(base.getRed(1), 255);
    EXPECT_EQ(base.getGreen(1), 0);
    EXPECT_EQ(base.getBlue(1), 255);
    EXPECT_EQ(base.getAlpha(1), -1);
    EXPECT_EQ(base.getDelay(1), 100);
    EXPECT_EQ(base.getRed(2), -1);
    EXPECT_EQ(base.getGreen(2), -1);
    EXPECT_EQ(base.getBlue(2), -1);
    EXPECT_EQ(base.getAlpha(2), 128);
    EXPECT_EQ(base.getDelay(2), 50);
    // These must be ASSERTs, since the size checks below dereference both pointers.
    ASSERT_NE(base.getImage(1), nullptr);
    ASSERT_NE(base.getImage(2), nullptr);
    EXPECT_EQ(base.getImage(1)->w, 6);
    EXPECT_EQ(base.getImage(2)->h, 5);
    EXPECT_TRUE(scratch.logMessages().empty());
}

// Loading converts each picture to the screen's depth and colour masks, whatever the file held. A
// BMP and a JPEG are both used because they come through different decoders.
TEST_F(SpriteBaseTest, FramesAreHeldInTheScreenPixelFormat)
{
    writeBmp("a.bmp", 2, 2, RED);
    writeJpeg("b.jpg");
    scratch.write("Set.dat", "2 -1 -1 -1 -1 10 a.bmp -1 -1 -1 -1 10 b.jpg");
    ASSERT_TRUE(base.load("Set.dat", video.getScreen()));

    const SDL_PixelFormat* screenFormat = video.getScreen()->format;
    for (int frame = 1; frame <= 2; ++frame) {
        SCOPED_TRACE(frame);
        SDL_Surface* image = base.getImage(frame);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->format->BitsPerPixel, screenFormat->BitsPerPixel);
        EXPECT_EQ(image->format->Rmask, screenFormat->Rmask);
        EXPECT_EQ(image->format->Gmask, screenFormat->Gmask);
        EXPECT_EQ(image->format->Bmask, screenFormat->Bmask);
    }
    // A BMP is stored without loss, so its colour must match exactly. JPEG compression may shift a
    // colour slightly, so that frame is compared with a tolerance of 3.
    EXPECT_EQ(readPixel(base.getImage(1), 1, 1), RED);
    EXPECT_TRUE(isNear(readPixel(base.getImage(2), 4, 4), JPEG_COLOUR, 3)) << readPixel(base.getImage(2), 4, 4);
}

TEST_F(SpriteBaseTest, ColourKeyMakesThosePixelsTransparent)
{
    // Only the centre pixel of the 3x3 picture has the key colour; the other eight are red.
    writeBmp("key.bmp", 3, 3, [](int x, int y) { return x == 1 && y == 1 ? MAGENTA : RED; });
    // The same picture is loaded twice, with and without a key, so the second frame proves that
    // magenta is left out because of the record and not because of the colour itself.
    scratch.write("Set.dat", "2\n255 0 255 -1 100 key.bmp\n-1 -1 -1 -1 100 key.bmp\n");
    ASSERT_TRUE(base.load("Set.dat", video.getScreen()));
    video.fill(GREEN);

    blit(base.getImage(1), 0, 0);
    // Drawn ten pixels to the right, clear of the first frame, so the centre pixel of this copy
    // lands at (11, 1).
    blit(base.getImage(2), 10, 0);

    EXPECT_EQ(video.pixel(1, 1), GREEN);
    EXPECT_EQ(video.pixel(0, 0), RED);
    EXPECT_EQ(video.pixel(11, 1), MAGENTA);
}

// Frame 1 has alpha 128 and frame 2 has none (-1). Over black, 200 * 128 / 255 is about 100, and
// the tolerance of 3 allows for rounding in the blend; the frame without alpha must arrive as the
// exact red.
TEST_F(SpriteBaseTest, FrameAlphaBlendsAtThatStrength)
{
    writeBmp("red.bmp", 2, 2, RED);
    scratch.write("Set.dat", "2\n-1 -1 -1 128 100 red.bmp\n-1 -1 -1 -1 100 red.bmp\n");
    ASSERT_TRUE(base.load("Set.dat", video.getScreen()));
    video.fill(BLACK);

    blit(base.getImage(1), 0, 0);
    blit(base.getImage(2), 10, 0);

    EXPECT_TRUE(isNear(video.pixel(0, 0), Rgb{100, 0, 0}, 3)) << video.pixel(0, 0);
    EXPECT_EQ(video.pixel(10, 0), RED);
}

// The text after the last dot, in either case, picks the decoder, and the content is not used to
// correct it. A name such as "xbmp" has no dot and so does not count, and ".jpeg" is not accepted
// even for real JPEG data.
TEST_F(SpriteBaseTest, ImageKindIsToldByTheNameEndingOnly)
{
    struct Case {
        const char* name;
        // Chooses which writer makes the file, independently of its name, so that name and content
        // can disagree.
        bool jpegContent;
        bool loads;
        // True when the name itself is refused, which adds an extension message ahead of the
        // general one.
        bool unrecognized;
    };
    const std::vector<Case> cases = {
        {"a.bmp", false, true, false},  {"b.BMP", false, true, false}, {"c.Bmp", false, true, false},
        {"d.jpg", true, true, false},   {"e.JPG", true, true, false},  {"f.jpeg", true, false, true},
        {"g.png", false, false, true},  {"bmp", false, false, true},   {"xbmp", false, false, true},
        {"h.jpg", false, false, false}, {"i.bmp", true, false, false},
    };
    std::string dat = std::to_string(cases.size()) + "\n";
    std::vector<std::string> expectedMessages;
    // Builds the animation file and the expected log in one pass, so the messages must come in
    // record order.
    for (const Case& c : cases) {
        if (c.jpegContent) {
            writeJpeg(c.name);
        } else {
            writeBmp(c.name, 2, 2, RED);
        }
        dat += std::string("-1 -1 -1 -1 100 ") + c.name + "\n";
        // A refused name logs two messages, extension first, while a known ending with the wrong
        // content logs only the second. With four names refused and two contents wrong, ten
        // messages are expected.
        if (c.unrecognized) {
            expectedMessages.push_back(std::string("ERROR: filename (") + c.name + ") has an unrecognized extension.");
        }
        if (!c.loads) {
            expectedMessages.push_back(std::string("ERROR: filename (") + c.name + ") for sprite frame is incorrect.");
        }
    }
    scratch.write("Set.dat", dat);

    // Frames that fail to load do not make load itself fail; it returns true because the animation
    // file is well formed.
    ASSERT_TRUE(base.load("Set.dat", video.getScreen()));

    ASSERT_EQ(base.getFrameCount(), static_cast<int>(cases.size()));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        // Frames are numbered from 1, so case i is frame i + 1.
        EXPECT_EQ(base.getImage(static_cast<int>(i) + 1) != nullptr, cases[i].loads);
    }
    EXPECT_EQ(scratch.logMessages(), expectedMessages);
}

// A frame whose picture cannot be loaded still takes up its number, so the frames after it are not
// shifted.
TEST_F(SpriteBaseTest, MissingImageLeavesItsFrameEmptyAndReadingGoesOn)
{
    writeBmp("a.bmp", 2, 2, RED);
    writeBmp("Anim/c.bmp", 2, 2, BLUE);
    // Image paths are taken from the working directory, not from the animation file's folder.
    scratch.write("Anim/Set.dat", "3\n-1 -1 -1 -1 10 a.bmp\n-1 -1 -1 -1 20 c.bmp\n-1 -1 -1 -1 30 Anim/c.bmp\n");

    EXPECT_TRUE(base.load("Anim/Set.dat", video.getScreen()));

    EXPECT_EQ(base.getFrameCount(), 3);
    EXPECT_NE(base.getImage(1), nullptr);
    EXPECT_EQ(base.getImage(2), nullptr);
    EXPECT_NE(base.getImage(3), nullptr);
    // The delay of the empty frame is kept from its record, even though the frame has no image.
    EXPECT_EQ(base.getDelay(2), 20);
    EXPECT_EQ(base.getDelay(3), 30);
    EXPECT_EQ(scratch.logMessages(),
              std::vector<std::string>{"ERROR: filename (c.bmp) for sprite frame is incorrect."});
}

// A count of zero is a valid file, unlike an empty one. Each accessor then returns nullptr or 0
// and logs a message naming the value that was asked for.
TEST_F(SpriteBaseTest, ZeroCountLoadsAnEmptySetWhoseAccessorsSaySo)
{
    scratch.write("Empty.dat", "0\n");

    ASSERT_TRUE(base.load("Empty.dat", video.getScreen()));

    EXPECT_EQ(base.getFrameCount(), 0);
    EXPECT_EQ(base.getImage(1), nullptr);
    EXPECT_EQ(base.getDelay(1), 0);
    EXPECT_EQ(base.getRed(1), 0);
    EXPECT_EQ(base.getGreen(1), 0);
    EXPECT_EQ(base.getBlue(1), 0);
    EXPECT_EQ(base.getAlpha(1), 0);
    // The order follows the calls above, from image to alpha.
    const std::vector<std::string> expected = {
        "ERROR: Number of frames in SpriteBase is zero. Cannot access frame.",
        "ERROR: Number of frames in SpriteBase is zero. Cannot access delay.",
        "ERROR: Number of frames in SpriteBase is zero. Cannot access red value.",
        "ERROR: Number of frames in SpriteBase is zero. Cannot access green value.",
        "ERROR: Number of frames in SpriteBase is zero. Cannot access blue value.",
        "ERROR: Number of frames in SpriteBase is zero. Cannot access alpha value.",
    };
    EXPECT_EQ(scratch.logMessages(), expected);
}

// Before any load the set behaves like one loaded with zero frames, except that it has no screen
// yet. Asking for the count or the screen logs nothing; only the image request does.
TEST_F(SpriteBaseTest, NewSetIsEmpty)
{
    EXPECT_EQ(base.getFrameCount(), 0);
    EXPECT_EQ(base.getScreen(), nullptr);
    EXPECT_EQ(base.getImage(1), nullptr);
    EXPECT_EQ(scratch.logMessages(),
              std::vector<std::string>{"ERROR: Number of frames in SpriteBase is zero. Cannot access frame."});
}

TEST_F(SpriteBaseTest, IndexOutsideTheSetLogsTheRangeWithItsNumbers)
{
    writeBmp("a.bmp", 2, 2, RED);
    // None of the stored values is 0, so a 0 returned for a bad index cannot be mistaken for a
    // real one.
    scratch.write("Set.dat", "4\n255 1 2 3 40 a.bmp\n255 1 2 3 40 a.bmp\n255 1 2 3 40 a.bmp\n255 1 2 3 40 a.bmp\n");
    ASSERT_TRUE(base.load("Set.dat", video.getScreen()));

    // Indexes 0 and 5 lie just outside the valid range 1 to 4; -3 and 6 lie further out.
    EXPECT_EQ(base.getImage(0), nullptr);
    EXPECT_EQ(base.getImage(5), nullptr);
    EXPECT_EQ(base.getDelay(-3), 0);
    EXPECT_EQ(base.getRed(5), 0);
    EXPECT_EQ(base.getGreen(0), 0);
    EXPECT_EQ(base.getBlue(5), 0);
    EXPECT_EQ(base.getAlpha(6), 0);
    // The last frame is inside the range: both ends count.
    EXPECT_NE(base.getImage(4), nullptr);
    EXPECT_EQ(base.getRed(4), 255);

    // Each distinct message once, however often the same index is asked for.
    const std::vector<std::string> expected = {
        "ERROR: Index out of range. Index = 0 Frame range: 1-4.",
        "ERROR: Index out of range. Index = 5 Frame range: 1-4.",
        "ERROR: Index out of range. Index = -3 Frame range: 1-4.",
        "ERROR: Index out of range. Index = 6 Frame range: 1-4.",
    };
    EXPECT_EQ(scratch.logMessages(), expected);
}

// Any run of spaces, tabs, line breaks or blank lines separates two values, so a record need not
// keep to one line. The same two records are written both ways and compared field by field.
TEST_F(SpriteBaseTest, RecordsReadTheSameOverManyLinesOrOne)
{
    writeBmp("a.bmp", 2, 2, RED);
    writeBmp("b.bmp", 3, 3, BLUE);
    scratch.write("Spread.dat", "2\n255\n0\n255\n\t-1\n100\na.bmp\n\n1 2 3\n64 \t 250\nb.bmp\n");
    scratch.write("Packed.dat", "2 255 0 255 -1 100 a.bmp 1 2 3 64 250 b.bmp");
    SpriteBase packed;

    ASSERT_TRUE(base.load("Spread.dat", video.getScreen()));
    ASSERT_TRUE(packed.load("Packed.dat", video.getScreen()));

    ASSERT_EQ(base.getFrameCount(), 2);
    ASSERT_EQ(packed.getFrameCount(), 2);
    for (int frame = 1; frame <= 2; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_EQ(base.getRed(frame), packed.getRed(frame));
        EXPECT_EQ(base.getGreen(frame), packed.getGreen(frame));
        EXPECT_EQ(base.getBlue(frame), packed.getBlue(frame));
        EXPECT_EQ(base.getAlpha(frame), packed.getAlpha(frame));
        EXPECT_EQ(base.getDelay(frame), packed.getDelay(frame));
        ASSERT_NE(base.getImage(frame), nullptr);
        EXPECT_EQ(base.getImage(frame)->w, packed.getImage(frame)->w);
    }
    // Comparing the two sets alone would pass if both were wrong in the same way, so two values
    // are also checked against the file.
    EXPECT_EQ(packed.getAlpha(2), 64);
    EXPECT_EQ(packed.getDelay(2), 250);
}

// The old surfaces are watched through SDL's reference count. It goes from 1 to 2 when the test
// takes its own reference, and must be back at 1 once the reload has released the set's.
TEST_F(SpriteBaseTest, ReloadFreesTheOldFramesAndServesTheNew)
{
    writeBmp("red.bmp", 2, 2, RED);
    writeBmp("blue.bmp", 4, 4, BLUE);
    scratch.write("First.dat", "2\n-1 -1 -1 -1 10 red.bmp\n-1 -1 -1 -1 10 red.bmp\n");
    scratch.write("Second.dat", "1\n-1 -1 -1 -1 70 blue.bmp\n");
    ASSERT_TRUE(base.load("First.dat", video.getScreen()));
    // Hold an extra reference so the old frames stay readable after the set lets go.
    SDL_Surface* oldFrames[] = {base.getImage(1), base.getImage(2)};
    for (SDL_Surface* frame : oldFrames) {
        ASSERT_NE(frame, nullptr);
        ++frame->refcount;
    }

    ASSERT_TRUE(base.load("Second.dat", video.getScreen()));

    for (SDL_Surface* frame : oldFrames) {
        EXPECT_EQ(frame->refcount, 1);
        // Gives up the test's own reference, the last one, which frees the surface.
        SDL_FreeSurface(frame);
    }
    EXPECT_EQ(base.getFrameCount(), 1);
    EXPECT_EQ(base.getDelay(1), 70);
    ASSERT_NE(base.getImage(1), nullptr);
    EXPECT_EQ(readPixel(base.getImage(1), 0, 0), BLUE);
}

// A file that cannot be opened makes load return false before anything is replaced. The image
// pointer must be the same one as before, not an equal copy loaded again.
TEST_F(SpriteBaseTest, MissingFileKeepsTheFramesAlreadyLoaded)
{
    writeBmp("red.bmp", 2, 2, RED);
    scratch.write("First.dat", "2\n-1 -1 -1 -1 10 red.bmp\n-1 -1 -1 -1 20 red.bmp\n");
    ASSERT_TRUE(base.load("First.dat", video.getScreen()));
    SDL_Surface* first = base.getImage(1);

    EXPECT_FALSE(base.load("Nowhere.dat", video.getScreen()));

    EXPECT_EQ(scratch.logMessages(),
              std::vector<std::string>{"ERROR: Attempting to load Nowhere.dat was unsuccessful."});
    EXPECT_EQ(base.getFrameCount(), 2);
    EXPECT_EQ(base.getImage(1), first);
    EXPECT_EQ(base.getDelay(2), 20);
    EXPECT_EQ(readPixel(base.getImage(1), 1, 1), RED);
}

TEST_F(SpriteBaseTest, NullScreenIsRefusedAndChangesNothing)
{
    writeBmp("red.bmp", 2, 2, RED);
    scratch.write("Set.dat", "1\n-1 -1 -1 -1 10 red.bmp\n");
    // A valid file with no frames: if it were read in spite of the null screen, the frame count
    // would drop from 1 to 0 and show it.
    scratch.write("Other.dat", "0\n");
    ASSERT_TRUE(base.load("Set.dat", video.getScreen()));

    EXPECT_FALSE(base.load("Other.dat", nullptr));

    EXPECT_EQ(scratch.logMessages(), std::vector<std::string>{"ERROR: mainScreen cannot be NULL."});
    EXPECT_EQ(base.getScreen(), video.getScreen());
    EXPECT_EQ(base.getFrameCount(), 1);
    EXPECT_NE(base.getImage(1), nullptr);
}

// A file is taken as a whole or not at all. Even when the first record is good, as in the
// cut-short case, nothing of it may reach the set, which keeps its image and its delay.
TEST_F(SpriteBaseTest, DamagedFileIsRefusedAndKeepsTheFramesAlreadyLoaded)
{
    struct Case {
        const char* what;
        const char* contents;
    };
    const std::vector<Case> cases = {
        {"empty file", ""},
        {"negative count", "-1\n"},
        {"count beyond the records", "2147483647\n-1 -1 -1 -1 10 red.bmp\n"},
        {"count beyond an int", "99999999999\n-1 -1 -1 -1 10 red.bmp\n"},
        {"count not a number", "two\n-1 -1 -1 -1 10 red.bmp\n-1 -1 -1 -1 10 red.bmp\n"},
        {"record cut short", "2\n-1 -1 -1 -1 10 red.bmp\n-1 -1 -1\n"},
        {"record without its image", "1\n-1 -1 -1 -1 10\n"},
        {"component not a number", "1\n-1 -1 zero -1 10 red.bmp\n"},
    };
    writeBmp("red.bmp", 2, 2, RED);
    scratch.write("Good.dat", "1\n-1 -1 -1 -1 10 red.bmp\n");
    ASSERT_TRUE(base.load("Good.dat", video.getScreen()));
    SDL_Surface* kept = base.getImage(1);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scratch.write("Bad.dat", c.contents);
        // Every round uses the name Bad.dat and so expects the same message. The old log is
        // deleted and the record of messages already logged is cleared; otherwise the repeat would
        // be suppressed and the log found empty from the second case on.
        std::filesystem::remove(scratch.getPath() / "Error.log");
        forgetLoggedErrors();

        EXPECT_FALSE(base.load("Bad.dat", video.getScreen()));

        EXPECT_EQ(scratch.logMessages(), std::vector<std::string>{"ERROR: Bad.dat is not a valid animation file."});
        EXPECT_EQ(base.getFrameCount(), 1);
        EXPECT_EQ(base.getImage(1), kept);
        EXPECT_EQ(base.getDelay(1), 10);
    }
}

// A damaged header claiming a huge side would make the decoder allocate (and, for a
// JPEG, fill) gigabytes; the frame is refused before decoding and reading goes on.
TEST_F(SpriteBaseTest, PictureClaimingASideBeyondTheBoundIsRefusedBeforeDecoding)
{
    // Found by the fuzzer: an 8-bit bitmap header claiming 1526726664 x 8 pixels.
    static const unsigned char fuzzedBitmap[] = {
        0x42, 0x4d, 0x58, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x36, 0x04, 0x00, 0x00, 0x28, 0x00,
        0x00, 0x00, 0x08, 0x00, 0x00, 0x5b, 0x08, 0x00, 0x00, 0x00, 0x01, 0x00, 0x08, 0x00, 0x42, 0x4d,
    };
    // The length is passed because the data contains zero bytes, at which a string built from the
    // pointer alone would end.
    scratch.write("fuzzed.bmp", std::string(reinterpret_cast<const char*>(fuzzedBitmap), sizeof fuzzedBitmap));
    // One pixel over the bound of 8192, while the next picture sits exactly on it and must load.
    writeBmp("wide.bmp", 8193, 1, RED);
    writeBmp("widest.bmp", 8192, 1, RED);
    // The 8 x 8 JPEG with its frame header claiming 65500 x 65500 (the format's largest).
    writeJpeg("small.jpg");
    std::string jpeg = scratch.read("small.jpg");
    // FF C0 marks a baseline frame header. Two length bytes and one precision byte follow it, so
    // the height starts 5 bytes after the marker and the width 2 bytes after that.
    const std::size_t frameHeader = jpeg.find("\xff\xc0");
    ASSERT_NE(frameHeader, std::string::npos);
    // FF DC is 65500, written once for the height and once for the width.
    jpeg.replace(frameHeader + 5, 4, "\xff\xdc\xff\xdc");
    scratch.write("huge.jpg", jpeg);
    // Found by the fuzzer: a first segment whose length (1) is too short to be one,
    // which the decoder skips nothing for before it looks for the next marker,
    // ahead of a frame header claiming 8 x 63752 pixels.
    std::string tall = scratch.read("small.jpg");
    // Makes sure the file opens with the start marker and an APP0 segment, so that bytes 4 and 5
    // are that segment's length, which the next line overwrites.
    ASSERT_EQ(tall.compare(0, 4, "\xff\xd8\xff\xe0"), 0);
    // The explicit length of 2 is needed because the literal starts with a zero byte and would
    // otherwise give an empty string.
    tall.replace(4, 2, std::string("\x00\x01", 2));
    // The height F9 08 is 63752 and the width 00 08 is 8, so only one side breaks the bound.
    tall.replace(tall.find("\xff\xc0") + 5, 4, std::string("\xf9\x08\x00\x08", 4));
    scratch.write("tall.jpg", tall);

    // The acceptable picture comes last, so its loading shows that reading went on after four
    // refusals.
    scratch.write("Set.dat", "5\n-1 -1 -1 -1 10 fuzzed.bmp\n-1 -1 -1 -1 10 wide.bmp\n-1 -1 -1 -1 10 huge.jpg\n"
                             "-1 -1 -1 -1 10 tall.jpg\n-1 -1 -1 -1 10 widest.bmp\n");
    ASSERT_TRUE(base.load("Set.dat", video.getScreen()));

    ASSERT_EQ(base.getFrameCount(), 5);
    for (int frame = 1; frame <= 4; ++frame) {
        EXPECT_EQ(base.getImage(frame), nullptr) << frame;
    }
    ASSERT_NE(base.getImage(5), nullptr);
    EXPECT_EQ(base.getImage(5)->w, 8192);
    const std::vector<std::string> log = scratch.logMessages();
    // Each refusal is searched for by itself, so other messages in the log do not matter here.
    for (const char* name : {"fuzzed.bmp", "wide.bmp", "huge.jpg", "tall.jpg"}) {
        const std::string refusal =
            std::string("ERROR: filename (") + name + ") claims a picture larger than 8192 pixels a side.";
        EXPECT_NE(std::find(log.begin(), log.end(), refusal), log.end()) << refusal;
    }
}

} // namespace
