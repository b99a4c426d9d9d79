// Reading animation files and decoding their frames.
#include "graphics/SpriteBase.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <istream>
#include <string>
#include <utility>

#include "base/Angles.h"
#include "base/ErrorLog.h"
#include "base/ToString.h"

namespace {

constexpr std::size_t EXTENSION_LENGTH = 4;
constexpr const char* BITMAP_EXTENSION = ".bmp";
constexpr const char* JPEG_EXTENSION = ".jpg";
constexpr int CLOSE_STREAM_WHEN_DONE = 1;
constexpr int LOW_BYTE_MASK = 0xFF;
// A picture whose header claims a side beyond this is refused before decoding: a
// damaged header could otherwise make the decoder allocate (and, for a JPEG, fill)
// gigabytes. Every frame and background of the game is far smaller.
constexpr long MAX_PICTURE_SIDE_PX = 8192;
// Bitmap headers: "BM", then at BITMAP_INFO_SIZE_AT the info header's size and the
// sides (16-bit in the old 12-byte core header, 32-bit in every later one; a
// negative height is top-down).
constexpr std::streamoff BITMAP_INFO_SIZE_AT = 14;
constexpr std::uint32_t BITMAP_CORE_HEADER_BYTES = 12;
// JPEG markers: each segment is 0xFF, a marker byte and a big-endian length that
// counts itself; a start-of-frame segment holds the precision, height and width.
constexpr int JPEG_MARKER_PREFIX = 0xFF;
constexpr int JPEG_START_OF_IMAGE = 0xD8;
constexpr int JPEG_FIRST_FRAME_MARKER = 0xC0;
constexpr int JPEG_LAST_FRAME_MARKER = 0xCF;
constexpr int JPEG_HUFFMAN_TABLE = 0xC4;
constexpr int JPEG_EXTENSION_MARKER = 0xC8;
constexpr int JPEG_ARITHMETIC_TABLE = 0xCC;
constexpr int JPEG_END_OF_IMAGE = 0xD9;
// Markers that carry no length: a zero after 0xFF (not a marker at all), the
// temporary marker and the eight restart markers.
constexpr int JPEG_STUFFED_ZERO = 0x00;
constexpr int JPEG_TEMPORARY = 0x01;
constexpr int JPEG_FIRST_RESTART = 0xD0;
constexpr int JPEG_LAST_RESTART = 0xD7;

std::atomic<std::uint64_t> rotationsMade{0};

// The last four characters with the second to fourth lower-cased, so ".BMP" and
// ".Bmp" match ".bmp" while the dot itself must be there.
std::string
fileExtension(const std::string& name)
{
    if (name.size() < EXTENSION_LENGTH) {
        return "";
    }
    std::string extension = name.substr(name.size() - EXTENSION_LENGTH);
    for (std::size_t i = 1; i < extension.size(); ++i) {
        extension[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(extension[i])));
    }
    return extension;
}

Uint8
lowByte(int value)
{
    return static_cast<Uint8>(value & LOW_BYTE_MASK);
}

// An unsigned integer of `bytes` bytes, little-endian (bitmaps) or big-endian
// (JPEG); false when the file ends first.
bool
readUnsigned(std::istream& in, int bytes, bool bigEndian, std::uint32_t& value)
{
    value = 0;
    for (int i = 0; i < bytes; ++i) {
        const int byte = in.get();
        if (byte == std::char_traits<char>::eof()) {
            return false;
        }
        value = bigEndian ? (value << 8) | static_cast<std::uint32_t>(byte)
                          : value | static_cast<std::uint32_t>(byte) << (8 * i);
    }
    return true;
}

bool
isOversized(long width, long height)
{
    return width > MAX_PICTURE_SIDE_PX || height > MAX_PICTURE_SIDE_PX || width < -MAX_PICTURE_SIDE_PX
        || height < -MAX_PICTURE_SIDE_PX;
}

