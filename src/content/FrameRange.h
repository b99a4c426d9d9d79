// A run of frames of one animation file, numbered from 1, both ends included.
#pragma once

struct FrameRange {
    int first;
    int last;

    constexpr int count() const { return last - first + 1; }
    constexpr bool contains(int frame) const { return frame >= first && frame <= last; }
};

// One frame shown on its own.
constexpr FrameRange singleFrame(int frame)
{
    return {frame, frame};
}
