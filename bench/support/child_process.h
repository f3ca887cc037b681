#pragma once
// Child programs for the benchmarks that launch programs: starting one with its output captured,
// and a private X server for window runs where there is no display.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace bench_support {

// Starts `argv` with its stdout and stderr into a pipe whose reading end it returns in `output`,
// or (when `output` is none) discarded.
inline pid_t Spawn(const std::vector<std::string>& argv, int* output) {
    int pipeEnds[2] = {-1, -1};
    if (output && pipe2(pipeEnds, O_CLOEXEC) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (int stream : {STDOUT_FILENO, STDERR_FILENO}) {
        if (output)
            posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], stream);
        else
            posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", O_WRONLY, 0);
    }
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    if (output) {
        close(pipeEnds[1]);
        *output = pipeEnds[0];
    }
    return pid;
}

// A private X server when there is no display; gone with the object.
class PrivateDisplay {
public:
    PrivateDisplay() {
        if (const char* display = std::getenv("DISPLAY"); display && *display) return;
        const int number = 60 + static_cast<int>(getpid() % 200);
        const std::string name = ":" + std::to_string(number);
        pid_ = Spawn({"/usr/bin/Xvfb", name, "-nolisten", "tcp", "-screen", "0", "1280x1024x24"}, nullptr);
        const std::filesystem::path socket = "/tmp/.X11-unix/X" + std::to_string(number);
        const auto started = std::chrono::steady_clock::now();
        while (pid_ > 0 && !std::filesystem::exists(socket) &&
               std::chrono::steady_clock::now() - started < std::chrono::seconds(10))
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (std::filesystem::exists(socket)) setenv("DISPLAY", name.c_str(), 1);
    }
    ~PrivateDisplay() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        unsetenv("DISPLAY");
    }
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;
    bool ok() const {
        const char* display = std::getenv("DISPLAY");
        return display && *display;
    }

private:
    pid_t pid_ = -1;
};

}  // namespace bench_support
