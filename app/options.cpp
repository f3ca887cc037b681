#include "app/options.h"

#include <CLI/CLI.hpp>

#include <regex>

namespace app {
namespace {
constexpr int kSmallestWindowSide = 180, kLargestWindowSide = 16384;

// "540x960" → width and height, each within what a window can be.
std::string CheckWindowSize(const std::string& text) {
    static const std::regex pattern(R"((\d{1,5})x(\d{1,5}))");
    std::smatch match;
    if (!std::regex_match(text, match, pattern)) return "expected WIDTHxHEIGHT, such as 540x960";
    for (int i = 1; i <= 2; ++i) {
        const int side = std::stoi(match[i].str());
        if (side < kSmallestWindowSide || side > kLargestWindowSide)
            return "each side must be between " + std::to_string(kSmallestWindowSide) + " and " +
                   std::to_string(kLargestWindowSide);
    }
    return {};
}
}  // namespace

ParseOutcome ParseOptions(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CLI::App cli{"Level Eater: steer the creature, eat smaller monsters, grow."};
    cli.name("level-eater");
    Options o;
    std::string ads, window;
    std::uint64_t seed = 0;

    cli.add_flag("--headless", o.headless, "Run without a window (the same frames, as fast as possible)");
    cli.add_flag("--autoplay", o.autoplay, "Let the bot play");
    cli.add_option("--runs", o.runs, "Runs the bot plays before the program ends")
        ->check(CLI::PositiveNumber);
    // Checked as well: the unsigned conversion alone would wrap "-5" round to a huge seed.
    auto* seedOption =
        cli.add_option("--seed", seed, "Seed of the random generator (the same seed replays the same run)")
            ->check(CLI::NonNegativeNumber);
    cli.add_option("--frames", o.frames, "Stop after this many frames (0: until the game ends)")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--data-dir", o.dataDir, "Keep saved data and cache in this folder");
    cli.add_option("--ads", ads, "How the house ads behave")
        ->check(CLI::IsMember({"video", "instant", "never", "close-early", "no-network"}));
    auto* shots =
        cli.add_option("--screenshot-dir", o.screenshotDir, "Write screenshots (PNG) into this folder");
    cli.add_option("--screenshot-every", o.screenshotEvery, "Frames between screenshots")
        ->check(CLI::PositiveNumber)
        ->needs(shots);
    cli.add_option("--window", window, "Window size, WIDTHxHEIGHT (default 540x960)")
        ->check(CLI::Validator(CheckWindowSize, "WxH"));
    cli.add_flag("--fullscreen", o.fullscreen, "Start fullscreen (F11 toggles)");
    cli.add_option("--log-level", o.logLevel, "trace, debug, info, warn, error or off")
        ->check(CLI::IsMember({"trace", "debug", "info", "warn", "error", "off"}));

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return {std::nullopt, cli.exit(e, out, err)};
    }
    if (seedOption->count() > 0) o.seed = seed;
    if (!ads.empty()) o.ads = *platform::services::ParseAdMode(ads);  // IsMember let only known names through
    if (!window.empty()) {
        const auto x = window.find('x');
        o.windowWidth = std::stoi(window.substr(0, x));
        o.windowHeight = std::stoi(window.substr(x + 1));
    }
    return {o, 0};
}

}  // namespace app
