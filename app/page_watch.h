#pragma once
// What the page's script hears of the game, looked at after every frame: the game's screen as a
// state ("loading" while the loading screen shows, "home" once the home screen is up and its
// curtain lifted, "run" likewise for a run) and, when the bot writes a run report, each line of it
// as the run finishes ("report", the same line the desktop's --report file gets). The report file
// is looked at a few times a second, not every frame: a fast fixed step runs a hundred frames in an
// animation frame, and each look asks the page's file system, which took a sixth of their time.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

namespace app {

class PageWatch {
public:
    // `reportFile`: where the bot appends its lines; empty: none.
    explicit PageWatch(std::filesystem::path reportFile) : reportFile_(std::move(reportFile)) {}

    void AfterFrame();
    // Tells the report's lines not told yet (the game is over).
    void Finish();
    // True from the frame the home screen (or a run) first came up: the loading is over.
    bool PastLoading() const { return pastLoading_; }

private:
    void TellState();
    void TellReportLines();

    std::filesystem::path reportFile_;
    std::uintmax_t reportRead_ = 0;  // bytes of the report told so far
    std::chrono::steady_clock::time_point nextReportLook_;
    std::string state_;
    bool pastLoading_ = false;
};

}  // namespace app
