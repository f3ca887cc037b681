/*
 * Checks how command lines become an options record, a refusal or a printed text. Each test passes
 * its arguments to Parse, which calls ParseOptions with string streams in place of the console and
 * returns the outcome with both texts. A present options value means the program may run. An
 * absent one means it should end: with exit code 0 after help or version, with another code and a
 * message on the error stream after a mistake. The tests share no state.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using app::Options;
using app::ParseOptions;
using platform::services::AdMode;

struct Parsed {
    app::ParseOutcome outcome;
    std::string out, err;
};

// Takes the arguments by value because it puts the program name in front, where argv[0] is
// expected; the tests list only what a user would type after it.
Parsed Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "level-eater");
    std::vector<const char*> argv;
    // The pointers borrow the strings' own storage, so they are collected only after the insert,
    // which may move the strings, and args must stay unchanged until ParseOptions returns.
    for (const auto& a : args) argv.push_back(a.c_str());
    std::ostringstream out, err;
    // The two texts start empty and are filled in afterwards, since the streams hold their output
    // only once ParseOptions has run.
    Parsed parsed{ParseOptions(static_cast<int>(argv.size()), argv.data(), out, err), {}, {}};
    parsed.out = out.str();
    parsed.err = err.str();
    return parsed;
}

TEST(OptionsTest, DefaultsWithoutArguments) {
    const Parsed parsed = Parse({});
    // ASSERT rather than EXPECT: it leaves the test here, before an empty optional would be
    // dereferenced below.
    ASSERT_TRUE(parsed.outcome.options);
    const Options& o = *parsed.outcome.options;
    EXPECT_FALSE(o.headless);
    EXPECT_FALSE(o.autoplay);
    EXPECT_EQ(o.runs, 1);
    // The seed is an optional, so "none given" stays distinct from a seed of 0.
    EXPECT_FALSE(o.seed);
    EXPECT_EQ(o.frames, 0);
    EXPECT_FALSE(o.ads);  // chosen by the backend: a video in a window, instant headless
    EXPECT_TRUE(o.screenshotDir.empty());
    EXPECT_EQ(o.windowWidth, 540);
    EXPECT_EQ(o.windowHeight, 960);
    EXPECT_EQ(o.logLevel, "info");
}

// Where the test above states a default, the value given here differs from it, so an option that
// is parsed but not stored shows up. Some options need each other: --report is refused without
// --autoplay, and --screenshot-every without --screenshot-dir.
TEST(OptionsTest, EveryOptionReachesTheRecord) {
    const Parsed parsed = Parse({"--headless",
                                 "--autoplay",
                                 "--runs",
                                 "3",
                                 "--seed",
                                 "18446744073709551615",
                                 "--frames",
                                 "120",
                                 "--data-dir",
                                 "/tmp/le",
                                 "--pictures-dir",
                                 "/tmp/pictures",
                                 "--ads",
                                 "close-early",
                                 "--screenshot-dir",
                                 "/tmp/shots",
                                 "--screenshot-every",
                                 "30",
                                 "--window",
                                 "720x1280",
                                 "--fullscreen",
                                 "--log-level",
                                 "debug",
                                 "--report",
                                 "/tmp/runs.jsonl",
                                 "--record",
                                 "/tmp/run.replay"});
    ASSERT_TRUE(parsed.outcome.options) << parsed.err;
    const Options& o = *parsed.outcome.options;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.autoplay);
    EXPECT_EQ(o.runs, 3);
    // This is 2^64 - 1, the largest unsigned 64-bit value; reading it through a signed 64-bit
    // number or a double would not give it back exactly.
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.dataDir, "/tmp/le");
    EXPECT_EQ(o.picturesDir, "/tmp/pictures");
    EXPECT_EQ(o.ads, AdMode::CloseEarly);
    EXPECT_EQ(o.screenshotDir, "/tmp/shots");
    EXPECT_EQ(o.screenshotEvery, 30);
    EXPECT_EQ(o.windowWidth, 720);
    EXPECT_EQ(o.windowHeight, 1280);
    EXPECT_TRUE(o.fullscreen);
    EXPECT_EQ(o.logLevel, "debug");
    EXPECT_EQ(o.reportFile, "/tmp/runs.jsonl");
    EXPECT_EQ(o.recordFile, "/tmp/run.replay");
}

// A replay runs as its recording ran: only where it keeps its data, its report and its log are
// its own to choose.
TEST(OptionsTest, AReplayTakesOnlyTheOptionsTheRecordingLeavesOpen) {
    // Here --report is accepted without --autoplay, which a command line without --replay needs
    // for it.
    const Parsed parsed =
        Parse({"--replay", "run.replay", "--report", "runs.jsonl", "--data-dir", "/tmp/le"});
    ASSERT_TRUE(parsed.outcome.options) << parsed.err;
    EXPECT_EQ(parsed.outcome.options->replayFile, "run.replay");
    EXPECT_EQ(parsed.outcome.options->reportFile, "runs.jsonl");
    // Each entry is one option, with its value if it takes one, tried alone beside --replay.
    // Looking for "excludes" in the message makes sure that the conflict was the reason for the
    // refusal and not some other mistake.
    for (const char* decided : {"--seed 3", "--autoplay", "--runs 2", "--ads never", "--headless",
                                "--frames 9", "--window 720x1280", "--fullscreen", "--record other.replay"}) {
        SCOPED_TRACE(decided);
        std::vector<std::string> args{"--replay", "run.replay"};
        std::istringstream words(decided);
        // Splits at white space as a shell would: "--seed 3" adds two arguments, "--autoplay" one.
        for (std::string word; words >> word;) args.push_back(word);
        const Parsed refused = Parse(args);
        EXPECT_FALSE(refused.outcome.options);
        EXPECT_NE(refused.err.find("excludes"), std::string::npos) << refused.err;
    }
}

TEST(OptionsTest, EachAdModeByName) {
    // Only the modes listed here are checked, so a new one needs its own row, and its name in the
    // help test below.
    const std::pair<const char*, AdMode> modes[] = {{"video", AdMode::Video},
                                                    {"instant", AdMode::Instant},
                                                    {"never", AdMode::Never},
                                                    {"close-early", AdMode::CloseEarly},
                                                    {"no-network", AdMode::NoNetwork}};
    for (const auto& [name, mode] : modes) {
        const Parsed parsed = Parse({"--ads", name});
        ASSERT_TRUE(parsed.outcome.options) << name;
        EXPECT_EQ(parsed.outcome.options->ads, mode) << name;
    }
}

TEST(OptionsTest, MistakesAreRefusedWithAMessage) {
    // Each row is a whole command line meant to hold a single mistake. That is why a zero for
    // --screenshot-every comes with a folder, and an empty --report with --autoplay: otherwise the
    // missing companion could cause the refusal. Only the presence of a message is checked here;
    // the next test checks wording.
    const std::vector<std::vector<std::string>> mistakes = {
        {"--runs", "0"},
        {"--frames", "-1"},
        {"--seed", "-5"},
        {"--ads", "sometimes"},
        {"--window", "540"},
        {"--window", "540x960x2"},
        {"--window", "10x10"},
        {"--window", "99999x960"},
        {"--screenshot-every", "30"},  // without a folder to put them in
        {"--screenshot-dir", "/tmp/x", "--screenshot-every", "0"},
        {"--log-level", "loud"},
        {"--data-dir", ""},
        {"--data-dir", "saves\nrm -rf"},
        {"--pictures-dir", ""},
        {"--screenshot-dir", "shots\tx"},
        {"--report", "runs.jsonl"},  // only the bot writes one
        {"--autoplay", "--report", ""},
        {"--unknown"},
        {"stray"},
    };
    for (const auto& args : mistakes) {
        SCOPED_TRACE(testing::PrintToString(args));
        const Parsed parsed = Parse(args);
        EXPECT_FALSE(parsed.outcome.options);
        EXPECT_NE(parsed.outcome.exitCode, 0);
        EXPECT_FALSE(parsed.err.empty());
    }
}

// Numbers are judged as written: nothing clamped or wrapped, and the message says what was wrong.
TEST(OptionsTest, NumbersOutsideTheirRangeOrNotNumbersAtAllAreToldApart) {
    // The large values sit one past a limit: 18446744073709551616 is 2^64 and 2147483648 is 2^31.
    // A seed of -5 must be reported as typed, not wrapped to 18446744073709551611.
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--seed", "18446744073709551616"},
         "18446744073709551616 is out of range (0 to 18446744073709551615)"},
        {{"--seed", "-5"}, "-5 is out of range (0 to 18446744073709551615)"},
        {{"--frames", "abc"}, "abc is not a whole number"},
        {{"--frames", "1.5"}, "1.5 is not a whole number"},
        {{"--frames", "2147483648"}, "2147483648 is out of range (0 to 2147483647)"},
        {{"--frames", "-1"}, "-1 is out of range (0 to 2147483647)"},
        {{"--runs", "0"}, "0 is out of range (1 to 2147483647)"},
        {{"--screenshot-dir", "/tmp/x", "--screenshot-every", "x"}, "x is not a whole number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const Parsed parsed = Parse(c.args);
        EXPECT_FALSE(parsed.outcome.options);
        // Looks for the text anywhere in the output, so what the parser prints around it may
        // change freely.
        EXPECT_NE(parsed.err.find(c.message), std::string::npos) << parsed.err;
        // The longest number in these cases has 20 digits, so a run of 21 cannot come from the
        // arguments or the stated ranges.
        EXPECT_FALSE(std::regex_search(parsed.err, std::regex(R"(\d{21})"))) << "a number nobody gave";
    }
}

TEST(OptionsTest, VersionIsPrintedAndEndsWell) {
    const Parsed parsed = Parse({"--version"});
    // No options together with exit code 0 is how a caller tells a request already answered from a
    // mistake.
    EXPECT_FALSE(parsed.outcome.options);
    EXPECT_EQ(parsed.outcome.exitCode, 0);
    // Compares the whole output, so an extra line or a missing line break fails too.
    EXPECT_EQ(parsed.out, std::string("level-eater ") + LE_VERSION + "\n");
}

TEST(OptionsTest, HelpIsPrintedAndEndsWell) {
    const Parsed parsed = Parse({"--help"});
    EXPECT_FALSE(parsed.outcome.options);
    EXPECT_EQ(parsed.outcome.exitCode, 0);
    for (const char* option :
         {"--headless", "--autoplay", "--runs", "--seed", "--frames", "--data-dir", "--pictures-dir", "--ads",
          "--screenshot-dir", "--screenshot-every", "--window", "--fullscreen", "--log-level", "--version"})
        EXPECT_NE(parsed.out.find(option), std::string::npos) << option;
    // The defaults, where the folders go, and a line of its own for each ad mode.
    for (const char* shown : {"--runs INT=1", "--frames INT=0", "--screenshot-every INT=60", "=info",
                              "540x960", "~/.local/share/level-eater", "temporary folder"})
        EXPECT_NE(parsed.out.find(shown), std::string::npos) << shown;
    // Matches a line that starts with spaces, then the mode, then at least two spaces and a word,
    // as in a column of descriptions. A mode name inside a sentence, followed by a single space,
    // does not count.
    for (const char* mode : {"video", "instant", "never", "close-early", "no-network"})
        EXPECT_TRUE(std::regex_search(parsed.out, std::regex(std::string("\n +") + mode + "  +\\w"))) << mode;
}

}  // namespace
