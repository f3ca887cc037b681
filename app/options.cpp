#include "app/options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <limits>
#include <regex>

namespace app {
namespace {
constexpr int kSmallestWindowSide = Options::kSmallestWindowSide, kLargestWindowSide = Options::kLargestWindowSide;

// "540x960" → width and height, each within what a window can be.
std::string CheckWindowSize(const std::string& text) {
    // At most five digits a side keeps std::stoi below from overflowing: the largest text let
    // through is 99999.
    static const std::regex pattern(R"((\d{1,5})x(\d{1,5}))");
    std::smatch match;
    if (!std::regex_match(text, match, pattern)) return "expected WIDTHxHEIGHT, such as 540x960";
    // Group 0 is the whole text, so the sides are groups 1 and 2. For "540x100" the width passes,
    // then 100 falls below 180 and the text is refused.
    for (int i = 1; i <= 2; ++i) {
        const int side = std::stoi(match[i].str());
        if (side < kSmallestWindowSide || side > kLargestWindowSide)
            return "each side must be between " + std::to_string(kSmallestWindowSide) + " and " +
                   std::to_string(kLargestWindowSide);
    }
    // To CLI11 an empty string from a validator means the value is accepted; anything else becomes
    // the error message.
    return {};
}

// A whole number from `lowest` to `highest`, checked on the text before CLI11 converts it: its own
// conversion would clamp what overflows and tell a word from a number only as "not in range".
template <class Number>
CLI::Validator WholeNumber(Number lowest, Number highest = std::numeric_limits<Number>::max()) {
    const std::string range = std::to_string(lowest) + " to " + std::to_string(highest);
    return {
        [=](const std::string& text) -> std::string {
            // The sign is let through for unsigned types too. "-5" for a seed gets past this
            // pattern, then from_chars refuses the minus and the answer is "out of range", not
            // "not a whole number".
            static const std::regex digits(R"(-?\d+)");
            if (!std::regex_match(text, digits)) return text + " is not a whole number";
            Number value{};
            // from_chars reports a number too large for the type as an error instead of clamping
            // or throwing, so 99999999999 for an int is refused with the range shown.
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            if (error != std::errc{} || end != text.data() + text.size() || value < lowest || value > highest)
                return text + " is out of range (" + range + ")";
            return {};
        },
        "", "whole number"};
}

// A folder's or file's name as a shell or a log line shows it faithfully: not empty, and without a
// newline or other control character that would split or hide part of it.
CLI::Validator PathName(const std::string& kind, const std::string& shownAs) {
    return {
        [kind](const std::string& text) -> std::string {
            if (text.empty()) return "the " + kind + " name is empty";
            const bool control = std::any_of(text.begin(), text.end(), [](char c) {
                // Bytes from 0x80 up, as in UTF-8 names, must pass. Without the cast they would be
                // negative where char is signed, and so count as below 0x20.
                const auto byte = static_cast<unsigned char>(c);
                return byte < 0x20 || byte == 0x7f;
            });
            if (control) return "the " + kind + " name holds a newline or another control character";
            return {};
        },
        shownAs};
}

// Help texts of more than a line, each line short enough for a terminal of 100 columns.
const char* const kSeedHelp =
    "Seed of the random generator: the same seed replays the same run\n"
    "(default: a fresh seed, written in the log)";
const char* const kDataDirHelp =
    "Keep saved data and cache in this folder (default: for a window run\n"
    "the player's own, $XDG_DATA_HOME/level-eater or ~/.local/share/level-eater;\n"
    "for a headless or bot run a fresh temporary folder, removed at exit)";
const char* const kPicturesDirHelp =
    "Keep the copies the share sheet saves in this folder (default:\n"
    "$XDG_PICTURES_DIR, else the desktop's user-dirs, else ~/Pictures)";
const char* const kReportHelp =
    "Append one JSON line per run the bot finishes to this file\n"
    "(its figures, as the summary at the end gives them); with --replay,\n"
    "one per run the replay goes through";
const char* const kRecordHelp =
    "Record the run into this file (JSON lines: the seed, the run's options\n"
    "and every frame's input), for --replay";
const char* const kReplayHelp =
    "Play a recorded run back headless, frame for frame, and check that it\n"
    "ends with the saved records it ended with (exit code 2: the file is\n"
    "refused, 1: the replay ended otherwise)";
const char* const kFixedStepHelp =
    "Make every frame the headless 1/60 s of game time, whatever real time\n"
    "it took (in the browser: as many frames as fit in each animation frame)";
const char* const kAdsHelp =
    "How the house ads behave (default: video in a window, instant headless\n"
    "or on the fixed step)\n"
    "  video        a rewarded video plays for a few seconds;\n"
    "               closing it early earns nothing\n"
    "  instant      the reward comes at once, nothing is shown\n"
    "  never        no video is ever ready: offers ask to check the connection\n"
    "  close-early  every video closes before its reward\n"
    "  no-network   as instant, and the device reports no network";
}  // namespace

ParseOutcome ParseOptions(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CLI::App cli{"Level Eater: steer the creature, eat smaller monsters, grow."};
    cli.name("level-eater");
    cli.set_version_flag("--version", std::string("level-eater ") + LE_VERSION);
    Options o;
    std::string ads, window;
    std::uint64_t seed = 0;
    const CLI::Validator folderName = PathName("folder", "FOLDER");

    cli.add_flag("--headless", o.headless, "Run without a window (the same frames, as fast as possible)");
    cli.add_flag("--autoplay", o.autoplay, "Let the bot play");
    cli.add_flag("--fixed-step", o.fixedStep, kFixedStepHelp);
    cli.add_option("--runs", o.runs, "Runs the bot plays before the program ends")
        ->check(WholeNumber(1, std::numeric_limits<int>::max()))
        ->capture_default_str();
    auto* seedOption = cli.add_option("--seed", seed, kSeedHelp)->check(WholeNumber<std::uint64_t>(0));
    cli.add_option("--frames", o.frames, "Stop after this many frames (0: until the game ends)")
        ->check(WholeNumber(0, std::numeric_limits<int>::max()))
        ->capture_default_str();
    auto* report = cli.add_option("--report", o.reportFile, kReportHelp)->check(PathName("file", "FILE"));
    cli.add_option("--record", o.recordFile, kRecordHelp)->check(PathName("file", "FILE"));
    auto* replay = cli.add_option("--replay", o.replayFile, kReplayHelp)->check(PathName("file", "FILE"));
    cli.add_option("--data-dir", o.dataDir, kDataDirHelp)->check(folderName);
    cli.add_option("--pictures-dir", o.picturesDir, kPicturesDirHelp)->check(folderName);
    cli.add_option("--ads", ads, kAdsHelp)
        ->check(CLI::IsMember({"video", "instant", "never", "close-early", "no-network"}));
    auto* shots = cli.add_option("--screenshot-dir", o.screenshotDir,
                                 "Write screenshots (PNG) into this folder (default: none)")
                      ->check(folderName);
    cli.add_option("--screenshot-every", o.screenshotEvery, "Frames between screenshots")
        ->check(WholeNumber(1, std::numeric_limits<int>::max()))
        ->needs(shots)
        ->capture_default_str();
    cli.add_option("--window", window,
                   "Window size, WIDTHxHEIGHT, shrunk to fit the screen\n"
                   "(default: as the window was when last closed, else 540x960)")
        ->check(CLI::Validator(CheckWindowSize, "WxH"));
    cli.add_flag("--fullscreen", o.fullscreen,
                 "Start fullscreen (F11 toggles; default: as when last closed)");
    // The recording decides how a replay runs.
    for (const char* decided : {"--record", "--autoplay", "--runs", "--seed", "--frames", "--ads", "--window",
                                "--fullscreen", "--headless", "--fixed-step"})
        replay->excludes(cli.get_option(decided));
    cli.add_option("--log-level", o.logLevel, "How much the log (on stderr) says")
        ->check(CLI::IsMember({"trace", "debug", "info", "warn", "error", "off"}))
        ->capture_default_str();

    try {
        cli.parse(argc, argv);
        if (report->count() > 0 && !o.autoplay && o.replayFile.empty())
            throw CLI::RequiresError("--report", "--autoplay or --replay");
    } catch (const CLI::ParseError& e) {
        return {std::nullopt, cli.exit(e, out, err)};
    }
    if (seedOption->count() > 0) o.seed = seed;
    if (!ads.empty()) o.ads = *platform::services::ParseAdMode(ads);  // IsMember let only known names through
    if (!window.empty()) {
        const auto x = window.find('x');
        o.windowWidth = std::stoi(window.substr(0, x));
        o.windowHeight = std::stoi(window.substr(x + 1));
        o.windowGiven = true;
    }
    return {o, 0};
}

}  // namespace app
