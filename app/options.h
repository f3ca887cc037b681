#pragma once
// The program's command line as a plain record, and its parsing (CLI11). Parsing prints the help,
// the version or the error itself; the caller only runs the program or exits with the code given.
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include "platform/render/screen.h"
#include "platform/services/house_ad_network.h"

namespace app {

struct Options {
    static constexpr int kDefaultScreenshotEvery = 60;  // frames
    static constexpr int kDefaultWindowWidth = 540, kDefaultWindowHeight = 960;
    static constexpr int kSmallestWindowSide = 180, kLargestWindowSide = platform::Screen::kLargestSide;

    bool headless = false;
    bool autoplay = false;
    // Every frame is the headless 1/60 s of game time, whatever real time it took; the page runs
    // as many of them in each animation frame as fit there.
    bool fixedStep = false;
    int runs = 1;
    std::optional<std::uint64_t> seed;  // none: a fresh seed, logged so the run can be replayed
    int frames = 0;                     // 0: until the game ends
    std::filesystem::path reportFile;   // empty: no run report
    std::filesystem::path recordFile;   // empty: nothing recorded
    std::filesystem::path replayFile;   // empty: a run of its own, not a recorded one played back
    // Empty: the player's own folder for a window run, a fresh temporary one (removed at exit) for
    // a headless or bot run, which must not spend the player's coins or answer their dialogs.
    std::filesystem::path dataDir;
    // None: a watched video in a window, an instant reward headless (nobody watches there).
    std::optional<platform::services::AdMode> ads;
    std::filesystem::path screenshotDir;  // empty: no screenshots
    // Where the share sheet keeps its copies; empty: the desktop's pictures folder.
    std::filesystem::path picturesDir;
    int screenshotEvery = kDefaultScreenshotEvery;
    // Unless given, a window run opens as the window was when last closed (window_settings.h).
    int windowWidth = kDefaultWindowWidth, windowHeight = kDefaultWindowHeight;
    bool windowGiven = false;  // --window was on the command line
    bool fullscreen = false;
    std::string logLevel = "info";
};

struct ParseOutcome {
    std::optional<Options> options;  // none: exit with exitCode (help shown, or an error)
    int exitCode = 0;
};

ParseOutcome ParseOptions(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace app
