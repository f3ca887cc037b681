#pragma once
// An analytics service that hands every event on to the real one and shows it to a watcher first:
// the run report reads the game's own analytics calls (a booster claimed, the cause of a loss)
// instead of reaching into the play field. Main thread, as every LogEvent is.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/services/analytics_service.h"

namespace content::autoplay {

class AnalyticsTap : public platform::services::AnalyticsService {
public:
    using Watcher =
        std::function<void(std::string_view name, const std::vector<platform::services::AnalyticsParameter>&)>;

    AnalyticsTap(std::unique_ptr<platform::services::AnalyticsService> inner, Watcher watcher)
        : inner_(std::move(inner)), watcher_(std::move(watcher)) {}

    void CheckAndFixDependenciesAsync(std::function<void(platform::services::DependencyStatus)> done) override {
        inner_->CheckAndFixDependenciesAsync(std::move(done));
    }
    void SetAnalyticsCollectionEnabled(bool enabled) override { inner_->SetAnalyticsCollectionEnabled(enabled); }
    void LogEvent(std::string_view name,
                  const std::vector<platform::services::AnalyticsParameter>& parameters = {}) override {
        if (watcher_) watcher_(name, parameters);
        inner_->LogEvent(name, parameters);
    }

private:
    std::unique_ptr<platform::services::AnalyticsService> inner_;
    Watcher watcher_;
};

}  // namespace content::autoplay
