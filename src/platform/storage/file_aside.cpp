#include "platform/storage/file_aside.h"

#include <fmt/chrono.h>
#include <fmt/std.h>

#include <ctime>
#include <string>
#include <system_error>

#include "platform/core/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

fs::path WithSuffix(fs::path path, std::string_view suffix) {
    path += suffix;
    return path;
}

bool AnyExists(const fs::path& path, std::span<const std::string_view> companionSuffixes) {
    std::error_code ignored;
    if (fs::exists(fs::symlink_status(path, ignored))) return true;
    for (const std::string_view suffix : companionSuffixes) {
        if (fs::exists(fs::symlink_status(WithSuffix(path, suffix), ignored))) return true;
    }
    return false;
}

}  // namespace

std::optional<fs::path> MoveFileAside(const fs::path& file,
                                      std::span<const std::string_view> companionSuffixes) {
    const std::string stamp = fmt::format("{:%Y%m%dT%H%M%SZ}", fmt::gmtime(std::time(nullptr)));
    fs::path aside = WithSuffix(file, ".corrupt-" + stamp);
    for (int attempt = 2; AnyExists(aside, companionSuffixes); ++attempt) {
        aside = WithSuffix(file, fmt::format(".corrupt-{}-{}", stamp, attempt));
    }
    std::error_code error;
    fs::rename(file, aside, error);
    if (error) {
        LogError("Cannot move {} aside: {}", file, error.message());
        return std::nullopt;
    }
    for (const std::string_view suffix : companionSuffixes) {
        const fs::path companion = WithSuffix(file, suffix);
        if (!fs::exists(companion, error)) continue;
        fs::rename(companion, WithSuffix(aside, suffix), error);
        if (error) {
            LogError("Cannot move {} aside: {}", companion, error.message());
            return std::nullopt;
        }
    }
    return aside;
}

}  // namespace platform
