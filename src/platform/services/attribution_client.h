#pragma once
// The attribution service: it receives advertising-revenue records for install attribution.
// Main thread.
#include <string>

namespace platform::services {

struct AdRevenueRecord {
    std::string source;  // the mediation service's source identifier
    double revenue = 0;
    std::string currency;
};

class AttributionClient {
public:
    virtual ~AttributionClient() = default;
    virtual void TrackAdRevenue(const AdRevenueRecord& record) = 0;
};

}  // namespace platform::services
