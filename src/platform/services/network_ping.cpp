/*
 * Times a TCP connect with libcurl on another thread and lets the owner poll the result. The two
 * sides share the Outcome, and the callback holds that and not the NetworkPing, so it can still
 * write its result after the ping is destroyed.
 */
#include "platform/services/network_ping.h"

#include <fmt/format.h>

#include <atomic>

#include "platform/services/curl_transfer.h"

namespace platform::services {
namespace {
constexpr long kMicrosecondsPerMillisecond = 1000;

std::string ConnectUrl(const std::string& host) {
    const bool hasPort = host.find(':') != std::string::npos;
    return hasPort ? fmt::format("http://{}/", host) : fmt::format("http://{}:{}/", host, NetworkPing::kDefaultPort);
}
}  // namespace

struct NetworkPing::Outcome {
    std::atomic<bool> done{false};
    std::atomic<int> time{-1};
};

NetworkPing::NetworkPing(std::string host) : host_(std::move(host)), outcome_(std::make_shared<Outcome>()) {
    if (host_.empty()) {
        outcome_->done = true;
        return;
    }
    transfer_ = curl_detail::CurlTransfer::Start(
        [url = ConnectUrl(host_)](CURL* curl) {
            curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
            curl_easy_setopt(curl, CURLOPT_CONNECT_ONLY, 1L);
            // Keeps libcurl from using signals for its timeouts, which do not suit a program with
            // several threads.
            curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kTimeoutSeconds);
        },
        [outcome = outcome_](CURL* curl, CURLcode result) {
            curl_off_t connectMicroseconds = 0;
            // 23900 microseconds give 23 ms, a connect under one millisecond gives 0, and a
            // failure leaves -1. done is set last, so whoever sees it true reads the final time.
            if (result == CURLE_OK &&
                curl_easy_getinfo(curl, CURLINFO_CONNECT_TIME_T, &connectMicroseconds) == CURLE_OK)
                outcome->time = static_cast<int>(connectMicroseconds / kMicrosecondsPerMillisecond);
            outcome->done = true;
        });
}

NetworkPing::~NetworkPing() {
    if (transfer_) transfer_->Cancel();
}

bool NetworkPing::isDone() const {
    return outcome_->done;
}

int NetworkPing::time() const {
    return outcome_->time;
}

}  // namespace platform::services
