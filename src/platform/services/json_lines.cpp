#include "platform/services/json_lines.h"

#include <fmt/chrono.h>

#include <chrono>
#include <fstream>

#include "platform/core/log.h"

namespace platform::services {

bool JsonLinesFile::Append(const nlohmann::ordered_json& record) {
    std::lock_guard lock(mutex_);
    std::ofstream out(path_, std::ios::app);
    out << record.dump() << '\n';
    out.flush();
    if (!out) {
        LogWarning("could not write {}", path_.string());
        return false;
    }
    return true;
}

std::string UtcTimestamp() {
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    return fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", now);
}

}  // namespace platform::services
