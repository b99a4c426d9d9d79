// Writing pictures as runs of drawn pixels, and drawing them.
#include "graphics/PixelRuns.h"

#include "graphics/ChannelMix.h"

#include <algorithm>
#include <cstring>

namespace {

// Writes a picture row by row into a flat buffer of words and draws it back onto 32-bit surfaces.
// The writer appends runs and records where each row ends; blit and restore share one clipped walk
// over those runs and differ only in what they do with each visible piece. Row starts are offsets,
// so the words can be copied elsewhere and still be read. Nothing here allocates or frees: a
// picture is usable only while its buffer lives.
constexpr std::size_t WIDTH_WORD = 0;
constexpr std::size_t HEIGHT_WORD = 1;
constexpr std::size_t FIRST_ROW_START = 2;
constexpr int COLUMN_SHIFT = 16;
constexpr std::uint32_t LENGTH_MASK = 0xFFFF;
constexpr Uint8 OPAQUE_ALPHA = 255;

std::size_t
headerWords(int height)
{
    // The extra start closes the last row, so each row ends where the next would begin: height 2
    // takes 2 + 2 + 1 = 5 words, and the first run sits at word 5.
    return FIRST_ROW_START + static_cast<std::size_t>(height) + 1;
}

} // namespace

int
PixelRuns::getWidth() const
{
    return words != nullptr ? static_cast<int>(words[WIDTH_WORD]) : 0;
}

int
PixelRuns::getHeight() const
{
    return words != nullptr ? static_cast<int>(words[HEIGHT_WORD]) : 0;
}

std::size_t
PixelRuns::getWordCount() const
{
    return words != nullptr ? words[FIRST_ROW_START + words[HEIGHT_WORD]] : 0;
}

std::size_t
PixelRuns::maxWordCount(int width, int height)
{
    // At most one run for every two columns (runs are parted by undrawn columns).
    const std::size_t rowWords = static_cast<std::size_t>(width) + (static_cast<std::size_t>(width) + 1) / 2;
    // Headers are most numerous when drawn and undrawn columns alternate: at width 5, columns 0, 2
    // and 4 need 3 headers, which the 5 + 3 words allow for.
    return headerWords(height) + static_cast<std::size_t>(height) * rowWords;
}

template <typename CopyRun>
void
PixelRuns::forEachVisibleRun(SDL_Surface* target, int left, int top, CopyRun copy) const
{
    if (words == nullptr || target == nullptr || target->format->BytesPerPixel != 4) {
        return;
    }
    const SDL_Rect& clip = target->clip_rect;
    const int firstRow = std::max(top, int{clip.y});
    const int endRow = std::min(top + getHeight(), clip.y + int{clip.h});
    const int firstColumn = std::max(left, int{clip.x});
    const int endColumn = std::min(left + getWidth(), clip.x + int{clip.w});
    if (firstRow >= endRow || firstColumn >= endColumn) {
        return;
    }
    // SDL_LockSurface returns 0 on success. locked also stays false for a surface that needs no
    // lock, so the next test asks SDL_MUSTLOCK again to tell that case from a failure.
    const bool locked = SDL_MUSTLOCK(target) && SDL_LockSurface(target) == 0;
    if (SDL_MUSTLOCK(target) && !locked) {
        return;
    }
    const std::uint32_t* rowStarts = words + FIRST_ROW_START;
    for (int y = firstRow; y < endRow; ++y) {
        const std::size_t row = static_cast<std::size_t>(y - top);
        const std::uint32_t* run = words + rowStarts[row];
        const std::uint32_t* rowEnd = words + rowStarts[row + 1];
        while (run < rowEnd) {
            const int runLeft = left + static_cast<int>(*run >> COLUMN_SHIFT);
            const int length = static_cast<int>(*run & LENGTH_MASK);
            const std::uint32_t* pixels = run + 1;
            run = pixels + length;
            const int from = std::max(runLeft, firstColumn);
            const int to = std::min(runLeft + length, endColumn);
            if (from < to) {
                // Pixels cut off on the left are skipped: a run from column 10 clipped at 13 is
                // handed over from its fourth pixel.
                copy(y, from, to, pixels + (from - runLeft));
            }
        }
    }
    if (locked) {
        SDL_UnlockSurface(target);
    }
}

