// The built program, run as a player or a script would run it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/png_loader.h"
#include "platform/sqlite_settings_store.h"
#include "save/key_utils.h"

namespace {

namespace fs = std::filesystem;

struct ProgramRun {
    int exitCode = -1;
    std::string output;
};

// Runs the program with `arguments` (and `environment` before it, "NAME=value ..."), output and
// errors together.
ProgramRun RunProgram(const std::string& arguments, const std::string& environment = "") {
    const std::string command = environment + " '" + LE_TEST_PROGRAM + "' " + arguments + " 2>&1";
    ProgramRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class ProgramTest : public testing::Test {
protected:
    ProgramTest()
        : folder(fs::temp_directory_path() /
                 ("le_program_" + std::to_string(getpid()) + "_" +
                  testing::UnitTest::GetInstance()->current_test_info()->name())) {
        fs::remove_all(folder);
    }
    ~ProgramTest() override { fs::remove_all(folder); }

    std::string DataDir() const { return "--data-dir '" + (folder / "data").string() + "'"; }

    fs::path folder;
};

TEST_F(ProgramTest, HelpListsTheOptions) {
    const ProgramRun run = RunProgram("--help");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.output.find("--screenshot-every"), std::string::npos) << run.output;
}

TEST_F(ProgramTest, AWrongOptionFails) {
    const ProgramRun run = RunProgram("--ads sometimes");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.output.find("--ads"), std::string::npos) << run.output;
}

TEST_F(ProgramTest, AHeadlessRunEndsWell) {
    const ProgramRun run = RunProgram("--headless --frames 30 --seed 7 " + DataDir());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("seed 7"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("30 frames"), std::string::npos) << run.output;
}

TEST_F(ProgramTest, TheFlowFromLaunchReachesTheLoadingScreenAndKeepsSettings) {
    const ProgramRun run = RunProgram("--headless --frames 300 " + DataDir());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("scene 'Main' loaded"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("scene 'Loading' loaded"), std::string::npos) << run.output;
    // The records the screens loaded on the way were stored with their first-run texts.
    auto store = platform::OpenSqliteSettingsStore(folder / "data" / platform::kSettingsFileName);
    EXPECT_EQ(store->GetString(game::save::KeyUtils::SettingData), R"({"0":true,"1":true,"2":true})");
    EXPECT_EQ(store->GetString(game::save::KeyUtils::PlayerData), R"({"0":0})");
}

TEST_F(ProgramTest, TheAutoplayDemoPlaysItsRunsAndEnds) {
    const ProgramRun run = RunProgram("--headless --autoplay --runs 2 --seed 3 " + DataDir());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("autoplay demo finished: 2 run(s)"), std::string::npos) << run.output;
    // Headless, the house ads reward at once, on the run's own clock however fast the frames go.
    EXPECT_NE(run.output.find("mode instant"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("100 coins"), std::string::npos) << run.output;
    std::ifstream analytics(folder / "data" / "analytics.jsonl");
    const std::string events((std::istreambuf_iterator<char>(analytics)), std::istreambuf_iterator<char>());
    EXPECT_NE(events.find("\"Ads_reward\""), std::string::npos) << events;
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
    if (run.exitCode != 0 && !fs::exists(trace)) GTEST_SKIP() << "strace cannot trace here: " << run.output;
    ASSERT_EQ(run.exitCode, 0) << run.output;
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
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("running headless"), std::string::npos) << run.output;
}

TEST_F(ProgramTest, HeadlessScreenshotsAreWholeFrames) {
    const fs::path shots = folder / "shots";
    const ProgramRun run = RunProgram("--headless --frames 60 --screenshot-every 30 --screenshot-dir '" +
                                      shots.string() + "' " + DataDir());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const char* name : {"frame_000030.png", "frame_000060.png"}) {
        const auto image = platform::PngLoader::LoadImage(shots / name);
        ASSERT_NE(image, nullptr) << name;
        EXPECT_EQ(image->width(), 1080);
        EXPECT_EQ(image->height(), 1920);
    }
}

// The window backend on SDL's display-less video driver: a wide window letterboxes the canvas.
TEST_F(ProgramTest, AWindowScreenshotIsTheLetterboxedCanvas) {
    const fs::path shots = folder / "shots";
    const ProgramRun run =
        RunProgram("--window 800x960 --frames 10 --screenshot-every 10 --screenshot-dir '" + shots.string() +
                       "' " + DataDir(),
                   "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("running headless"), std::string::npos) << run.output;
    const auto image = platform::PngLoader::LoadImage(shots / "frame_000010.png");
    ASSERT_NE(image, nullptr) << run.output;
    EXPECT_EQ(image->width(), 540);
    EXPECT_EQ(image->height(), 960);
}

}  // namespace
