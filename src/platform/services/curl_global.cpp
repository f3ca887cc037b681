/*
 * Runs libcurl's global set-up exactly once, even when several threads ask together.
 */
#include "platform/services/curl_global.h"

#include <curl/curl.h>

#include <mutex>

namespace platform::services::curl_detail {

void EnsureGlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace platform::services::curl_detail