// True when a bitmap's header claims a side beyond the bound. A file that is no
// bitmap or whose header cannot be read claims nothing; the decoder refuses it itself.
bool
bitmapClaimsOversize(std::istream& in)
{
    if (in.get() != 'B' || in.get() != 'M') {
        return false;
    }
    std::uint32_t headerBytes = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    in.seekg(BITMAP_INFO_SIZE_AT);
    if (!readUnsigned(in, 4, false, headerBytes)) {
        return false;
    }
    const int sideBytes = headerBytes == BITMAP_CORE_HEADER_BYTES ? 2 : 4;
    if (!readUnsigned(in, sideBytes, false, width) || !readUnsigned(in, sideBytes, false, height)) {
        return false;
    }
    if (sideBytes == 2) {
        return isOversized(width, height);
    }
    return isOversized(static_cast<std::int32_t>(width), static_cast<std::int32_t>(height));
}

bool
isJpegFrameMarker(int marker)
{
    return marker >= JPEG_FIRST_FRAME_MARKER && marker <= JPEG_LAST_FRAME_MARKER && marker != JPEG_HUFFMAN_TABLE
        && marker != JPEG_EXTENSION_MARKER && marker != JPEG_ARITHMETIC_TABLE;
}

// True when a JPEG's first frame header claims a side beyond the bound. Walks the
// segments before it as the decoder does: a segment's length skips its contents
// (a length below 2 skips nothing), anything up to the next marker is passed
// over, and markers without contents are stepped across.
bool
jpegClaimsOversize(std::istream& in)
{
    if (in.get() != JPEG_MARKER_PREFIX || in.get() != JPEG_START_OF_IMAGE) {
        return false;
    }
    for (;;) {
        int marker = in.get();
        while (marker != JPEG_MARKER_PREFIX && marker != std::char_traits<char>::eof()) {
            marker = in.get();
        }
        while (marker == JPEG_MARKER_PREFIX) {
            marker = in.get();
        }
        if (marker == std::char_traits<char>::eof() || marker == JPEG_START_OF_IMAGE
            || marker == JPEG_END_OF_IMAGE) {
            return false;
        }
        if (marker == JPEG_STUFFED_ZERO || marker == JPEG_TEMPORARY
            || (marker >= JPEG_FIRST_RESTART && marker <= JPEG_LAST_RESTART)) {
            continue;
        }
        std::uint32_t length = 0;
        if (!readUnsigned(in, 2, true, length)) {
            return false;
        }
        if (isJpegFrameMarker(marker)) {
            std::uint32_t height = 0;
            std::uint32_t width = 0;
            in.get(); // the sample precision
            return readUnsigned(in, 2, true, height) && readUnsigned(in, 2, true, width)
                && isOversized(width, height);
        }
        if (length > 2) {
            in.seekg(static_cast<std::streamoff>(length) - 2, std::ios::cur);
        }
        if (!in) {
            return false;
        }
    }
}

bool
claimsOversize(const std::string& fileName, bool bitmap)
{
    std::ifstream in(fileName, std::ios::binary);
    if (!in) {
        return false;
    }
    return bitmap ? bitmapClaimsOversize(in) : jpegClaimsOversize(in);
}

} // namespace

