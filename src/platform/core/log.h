#pragma once
// Logging of the engine and the game: thin names over spdlog so call sites read the same everywhere.
// Safe from any thread. Messages use fmt's "{}" placeholders.
#include <spdlog/spdlog.h>

#include <string_view>

namespace platform {

// Sends every message to standard error, in colour where that is a terminal: standard output is
// left to what the program prints on purpose (its help, its version). Control characters in a
// message are written escaped ("\n", "\x1b"), so that one message is one line whatever text it
// carries. A write that fails (a closed pipe) is dropped and logging goes on.
void LogToStandardError();

// Sets the threshold by name ("trace", "debug", "info", "warn", "error", "off"); unknown names keep "info".
void SetLogLevel(std::string_view level);

template <class... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
    spdlog::debug(format, std::forward<Args>(args)...);
}
template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    spdlog::info(format, std::forward<Args>(args)...);
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    spdlog::warn(format, std::forward<Args>(args)...);
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    spdlog::error(format, std::forward<Args>(args)...);
}

}  // namespace platform
