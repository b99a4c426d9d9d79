// A picture kept as the runs of drawn pixels along each of its rows.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>

// The words of a picture, 32 bits each: its width and height, then height + 1 row
// starts (word offsets from the first word), then each row's runs: a header (the
// run's first column << 16 | its length) followed by that many pixels in the
// screen's format. Columns a picture does not draw (the colour key of a turned
// frame) take no room and cost nothing to skip. A PixelRuns only views the words.
class PixelRuns final {
public:
    // Pictures may be at most this wide, so that a run's column and length fit its header.
    static constexpr int MAX_WIDTH_PX = 0xFFFF;

    PixelRuns() = default;
    explicit PixelRuns(const std::uint32_t* pictureWords) : words(pictureWords) {}

    bool isEmpty() const { return words == nullptr; }
    int getWidth() const;
    int getHeight() const;
    // The words the picture takes, header included.
    std::size_t getWordCount() const;
    const std::uint32_t* getWords() const { return words; }

    // Draws the picture with its top-left corner at (left, top), clipped to target's
    // clipping rectangle: copied at alpha 255, blended toward it below, not at all at
    // 0. target must have 32 bits a pixel in the pictures' format.
    void blit(SDL_Surface* target, int left, int top, Uint8 alpha) const;
    // Puts back what the same blit covered: the pixels under the drawn runs, from
    // source at the same places (black where source is null), clipped alike. False,
    // doing nothing, unless source matches target's size and 32-bit format.
    bool restore(SDL_Surface* target, SDL_Surface* source, int left, int top) const;

    // The most words a width x height picture can take.
    static std::size_t maxWordCount(int width, int height);

private:
    // Calls copy(targetRow, sourceRow, from, to) for each run's part inside target's
    // clipping rectangle, with the picture's pixels for that part.
    template <typename CopyRun>
    void forEachVisibleRun(SDL_Surface* target, int left, int top, CopyRun copy) const;

    const std::uint32_t* words = nullptr;
};

// Writes a picture's words into a caller's buffer, one row at a time from the top.
class PixelRunsWriter final {
public:
    // buffer must hold PixelRuns::maxWordCount(width, height) words.
    PixelRunsWriter(std::uint32_t* buffer, int width, int height);

    // Adds the next row: width pixels, each drawn where its flag is set.
    void addRow(const std::uint32_t* pixels, const std::uint8_t* drawn);
    // The picture, once every row was added (empty before).
    PixelRuns finish() const;

private:
    std::uint32_t* words;
    int width;
    int height;
    int rowsAdded = 0;
    std::size_t end;
};
