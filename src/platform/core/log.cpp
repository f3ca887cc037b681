#include "platform/core/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>

#include <memory>

namespace platform {

void LogToStandardError() {
    const auto level = spdlog::get_level();
    // Unnamed, as the default logger is, so the lines keep their shape.
    spdlog::set_default_logger(
        std::make_shared<spdlog::logger>("", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()));
    spdlog::set_level(level);
}

void SetLogLevel(std::string_view level) {
    auto parsed = spdlog::level::from_str(std::string(level));
    if (parsed == spdlog::level::off && level != "off") parsed = spdlog::level::info;
    spdlog::set_level(parsed);
}

}  // namespace platform
