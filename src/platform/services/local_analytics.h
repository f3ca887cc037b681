#pragma once
// The analytics service stood in locally. Events are appended as JSON lines to kFileName in the
// given folder, flushed per event: {"time":…,"event":name,"params":{name:value,…}} with the
// parameters in the order given. Events arrive only while collection is enabled (it starts
// disabled, as the game turns it on after the dependency check); others are dropped, as are
// events without a name. The check
// runs on the service's worker thread and reports whether the folder can be written.
#include <atomic>
#include <filesystem>

#include "platform/services/analytics_service.h"
#include "platform/services/json_lines.h"
#include "platform/services/service_worker.h"

namespace platform::services {

class LocalAnalytics : public AnalyticsService {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    explicit LocalAnalytics(std::filesystem::path folder);

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override { collecting_ = enabled; }
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {}) override;

    bool collecting() const { return collecting_; }
    const std::filesystem::path& path() const { return file_.path(); }
    void WaitForCheck() { worker_.WaitIdle(); }

private:
    std::filesystem::path folder_;
    JsonLinesFile file_;
    std::atomic<bool> collecting_{false};
    ServiceWorker worker_;  // last: joined before the rest goes
};

}  // namespace platform::services
