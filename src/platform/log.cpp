#include "platform/log.h"

namespace platform {

void SetLogLevel(std::string_view level) {
    auto parsed = spdlog::level::from_str(std::string(level));
    if (parsed == spdlog::level::off && level != "off") parsed = spdlog::level::info;
    spdlog::set_level(parsed);
}

}  // namespace platform
