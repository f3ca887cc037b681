#include "platform/services/local_analytics.h"

#include <fstream>

#include "platform/core/enum_names.h"
#include "platform/core/log.h"

namespace platform::services {
namespace {
constexpr EnumNames<DependencyStatus, 7> kStatusNames{{{
    {DependencyStatus::Available, "Available"},
    {DependencyStatus::UnavailableDisabled, "UnavailableDisabled"},
    {DependencyStatus::UnavailableInvalid, "UnavailableInvalid"},
    {DependencyStatus::UnavailableMissing, "UnavailableMissing"},
    {DependencyStatus::UnavailablePermission, "UnavailablePermission"},
    {DependencyStatus::UnavailableUpdating, "UnavailableUpdating"},
    {DependencyStatus::UnavailableOther, "UnavailableOther"},
}}};
}  // namespace

std::string_view DependencyStatusName(DependencyStatus status) {
    return kStatusNames.NameOf(status);
}

LocalAnalytics::LocalAnalytics(std::filesystem::path folder)
    : folder_(std::move(folder)), file_(folder_ / kFileName) {}

void LocalAnalytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    worker_.Post([this, done = std::move(done)] {
        std::error_code error;
        std::filesystem::create_directories(folder_, error);
        // Opening for append creates a missing file and leaves earlier events alone; a folder that
        // could not be made shows up here as a failed open.
        std::ofstream probe(file_.path(), std::ios::app);
        const DependencyStatus status = probe ? DependencyStatus::Available : DependencyStatus::UnavailablePermission;
        if (done) done(status);
    });
}

void LocalAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    if (name.empty()) {
        LogWarning("analytics: an event without a name is refused");
        return;
    }
    if (!collecting_) {
        LogDebug("analytics: collection off, dropped {}", name);
        return;
    }
    // Made an object up front, so an event without parameters gets {} and not null. A repeated
    // name keeps its first place with the last value.
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& parameter : parameters)
        std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
    file_.Append({{"time", UtcTimestamp()}, {"event", name}, {"params", std::move(params)}});
}

}  // namespace platform::services
