#pragma once
// libcurl's process-wide set-up, done once before the first transfer. Inside platform only.
namespace platform::services::curl_detail {
void EnsureGlobalInit();
}  // namespace platform::services::curl_detail
