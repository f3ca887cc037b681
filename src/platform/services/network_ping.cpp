#include "platform/services/network_ping.h"

#include <curl/curl.h>

#include <fmt/format.h>

#include "platform/services/curl_global.h"

namespace platform::services {
namespace {
constexpr long kMicrosecondsPerMillisecond = 1000;

std::string ConnectUrl(const std::string& host) {
    const bool hasPort = host.find(':') != std::string::npos;
    return hasPort ? fmt::format("http://{}/", host) : fmt::format("http://{}:{}/", host, NetworkPing::kDefaultPort);
}
}  // namespace

NetworkPing::NetworkPing(std::string host) : host_(std::move(host)) {
    if (host_.empty()) {
        done_ = true;
        return;
    }
    thread_ = std::thread([this] { Perform(); });
}

NetworkPing::~NetworkPing() {
    if (thread_.joinable()) thread_.join();
}

void NetworkPing::Perform() {
    curl_detail::EnsureGlobalInit();
    if (CURL* curl = curl_easy_init()) {
        const std::string url = ConnectUrl(host_);
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_CONNECT_ONLY, 1L);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kTimeoutSeconds);
        if (curl_easy_perform(curl) == CURLE_OK) {
            curl_off_t connectMicroseconds = 0;
            curl_easy_getinfo(curl, CURLINFO_CONNECT_TIME_T, &connectMicroseconds);
            time_ = static_cast<int>(connectMicroseconds / kMicrosecondsPerMillisecond);
        }
        curl_easy_cleanup(curl);
    }
    done_ = true;
}

}  // namespace platform::services
