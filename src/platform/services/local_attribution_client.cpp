/*
 * Writes each ad revenue record, stamped with the UTC time of the call, as one JSON line.
 */
#include "platform/services/local_attribution_client.h"

namespace platform::services {

void LocalAttributionClient::TrackAdRevenue(const AdRevenueRecord& record) {
    file_.Append({{"time", UtcTimestamp()},
                  {"source", record.source},
                  {"revenue", record.revenue},
                  {"currency", record.currency}});
}

}  // namespace platform::services
