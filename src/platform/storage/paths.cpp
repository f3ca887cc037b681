#include "platform/storage/paths.h"

#include <cstdlib>

#include "platform/core/engine_reset.h"

namespace platform {
namespace {
constexpr const char* kAppFolder = "level-eater";

std::filesystem::path& Override() {
    static std::filesystem::path dir;
    return dir;
}

std::filesystem::path FromXdg(const char* variable, const char* homeFallback) {
    if (const char* value = std::getenv(variable); value && *value) return std::filesystem::path(value) / kAppFolder;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / homeFallback / kAppFolder;
}

std::filesystem::path Ensure(std::filesystem::path dir) {
    std::error_code ignored;
    std::filesystem::create_directories(dir, ignored);
    return dir;
}
}  // namespace

void Paths::SetDataDirOverride(std::filesystem::path dir) { Override() = std::move(dir); }
void Paths::Reset() { Override().clear(); }

std::filesystem::path Paths::DataFolder() {
    if (!Override().empty()) return Ensure(Override());
    return Ensure(FromXdg("XDG_DATA_HOME", ".local/share"));
}

std::filesystem::path Paths::CacheFolder() {
    if (!Override().empty()) return Ensure(Override() / "cache");
    return Ensure(FromXdg("XDG_CACHE_HOME", ".cache"));
}

const ResetRegistration kReset{ResetStage::ClearState, &Paths::Reset};

}  // namespace platform
