// The built program, run as a player or a script would run it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "app/window_settings.h"
#include "platform/storage/data_folder_lock.h"
#include "platform/render/png_loader.h"
#include "platform/replay/replay_file.h"
#include "platform/storage/sqlite_settings_store.h"
#include "save/key_utils.h"

namespace {

namespace fs = std::filesystem;

struct ProgramRun {
    int exitCode = -1;
    std::string output;  // what it printed on stdout
    std::string log;     // stderr
};

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int ExitCode(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Whether the shell finds every one of these programs.
bool Installed(const std::string& programs) {
    return std::system(("command -v " + programs + " >/dev/null 2>&1").c_str()) == 0;
}

class ProgramTest : public testing::Test {
protected:
    ProgramTest()
        : folder(fs::temp_directory_path() /
                 ("le_program_" + std::to_string(getpid()) + "_" +
                  testing::UnitTest::GetInstance()->current_test_info()->name())) {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~ProgramTest() override { fs::remove_all(folder); }

    // Runs the program with `arguments` (and `environment` before it, "NAME=value ...").
    ProgramRun RunProgram(const std::string& arguments, const std::string& environment = "") const {
        const fs::path log = folder / "stderr.log";
        const std::string command =
            environment + " '" + LE_TEST_PROGRAM + "' " + arguments + " 2>'" + log.string() + "'";
        ProgramRun run;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return run;
        char buffer[4096];
        while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
        run.exitCode = ExitCode(pclose(pipe));
        run.log = ReadFile(log);
        return run;
    }

    // Runs a bash script in the test's folder, with PROGRAM naming the program; its exit code.
    int RunScript(const std::string& script) const {
        const fs::path file = folder / "script.sh";
        std::ofstream(file) << "set -u\nPROGRAM='" << LE_TEST_PROGRAM << "'\n" << script;
        // A bound on the whole, so that a run that never ends fails instead of hanging the suite.
        return ExitCode(std::system(("cd '" + folder.string() + "' && timeout 120 bash script.sh").c_str()));
    }

    std::string DataDir() const { return "--data-dir '" + (folder / "data").string() + "'"; }

    fs::path folder;
};

// Waits (in a script) until the game has booted to its home screen, its log in the file "log".
constexpr const char* kWaitForTheHomeScreen =
    "for i in $(seq 300); do grep -q \"scene 'Menu' loaded\" log && break; sleep 0.1; done\n";

TEST_F(ProgramTest, HelpListsTheOptions) {
    const ProgramRun run = RunProgram("--help");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.output.find("--screenshot-every"), std::string::npos) << run.output;
}

TEST_F(ProgramTest, AWrongOptionFails) {
    const ProgramRun run = RunProgram("--ads sometimes");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.log.find("--ads"), std::string::npos) << run.log;
}

TEST_F(ProgramTest, AHeadlessRunEndsWellAndLogsOnStderrWhereItKeepsItsData) {
    const ProgramRun run = RunProgram("--headless --frames 30 --seed 7 " + DataDir());
    EXPECT_EQ(run.exitCode, 0) << run.log;
    EXPECT_EQ(run.output, "");  // stdout is left to what a script pipes on
    EXPECT_NE(run.log.find("seed 7"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("data folder " + (folder / "data").string() + " (given with --data-dir)"),
              std::string::npos)
        << run.log;
    EXPECT_NE(run.log.find("30 frames"), std::string::npos) << run.log;
}

TEST_F(ProgramTest, TheFlowFromLaunchReachesTheLoadingScreenAndKeepsSettings) {
    const ProgramRun run = RunProgram("--headless --frames 300 " + DataDir());
    EXPECT_EQ(run.exitCode, 0) << run.log;
    EXPECT_NE(run.log.find("scene 'Main' loaded"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("scene 'Loading' loaded"), std::string::npos) << run.log;
    // The records the screens loaded on the way were stored with their first-run texts.
    auto store = platform::OpenSqliteSettingsStore(folder / "data" / platform::kSettingsFileName);
    EXPECT_EQ(store->GetString(game::save::KeyUtils::SettingData), R"({"0":true,"1":true,"2":true})");
    EXPECT_EQ(store->GetString(game::save::KeyUtils::PlayerData), R"({"0":0})");
}

TEST_F(ProgramTest, TheAutoplayDemoPlaysItsRunsAndEnds) {
    const ProgramRun run = RunProgram("--headless --autoplay --runs 2 --seed 3 " + DataDir());
    EXPECT_EQ(run.exitCode, 0) << run.log;
    EXPECT_NE(run.log.find("autoplay demo finished: 2 run(s)"), std::string::npos) << run.log;
    // Headless, the house ads reward at once, on the run's own clock however fast the frames go.
    EXPECT_NE(run.log.find("mode instant"), std::string::npos) << run.log;
    // Each run ends on the result popup, which pays the run's coins into the saved balance.
    std::smatch saved;
    ASSERT_TRUE(std::regex_search(run.log, saved, std::regex(R"((\d+) coins saved)"))) << run.log;
    EXPECT_GT(std::stoi(saved[1]), 0) << run.log;
    std::ifstream analytics(folder / "data" / "analytics.jsonl");
    const std::string events((std::istreambuf_iterator<char>(analytics)), std::istreambuf_iterator<char>());
    EXPECT_NE(events.find("\"Ads_reward\""), std::string::npos) << events;
}

// The summary says what the settings file holds: nothing, where the data folder is a file.
TEST_F(ProgramTest, TheDemoSaysItsCoinsWereNotSavedWhenTheyWereNot) {
    std::ofstream(folder / "data") << "a file\n";
    const ProgramRun run = RunProgram("--headless --autoplay --runs 1 --seed 3 " + DataDir());
    EXPECT_EQ(run.exitCode, 0) << run.log;
    EXPECT_NE(run.log.find(" coins not saved (the settings file could not be written)"), std::string::npos)
        << run.log;
    EXPECT_EQ(run.log.find("coins saved"), std::string::npos) << run.log;
}

// Two plays of the same seed, each on a fresh data folder, write the same report: every figure but
// the longest frames, which the wall clock measures.
TEST_F(ProgramTest, TheSameSeedWritesTheSameRunReport) {
    std::vector<nlohmann::json> reports;
    std::vector<std::string> logs;
    for (const char* name : {"first", "second"}) {
        const fs::path report = folder / (std::string(name) + ".jsonl");
        const ProgramRun run = RunProgram("--headless --autoplay --runs 1 --seed 3 --report '" + report.string() +
                                          "' --data-dir '" + (folder / name).string() + "'");
        ASSERT_EQ(run.exitCode, 0) << run.log;
        std::ifstream in(report);
        std::string line, extra;
        ASSERT_TRUE(std::getline(in, line)) << run.log;
        EXPECT_FALSE(std::getline(in, extra)) << "one line per run";
        reports.push_back(nlohmann::json::parse(line));
        logs.push_back(run.log);
    }
    for (auto& report : reports) {
        ASSERT_TRUE(report.contains("longestFrameMs")) << report;
        EXPECT_LT(report["longestFrameMs"].get<double>(), 1000) << report;
        EXPECT_LE(report["longestFrameCpuMs"].get<double>(), report["longestFrameMs"].get<double>() + 1) << report;
        report.erase("longestFrameMs");
        report.erase("longestFrameCpuMs");
        report.erase("longestCaptureFrameMs");
    }
    EXPECT_EQ(reports[0].dump(), reports[1].dump());

    const nlohmann::json& r = reports[0];
    EXPECT_EQ(r["seed"], 3);
    EXPECT_EQ(r["run"], 1);
    for (const char* key : {"highestLevel", "kills", "seconds", "hitsTaken", "waves", "bossesMet", "bossesBeaten",
                            "boostersClaimed", "coinsEarned", "causeOfDeath"})
        EXPECT_TRUE(r.contains(key)) << key << " missing from " << r;
    EXPECT_GE(r["highestLevel"].get<int>(), 1) << r;
    EXPECT_GT(r["kills"].get<int>(), 0) << r;
    // The creature has three lives: losing them all is three hits at least.
    const std::string cause = r["causeOfDeath"];
    EXPECT_TRUE(cause == "hearts" || cause == "boss" || cause == "boss attack") << r;
    if (cause == "hearts") {
        EXPECT_GE(r["hitsTaken"].get<int>(), 3) << r;
    }
    // The summary line gives the same figures.
    const std::string summary = "1 run(s): median level " + std::to_string(r["highestLevel"].get<int>());
    EXPECT_NE(logs[0].find(summary), std::string::npos) << logs[0];
}

// Every address the program's sockets reach, from strace's record of its network calls.
TEST_F(ProgramTest, AHeadlessDemoSendsNothingBeyondLoopback) {
    fs::create_directories(folder);
    const fs::path trace = folder / "network.trace";
    const ProgramRun run =
        RunProgram("--headless --autoplay --runs 1 --seed 5 " + DataDir(),
                   // The leak checker cannot run under a tracer.
                   "ASAN_OPTIONS=detect_leaks=0 strace -f -qq -e trace=connect,sendto,sendmsg -o '" +
                       trace.string() + "'");
    if (run.exitCode != 0 && !fs::exists(trace)) GTEST_SKIP() << "strace cannot trace here: " << run.log;
    ASSERT_EQ(run.exitCode, 0) << run.log;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        if (line.find("AF_INET") == std::string::npos) continue;  // local sockets and the like
        const bool loopback = line.find("inet_addr(\"127.") != std::string::npos ||
                              line.find("inet_pton(AF_INET6, \"::1\"") != std::string::npos;
        EXPECT_TRUE(loopback) << line;
    }
}

TEST_F(ProgramTest, WithoutADisplayItRunsHeadlessAndSaysSo) {
    const ProgramRun run =
        RunProgram("--frames 10 " + DataDir(), "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_EQ(run.exitCode, 0) << run.log;
    EXPECT_NE(run.log.find("running headless"), std::string::npos) << run.log;
}

// Only a window run a player plays may touch the player's saved game; the others get a folder of
// their own, gone when they end.
TEST_F(ProgramTest, UnattendedRunsKeepTheirDataInATemporaryFolderThatGoesAtExit) {
    const struct {
        const char* arguments;
        const char* environment;
        bool playersOwn;
    } cases[] = {
        {"--headless --frames 30", "", false},
        {"--headless --autoplay --runs 1", "", false},
        {"--autoplay --frames 30", "SDL_VIDEODRIVER=dummy", false},  // the bot in a window
        {"--frames 30", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", false},  // no display
        {"--frames 30", "SDL_VIDEODRIVER=dummy", true},                                  // a player's window
    };
    const fs::path home = folder / "home", temporary = folder / "tmp";
    const fs::path playersFolder = home / "data" / "level-eater";
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.arguments) + " " + c.environment);
        fs::remove_all(home);
        fs::create_directories(temporary);
        const ProgramRun run = RunProgram(
            c.arguments, std::string(c.environment) + " HOME='" + home.string() + "' XDG_DATA_HOME='" +
                             (home / "data").string() + "' XDG_CACHE_HOME='" + (home / "cache").string() +
                             "' TMPDIR='" + temporary.string() + "' SDL_AUDIODRIVER=dummy");
        ASSERT_EQ(run.exitCode, 0) << run.log;
        if (c.playersOwn) {
            EXPECT_NE(run.log.find("data folder " + playersFolder.string() + " (the player's own)"),
                      std::string::npos)
                << run.log;
            EXPECT_TRUE(fs::exists(playersFolder / platform::kSettingsFileName));
        } else {
            EXPECT_TRUE(std::regex_search(
                run.log, std::regex("data folder " + temporary.string() + "/level-eater-\\w+: a fresh one")))
                << run.log;
            EXPECT_FALSE(fs::exists(playersFolder));
            EXPECT_TRUE(fs::is_empty(temporary)) << "the temporary folder stayed";
        }
    }
}

// What a window manager's kill does to the window, under a virtual X server: the run ends as a
// close request ends it, with the quit notice's reminders saved, and the program exits well.
TEST_F(ProgramTest, AWindowDestroyedFromOutsideEndsTheRunAndSavesIt) {
    if (!Installed("Xvfb xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool";
    // windowclose destroys the window (XDestroyWindow); windowkill closes the program's connection
    // to the server (XKillClient).
    for (const char* how : {"windowclose", "windowkill"}) {
        SCOPED_TRACE(how);
        const fs::path data = folder / how;
        const int exitCode = RunScript(
            "rm -f display log\n"
            "Xvfb -displayfd 3 -nolisten tcp -screen 0 600x1000x24 3>display 2>/dev/null & server=$!\n"
            "trap 'kill $server' EXIT\n"
            "for i in $(seq 300); do [ -s display ] && break; sleep 0.1; done\n"
            "export DISPLAY=:$(cat display)\n"
            // The system's D-Bus library, which SDL uses on X11, leaves memory behind at exit.
            "env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 \"$PROGRAM\" "
            "--data-dir '" +
            data.string() + "' 2>log & game=$!\n" + kWaitForTheHomeScreen +
            "xdotool search --name '^Level Eater$' " + how +
            "\n"
            "wait $game\n");
        const std::string log = ReadFile(folder / "log");
        EXPECT_EQ(exitCode, 0) << log;
        EXPECT_NE(log.find("the window was"), std::string::npos) << log;
        const auto notifications =
            nlohmann::json::parse(ReadFile(data / "notifications.json"), nullptr, false);
        EXPECT_FALSE(notifications.value("scheduled", nlohmann::json::array()).empty()) << notifications;
    }
}

// On a laptop's 1366 x 768 screen under a window manager: the window opens whole, title bar and
// all; closed by the window manager it exits 0 and opens again as it was left, fullscreen, and
// comes back from fullscreen whole.
TEST_F(ProgramTest, TheWindowFitsALaptopScreenAndOpensAsTheWindowManagerClosedIt) {
    if (!Installed("Xvfb xdotool xwininfo openbox")) GTEST_SKIP() << "needs Xvfb, xdotool, xwininfo and openbox";
    const fs::path data = folder / "data";
    const int exitCode = RunScript(
        "rm -f display log geometry exits\n"
        "wm=\n"
        "Xvfb -displayfd 3 -nolisten tcp -screen 0 1366x768x24 3>display 2>/dev/null & server=$!\n"
        "trap 'kill $server ${wm:-}' EXIT\n"
        "for i in $(seq 300); do [ -s display ] && break; sleep 0.1; done\n"
        "export DISPLAY=:$(cat display)\n"
        "openbox >/dev/null 2>&1 & wm=$!\n"
        "for i in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; "
        "sleep 0.1; done\n"
        "launch() {\n"
        "  rm -f log\n"
        "  env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 \"$PROGRAM\" --data-dir '" +
            data.string() +
            "' 2>log & game=$!\n"
            "  " +
            kWaitForTheHomeScreen +
            "  sleep 1\n"
            "}\n"
            // The window's own area: left, top, width, height on the screen.
            "geometry() {\n"
            "  xwininfo -id $(xdotool search --name '^Level Eater$' | head -1) | awk '/Absolute upper-left X/{x=$4} "
            "/Absolute upper-left Y/{y=$4} /Width/{w=$2} /Height/{h=$2} END{print x, y, w, h}' >>geometry\n"
            "}\n"
            "close() { xdotool key alt+F4; wait $game; echo $? >>exits; }\n"
            "launch; geometry; xdotool key F11; sleep 1; close\n"
            "launch; geometry; xdotool key F11; sleep 1; geometry; close\n");
    ASSERT_EQ(exitCode, 0) << ReadFile(folder / "log");
    EXPECT_EQ(ReadFile(folder / "exits"), "0\n0\n") << ReadFile(folder / "log");
    std::ifstream geometry(folder / "geometry");
    struct Area {
        int x = 0, y = 0, width = 0, height = 0;
    };
    std::vector<Area> areas;
    for (Area a; geometry >> a.x >> a.y >> a.width >> a.height;) areas.push_back(a);
    ASSERT_EQ(areas.size(), 3u) << ReadFile(folder / "geometry");
    const Area& first = areas[0];
    EXPECT_GE(first.y, 15) << "room for the title bar above the window";
    EXPECT_LE(first.y + first.height, 768);
    EXPECT_GE(first.x, 0);
    EXPECT_LE(first.x + first.width, 1366);
    EXPECT_NEAR(static_cast<double>(first.width) / first.height, 540.0 / 960.0, 0.01);
    EXPECT_EQ(areas[1].width, 1366) << "opened fullscreen, as it was closed";
    EXPECT_EQ(areas[1].height, 768);
    EXPECT_EQ(areas[2].y, first.y) << "back from fullscreen, whole";
    EXPECT_EQ(areas[2].height, first.height);
}

// Ctrl-C or a SIGTERM ends a headless run after its frame, as the end of the demo does.
TEST_F(ProgramTest, AStopSignalEndsAHeadlessRunWellAndRemovesItsTemporaryFolder) {
    fs::create_directories(folder / "tmp");
    const int exitCode =
        RunScript("TMPDIR=\"$PWD/tmp\" \"$PROGRAM\" --headless --frames 2000000000 2>log & game=$!\n" +
                  std::string(kWaitForTheHomeScreen) +
                  "kill -TERM $game\n"
                  "wait $game\n");
    const std::string log = ReadFile(folder / "log");
    EXPECT_EQ(exitCode, 0) << log;
    EXPECT_TRUE(std::regex_search(log, std::regex(R"(\d+ frames in)"))) << log;
    EXPECT_TRUE(fs::is_empty(folder / "tmp"));
}

TEST_F(ProgramTest, HeadlessScreenshotsAreWholeFrames) {
    const fs::path shots = folder / "shots";
    const ProgramRun run = RunProgram("--headless --frames 60 --screenshot-every 30 --screenshot-dir '" +
                                      shots.string() + "' " + DataDir());
    ASSERT_EQ(run.exitCode, 0) << run.log;
    for (const char* name : {"frame_000030.png", "frame_000060.png"}) {
        const auto image = platform::PngLoader::LoadImage(shots / name);
        ASSERT_NE(image, nullptr) << name;
        EXPECT_EQ(image->width(), 1080);
        EXPECT_EQ(image->height(), 1920);
    }
}

// The window backend on SDL's display-less video driver (a screen of 1024 x 768): a wide window
// letterboxes the canvas.
TEST_F(ProgramTest, AWindowScreenshotIsTheLetterboxedCanvas) {
    const fs::path shots = folder / "shots";
    const ProgramRun run =
        RunProgram("--window 800x720 --frames 10 --screenshot-every 10 --screenshot-dir '" + shots.string() +
                       "' " + DataDir(),
                   "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_EQ(run.log.find("running headless"), std::string::npos) << run.log;
    const auto image = platform::PngLoader::LoadImage(shots / "frame_000010.png");
    ASSERT_NE(image, nullptr) << run.log;
    EXPECT_EQ(image->width(), 405);
    EXPECT_EQ(image->height(), 720);
}

TEST_F(ProgramTest, ASecondCopyOnTheSameDataFolderSaysSoAndTouchesNothing) {
    const fs::path data = folder / "data";
    auto firstCopy = platform::DataFolderLock::Acquire(data);
    ASSERT_TRUE(firstCopy && firstCopy->held());
    const ProgramRun second = RunProgram("--headless --frames 30 " + DataDir());
    EXPECT_NE(second.exitCode, 0) << second.log;
    EXPECT_NE(second.log.find("another Level Eater is using " + data.string()), std::string::npos) << second.log;
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(data)) files.push_back(entry.path().filename().string());
    EXPECT_EQ(files, std::vector<std::string>{platform::DataFolderLock::kFileName});

    firstCopy.reset();
    EXPECT_EQ(RunProgram("--headless --frames 30 " + DataDir()).exitCode, 0);
}

// --record and --replay. The stored settings of a data folder, each key with its typed value.
platform::StoredSettings StoredIn(const fs::path& dataFolder) {
    const auto store = platform::OpenSqliteSettingsStore(dataFolder / platform::kSettingsFileName);
    platform::StoredSettings settings;
    for (const std::string& key : store->Keys()) settings.emplace(key, *store->GetValue(key));
    return settings;
}

// The report's lines without the longest frames, which the wall clock measures.
std::vector<std::string> ReportLines(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        nlohmann::ordered_json report = nlohmann::ordered_json::parse(line);
        EXPECT_LE(report["longestFrameCpuMs"].get<double>(), report["longestFrameMs"].get<double>() + 1) << report;
        report.erase("longestFrameMs");
        report.erase("longestFrameCpuMs");
        report.erase("longestCaptureFrameMs");
        lines.push_back(report.dump());
    }
    return lines;
}

TEST_F(ProgramTest, ARecordedBotRunReplaysToTheSameReportAndTheSameSavedRecords) {
    const fs::path recording = folder / "bot.replay";
    const ProgramRun recorded = RunProgram(
        "--headless --autoplay --runs 2 --seed 3 --report '" + (folder / "recorded.jsonl").string() +
        "' --record '" + recording.string() + "' --data-dir '" + (folder / "recorded").string() + "'");
    ASSERT_EQ(recorded.exitCode, 0) << recorded.log;
    const ProgramRun replayed =
        RunProgram("--replay '" + recording.string() + "' --report '" + (folder / "replayed.jsonl").string() +
                   "' --data-dir '" + (folder / "replayed").string() + "'");
    ASSERT_EQ(replayed.exitCode, 0) << replayed.log;
    EXPECT_NE(replayed.log.find("replay done"), std::string::npos) << replayed.log;

    const std::vector<std::string> report = ReportLines(folder / "recorded.jsonl");
    ASSERT_EQ(report.size(), 2u);
    EXPECT_EQ(ReportLines(folder / "replayed.jsonl"), report);
    const platform::StoredSettings records = StoredIn(folder / "recorded");
    EXPECT_TRUE(records.contains(game::save::KeyUtils::PlayerData));
    EXPECT_EQ(StoredIn(folder / "replayed"), records);
}

// A window's frames come as the machine gives them; played back headless, they lead to the same
// records, from the player's own saved game the window started on.
TEST_F(ProgramTest, ARecordedWindowSessionReplaysHeadlessFromTheSavedGameItStartedOn) {
    {
        auto store = platform::OpenSqliteSettingsStore(folder / "window" / platform::kSettingsFileName);
        store->SetString(game::save::KeyUtils::PlayerData, R"({"0":4321})");
    }
    const fs::path recording = folder / "window.replay";
    const ProgramRun recorded = RunProgram("--frames 200 --record '" + recording.string() + "' --data-dir '" +
                                               (folder / "window").string() + "'",
                                           "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy");
    ASSERT_EQ(recorded.exitCode, 0) << recorded.log;
    ASSERT_EQ(recorded.log.find("running headless"), std::string::npos) << recorded.log;
    std::ifstream in(recording);
    std::string header, frame;
    ASSERT_TRUE(std::getline(in, header) && std::getline(in, frame));
    EXPECT_EQ(nlohmann::json::parse(header)["headless"], false);
    EXPECT_TRUE(nlohmann::json::parse(frame).contains("seconds"))
        << "a window's frame of its own length: " << frame;

    const ProgramRun replayed = RunProgram("--replay '" + recording.string() + "' --data-dir '" +
                                           (folder / "replayed").string() + "'");
    ASSERT_EQ(replayed.exitCode, 0) << replayed.log;
    platform::StoredSettings records = StoredIn(folder / "window");
    EXPECT_EQ(std::get<std::string>(records.at(game::save::KeyUtils::PlayerData)), R"({"0":4321})");
    // The window's placement is saved once the run is over, by the window alone.
    for (std::string_view key : {app::WindowSettings::kWidthKey, app::WindowSettings::kHeightKey,
                                 app::WindowSettings::kFullscreenKey})
        EXPECT_EQ(records.erase(std::string(key)), 1u) << key;
    EXPECT_EQ(StoredIn(folder / "replayed"), records);
}

// A file refused is refused before anything plays: no report line, no saved setting.
TEST_F(ProgramTest, AReplayThatCannotBePlayedAsRecordedIsRefusedBeforeAnythingPlays) {
    const fs::path recording = folder / "short.replay";
    ASSERT_EQ(
        RunProgram("--headless --frames 120 --seed 9 --record '" + recording.string() + "' " + DataDir())
            .exitCode,
        0);
    const std::string text = ReadFile(recording);
    const fs::path damaged = folder / "damaged.replay";
    std::ofstream(damaged) << text.substr(0, text.size() / 2);
    const fs::path foreign = folder / "foreign.replay";
    std::ofstream(foreign) << std::regex_replace(text, std::regex("\"ads\":\"instant\""),
                                                 "\"ads\":\"sometimes\"");
    const fs::path used = folder / "used";
    platform::OpenSqliteSettingsStore(used / platform::kSettingsFileName)->SetInt("TutorialEnable", 1);
    const struct {
        fs::path file;
        fs::path dataFolder;
        const char* message;
    } cases[] = {
        {damaged, folder / "fresh", "the file was truncated; nothing was played"},
        {foreign, folder / "fresh", "the ads mode \"sometimes\" is none this program knows"},
        {recording, used, "it holds saved settings already"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.filename().string() + " into " + c.dataFolder.filename().string());
        const fs::path report = folder / "report.jsonl";
        const ProgramRun run = RunProgram("--replay '" + c.file.string() + "' --report '" + report.string() +
                                          "' --data-dir '" + c.dataFolder.string() + "'");
        EXPECT_EQ(run.exitCode, 2) << run.log;
        EXPECT_NE(run.log.find(c.message), std::string::npos) << run.log;
        EXPECT_EQ(run.log.find("frames in"), std::string::npos) << "no frame ran: " << run.log;
        EXPECT_FALSE(fs::exists(report));
        EXPECT_FALSE(fs::exists(folder / "fresh" / platform::kSettingsFileName));
    }
    EXPECT_EQ(StoredIn(used).size(), 1u);
}

TEST_F(ProgramTest, AReplayThatEndsOtherwiseThanItsRecordingSaysHow) {
    const fs::path recording = folder / "run.replay";
    ASSERT_EQ(
        RunProgram("--headless --frames 300 --seed 9 --record '" + recording.string() + "' " + DataDir())
            .exitCode,
        0);
    const std::string text = ReadFile(recording);
    const std::string recordedCoins = R"({"key":"KeyUtils.PlayerData","text":"{\"0\":0}"})";
    ASSERT_NE(text.rfind(recordedCoins), std::string::npos) << text.substr(text.rfind('\n', text.size() - 2));
    std::string tampered = text;
    tampered.replace(text.rfind(recordedCoins), recordedCoins.size(),
                     R"({"key":"KeyUtils.PlayerData","text":"{\"0\":999}"})");
    std::ofstream(recording) << tampered;
    const ProgramRun run =
        RunProgram("--replay '" + recording.string() + "' --data-dir '" + (folder / "again").string() + "'");
    EXPECT_EQ(run.exitCode, 1) << run.log;
    EXPECT_NE(
        run.log.find(
            R"(the replay ended otherwise than the recording: KeyUtils.PlayerData is "{"0":0}" (recorded "{"0":999}"))"),
        std::string::npos)
        << run.log;
}

}  // namespace
