#pragma once
// The analytics service: a dependency check that completes asynchronously (its callback may run
// on a worker thread), a collection switch, and named events with integer, floating-point and
// text parameters. The collection switch may be thrown from any thread, since the check's callback
// turns collection on where it runs (an implementation keeps the switch atomic); everything else
// is called from the main thread.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform::services {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableOther
};
std::string_view DependencyStatusName(DependencyStatus status);

struct AnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    // Checks (and where possible repairs) what the service needs; `done` may run on any thread.
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
    // Any thread.
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {}) = 0;
};

}  // namespace platform::services