bool
SpriteBase::load(const std::string& fileName, SDL_Surface* mainScreen)
{
    if (mainScreen == nullptr) {
        logError("ERROR: mainScreen cannot be NULL.");
        return false;
    }
    screen = mainScreen;
    playWidth = mainScreen->w;
    playHeight = mainScreen->h;

    std::ifstream infile(fileName);
    if (!infile.is_open()) {
        logError("ERROR: Attempting to load " + fileName + " was unsuccessful.");
        return false;
    }

    // Every record is read before any image is decoded, so a damaged file is
    // refused as a whole and the frames already loaded stay usable. Records are
    // kept only as they are actually read, so a bogus count cannot make us
    // allocate more than the file holds.
    int count = 0;
    bool valid = static_cast<bool>(infile >> count) && count >= 0;
    std::vector<FrameRecord> records;
    for (int i = 0; valid && i < count; ++i) {
        FrameRecord record;
        valid = static_cast<bool>(infile >> record.red >> record.green >> record.blue >> record.alpha
                                  >> record.delay >> record.spriteFilename);
        if (valid) {
            records.push_back(std::move(record));
        }
    }
    if (!valid) {
        logError("ERROR: " + fileName + " is not a valid animation file.");
        return false;
    }

    std::vector<SurfacePtr> newFrames;
    std::vector<int> newDelays;
    std::vector<int> newRed;
    std::vector<int> newGreen;
    std::vector<int> newBlue;
    std::vector<int> newAlpha;
    for (const FrameRecord& record : records) {
        newFrames.push_back(loadFrame(record));
        newDelays.push_back(record.delay);
        newRed.push_back(record.red);
        newGreen.push_back(record.green);
        newBlue.push_back(record.blue);
        newAlpha.push_back(record.alpha);
    }

    frames = std::move(newFrames);
    delays = std::move(newDelays);
    red = std::move(newRed);
    green = std::move(newGreen);
    blue = std::move(newBlue);
    alpha = std::move(newAlpha);
    frameCount = count;
    // Copies of the frames replaced would otherwise be drawn for the new ones.
    prepareRotations();
    return true;
}

SDL_Surface*
SpriteBase::getImage(int index) const
{
    if (!isValidIndex(index, "ERROR: Number of frames in SpriteBase is zero. Cannot access frame.")) {
        return nullptr;
    }
    return frames[static_cast<std::size_t>(index - 1)].get();
}

int
SpriteBase::getDelay(int index) const
{
    return valueAt(delays, index, "ERROR: Number of frames in SpriteBase is zero. Cannot access delay.");
}

int
SpriteBase::getRed(int index) const
{
    return valueAt(red, index, "ERROR: Number of frames in SpriteBase is zero. Cannot access red value.");
}

int
SpriteBase::getGreen(int index) const
{
    return valueAt(green, index, "ERROR: Number of frames in SpriteBase is zero. Cannot access green value.");
}

int
SpriteBase::getBlue(int index) const
{
    return valueAt(blue, index, "ERROR: Number of frames in SpriteBase is zero. Cannot access blue value.");
}

int
SpriteBase::getAlpha(int index) const
{
    return valueAt(alpha, index, "ERROR: Number of frames in SpriteBase is zero. Cannot access alpha value.");
}

bool
SpriteBase::isKeyed(int index) const
{
    return isValidIndex(index, "ERROR: Number of frames in SpriteBase is zero. Cannot access red value.")
        && red[static_cast<std::size_t>(index - 1)] >= 0 && green[static_cast<std::size_t>(index - 1)] >= 0
        && blue[static_cast<std::size_t>(index - 1)] >= 0;
}

PixelRuns
SpriteBase::getRotated(int index, int angleDeg)
{
    const int angle = angles::wrapDegrees(angleDeg);
    const PixelRuns kept = rotations.find(index, angle);
    if (!kept.isEmpty()) {
        return kept;
    }
    SDL_Surface* image = getImage(index);
    if (image == nullptr) {
        return {};
    }
    ++rotationsMade;
    const Uint32 keyPixel =
        SDL_MapRGB(image->format, lowByte(getRed(index)), lowByte(getGreen(index)), lowByte(getBlue(index)));
    return rotations.store(index, angle, rotation.turn(image, isKeyed(index), keyPixel, angle, turnedWords.data()));
}

bool
SpriteBase::turnedFrameSize(int index, int angleDeg, TurnedSize& size) const
{
    SDL_Surface* image = index >= 1 && index <= frameCount ? frames[static_cast<std::size_t>(index - 1)].get() : nullptr;
    if (image == nullptr) {
        return false;
    }
    const TurnedSize turned = turnedSize(image->w, image->h, angles::wrapDegrees(angleDeg));
    if (!SmoothRotation::canTurn(image, turned)) {
        return false;
    }
    size = turned;
    return true;
}

