#include "platform/services/web_request.h"

#include "platform/services/web_request_exchange.h"

namespace platform::services {

WebRequest::WebRequest(std::string url) : url_(std::move(url)), exchange_(std::make_shared<Exchange>()) {}

bool WebRequest::isDone() const {
    return exchange_->done;
}

std::size_t WebRequest::downloadedBytes() const {
    return exchange_->downloaded;
}

float WebRequest::downloadProgress() const {
    // Done means 1 even after a failure. Before that, 300 bytes of an expected 1200 give 0.25.
    if (exchange_->done) return 1.0f;
    const long long expected = exchange_->expected;
    return expected > 0 ? static_cast<float>(exchange_->downloaded) / static_cast<float>(expected) : 0.0f;
}

long WebRequest::responseCode() const {
    return exchange_->responseCode;
}

std::string WebRequest::error() const {
    std::lock_guard lock(exchange_->mutex);
    return exchange_->error;
}

// Copies under the lock because the transfer's thread may still be appending; before done this is
// the part received so far.
std::string WebRequest::text() const {
    std::lock_guard lock(exchange_->mutex);
    return exchange_->body;
}

}  // namespace platform::services