namespace {

std::uint32_t*
rowOf(SDL_Surface* surface, int y)
{
    // pitch counts bytes and can exceed four per pixel of width, so it is applied before the cast
    // to words.
    return reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
}

std::size_t
bytesOf(int from, int to)
{
    return static_cast<std::size_t>(to - from) * sizeof(std::uint32_t);
}

} // namespace

void
PixelRuns::blit(SDL_Surface* target, int left, int top, Uint8 alpha) const
{
    if (alpha == 0) {
        return;
    }
    const std::uint32_t weight = channelmix::weightOfAlpha(alpha);
    forEachVisibleRun(target, left, top, [&](int y, int from, int to, const std::uint32_t* source) {
        std::uint32_t* destination = rowOf(target, y) + from;
        if (alpha == OPAQUE_ALPHA) {
            std::memcpy(destination, source, bytesOf(from, to));
            return;
        }
        for (int x = from; x < to; ++x, ++destination) {
            *destination = channelmix::mix(*destination, *source++, weight);
        }
    });
}

bool
PixelRuns::restore(SDL_Surface* target, SDL_Surface* source, int left, int top) const
{
    if (target == nullptr || target->format->BytesPerPixel != 4
        || (source != nullptr
            && (source->w != target->w || source->h != target->h
                || source->format->BytesPerPixel != target->format->BytesPerPixel))) {
        return false;
    }
    forEachVisibleRun(target, left, top, [&](int y, int from, int to, const std::uint32_t*) {
        std::uint32_t* destination = rowOf(target, y) + from;
        if (source != nullptr) {
            std::memcpy(destination, rowOf(source, y) + from, bytesOf(from, to));
        } else {
            std::memset(destination, 0, bytesOf(from, to));
        }
    });
    return true;
}

// Fixes the header from the clamped sizes. end is computed from the height member, which must
// therefore stay declared before it.
PixelRunsWriter::PixelRunsWriter(std::uint32_t* buffer, int pictureWidth, int pictureHeight)
    : words(buffer)
    , width(std::clamp(pictureWidth, 0, PixelRuns::MAX_WIDTH_PX))
    , height(std::max(pictureHeight, 0))
    , end(headerWords(height))
{
    words[WIDTH_WORD] = static_cast<std::uint32_t>(width);
    words[HEIGHT_WORD] = static_cast<std::uint32_t>(height);
    words[FIRST_ROW_START] = static_cast<std::uint32_t>(end);
}

void
PixelRunsWriter::addRow(const std::uint32_t* pixels, const std::uint8_t* drawn)
{
    // A row too many would put its row start on top of the first run's header.
    if (rowsAdded >= height) {
        return;
    }
    int x = 0;
    while (x < width) {
        if (drawn[x] == 0) {
            ++x;
            continue;
        }
        const int runLeft = x;
        // The header's place is taken before the pixels because the length is known only after
        // them: flags 0 1 1 0 give column 1 and length 2, written as 0x00010002.
        std::size_t header = end++;
        while (x < width && drawn[x] != 0) {
            words[end++] = pixels[x++];
        }
        words[header] = static_cast<std::uint32_t>(runLeft) << COLUMN_SHIFT | static_cast<std::uint32_t>(x - runLeft);
    }
    ++rowsAdded;
    // Ends this row and starts the next; a row with nothing drawn gets two equal starts and so no
    // runs.
    words[FIRST_ROW_START + static_cast<std::size_t>(rowsAdded)] = static_cast<std::uint32_t>(end);
}

PixelRuns
PixelRunsWriter::finish() const
{
    return rowsAdded == height ? PixelRuns(words) : PixelRuns();
}
