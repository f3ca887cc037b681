#pragma once
// The attribution service stood in locally: every revenue record becomes a line of kFileName in
// the data folder, written at once.
#include <filesystem>

#include "platform/services/attribution_client.h"
#include "platform/services/json_lines.h"

namespace platform::services {

class LocalAttributionClient : public AttributionClient {
public:
    static constexpr const char* kFileName = "ad_revenue.jsonl";

    explicit LocalAttributionClient(const std::filesystem::path& folder) : file_(folder / kFileName) {}
    void TrackAdRevenue(const AdRevenueRecord& record) override;
    const std::filesystem::path& path() const { return file_.path(); }

private:
    JsonLinesFile file_;
};

}  // namespace platform::services
