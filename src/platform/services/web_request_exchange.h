#pragma once
// What a web request's transfer writes and its owner reads, shared with the transfer (which may
// outlive the request): the transfer runs on a thread of its own on the desktop (libcurl) and in
// the browser's event loop on the page (its fetch). Inside platform only.
#include <atomic>
#include <cstddef>
#include <mutex>
#include <string>

#include "platform/services/web_request.h"

namespace platform::services {

struct WebRequest::Exchange {
    std::atomic<bool> done{false};
    std::atomic<std::size_t> downloaded{0};
    std::atomic<long long> expected{0};
    std::atomic<long> responseCode{0};
    mutable std::mutex mutex;
    std::string body;
    std::string error;

    void Append(const char* data, std::size_t bytes) {
        {
            std::lock_guard lock(mutex);
            body.append(data, bytes);
        }
        downloaded += bytes;
    }
    void Finish(const std::string& failure) {
        {
            std::lock_guard lock(mutex);
            error = failure;
        }
        done = true;
    }
};

}  // namespace platform::services
