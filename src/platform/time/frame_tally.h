#pragma once
// FrameTally: how many frames took longer than a 60th of a second, and the longest, from the
// lengths it is given. The page counts its animation frames' callbacks with it (frame_loop.h) and
// tells the page {"frames":N,"over16ms":N,"longestMs":X}.
#include <string>

namespace platform {

class FrameTally {
public:
    static constexpr double kBudgetMilliseconds = 1000.0 / 60.0;

    void Add(double milliseconds);

    int frames() const { return frames_; }
    int overBudget() const { return overBudget_; }
    double longestMilliseconds() const { return longest_; }
    // {"frames":N,"over16ms":N,"longestMs":X}, the longest to a hundredth of a millisecond.
    std::string Json() const;

private:
    int frames_ = 0;
    int overBudget_ = 0;
    double longest_ = 0;
};

}  // namespace platform