bool
SpriteBase::holdsRotated(int index, int angleDeg, const PixelRuns& copy) const
{
    return !copy.isEmpty() && rotations.find(index, angles::wrapDegrees(angleDeg)).getWords() == copy.getWords();
}

std::uint64_t
SpriteBase::getRotationsMade()
{
    return rotationsMade.load();
}

void
SpriteBase::prepareRotations()
{
    int largestSide = 0;
    for (const SurfacePtr& frame : frames) {
        if (frame) {
            largestSide = std::max(largestSide, largestTurnedSide(frame->w, frame->h));
        }
    }
    const std::size_t largestCopyWords = PixelRuns::maxWordCount(largestSide, largestSide);
    rotation.reserve(largestSide);
    turnedWords.assign(largestCopyWords, 0);
    rotations.reserve(frameCount, largestCopyWords);
}

SurfacePtr
SpriteBase::loadFrame(const FrameRecord& record)
{
    SurfacePtr tempSurface = decodeImage(record.spriteFilename);
    if (!tempSurface) {
        logError("ERROR: filename (" + record.spriteFilename + ") for sprite frame is incorrect.");
        return nullptr;
    }

    if (record.alpha >= 0) {
        SDL_SetAlpha(tempSurface.get(), SDL_SRCALPHA, lowByte(record.alpha));
    }
    if (record.red >= 0 && record.green >= 0 && record.blue >= 0) {
        const Uint32 key =
            SDL_MapRGB(tempSurface->format, lowByte(record.red), lowByte(record.green), lowByte(record.blue));
        SDL_SetColorKey(tempSurface.get(), SDL_SRCCOLORKEY, key);
    }

    SurfacePtr converted(SDL_DisplayFormat(tempSurface.get()));
    if (!converted) {
        logError("ERROR: filename (" + record.spriteFilename + ") could not be converted to the display format.");
    }
    return converted;
}

SurfacePtr
SpriteBase::decodeImage(const std::string& spriteFilename)
{
    const std::string fileExt = fileExtension(spriteFilename);
    if (fileExt != BITMAP_EXTENSION && fileExt != JPEG_EXTENSION) {
        logError("ERROR: filename (" + spriteFilename + ") has an unrecognized extension.");
        return nullptr;
    }
    const bool bitmap = fileExt == BITMAP_EXTENSION;
    // The header is read first so that the decoder never allocates for a huge
    // claim; the decoded size is checked too, in case the decoder read the header
    // some other way.
    SurfacePtr image;
    if (!claimsOversize(spriteFilename, bitmap)) {
        SDL_RWops* stream = SDL_RWFromFile(spriteFilename.c_str(), "rb");
        if (stream == nullptr) {
            return nullptr;
        }
        if (bitmap) {
            image.reset(SDL_LoadBMP_RW(stream, CLOSE_STREAM_WHEN_DONE));
        } else {
            image.reset(IMG_LoadJPG_RW(stream));
            SDL_RWclose(stream);
        }
        if (!image || !isOversized(image->w, image->h)) {
            return image;
        }
    }
    logError("ERROR: filename (" + spriteFilename + ") claims a picture larger than "
             + toString(static_cast<int>(MAX_PICTURE_SIDE_PX)) + " pixels a side.");
    return nullptr;
}

bool
SpriteBase::isValidIndex(int index, const char* zeroMessage) const
{
    if (frameCount <= 0) {
        logError(zeroMessage);
        return false;
    }
    if (index < 1 || index > frameCount) {
        logError("ERROR: Index out of range. Index = " + toString(index) + " Frame range: 1-" + toString(frameCount)
                 + ".");
        return false;
    }
    return true;
}

int
SpriteBase::valueAt(const std::vector<int>& values, int index, const char* zeroMessage) const
{
    if (!isValidIndex(index, zeroMessage)) {
        return 0;
    }
    return values[static_cast<std::size_t>(index - 1)];
}
