/*
 * Runs a GET through a curl transfer and lets the owner poll its state. Curl's callbacks fill an
 * Exchange held by shared pointer, and the owner's getters read from it. Counters and flags are
 * atomics, while the body and error text share a mutex. Finish comes last and sets done, so an
 * owner that sees isDone finds the status, error and body in their final form.
 */
#include "platform/services/web_request.h"

#include <array>
#include <atomic>
#include <mutex>

#include "platform/services/curl_transfer.h"

namespace platform::services {
namespace {
constexpr const char* kAllowedSchemes = "http,https";
}

// What the transfer's thread writes and the owner reads.
struct WebRequest::Exchange {
    std::atomic<bool> done{false};
    std::atomic<std::size_t> downloaded{0};
    std::atomic<long long> expected{0};
    std::atomic<long> responseCode{0};
    mutable std::mutex mutex;
    std::string body;
    std::string error;

    // Curl may call this many times for one answer, each time with a piece that is not
    // null-terminated, hence the append by length.
    static std::size_t OnData(char* data, std::size_t size, std::size_t count, void* self) {
        auto* exchange = static_cast<Exchange*>(self);
        const std::size_t bytes = size * count;
        {
            std::lock_guard lock(exchange->mutex);
            exchange->body.append(data, bytes);
        }
        exchange->downloaded += bytes;
        // Returning a count other than the one received would make curl end the transfer with a
        // write error.
        return bytes;
    }
    static int OnProgress(void* self, curl_off_t total, curl_off_t, curl_off_t, curl_off_t) {
        // Curl passes 0 while the length is unknown; expected then stays 0 and downloadProgress
        // reports 0.
        if (total > 0) static_cast<Exchange*>(self)->expected = total;
        return 0;
    }
    void Finish(const std::string& failure) {
        {
            std::lock_guard lock(mutex);
            error = failure;
        }
        // Set after the error is stored, since a poller may read the error as soon as it sees
        // done.
        done = true;
    }
};

std::unique_ptr<WebRequest> WebRequest::Get(std::string url) {
    std::unique_ptr<WebRequest> request(new WebRequest(std::move(url)));
    if (request->url_.empty()) {
        // No transfer is started here, so transfer_ stays null and the request is already done
        // when the caller gets it.
        request->exchange_->Finish("no URL");
        return request;
    }
    // The error text buffer lives with the exchange's thread for as long as curl may write to it.
    auto errorText = std::make_shared<std::array<char, CURL_ERROR_SIZE>>();
    request->transfer_ = curl_detail::CurlTransfer::Start(
        [url = request->url_, exchange = request->exchange_.get(), errorText](CURL* curl) {
            curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
            curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kAllowedSchemes);
            curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedSchemes);
            curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
            // Keeps curl from using signals for timeouts, which is not safe with several threads.
            curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
            curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTotalTimeoutSeconds);
            curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText->data());
            curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Exchange::OnData);
            curl_easy_setopt(curl, CURLOPT_WRITEDATA, exchange);
            curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Exchange::OnProgress);
            curl_easy_setopt(curl, CURLOPT_XFERINFODATA, exchange);
            // Curl leaves progress reporting off by default, and OnProgress would not be called
            // without this.
            curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        },
        [exchange = request->exchange_, errorText](CURL* curl, CURLcode result) {
            long code = 0;
            // Without a handle there is nothing to ask, and the code stays 0.
            if (curl) curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
            exchange->responseCode = code;
            // An HTTP error such as 404 also counts as CURLE_OK here, so callers must check
            // responseCode as well as error.
            if (result == CURLE_OK)
                exchange->Finish({});
            else
                exchange->Finish((*errorText)[0] != '\0' ? errorText->data() : curl_easy_strerror(result));
        });
    return request;
}

WebRequest::WebRequest(std::string url) : url_(std::move(url)), exchange_(std::make_shared<Exchange>()) {}

WebRequest::~WebRequest() {
    Abort();
}

void WebRequest::Abort() {
    // Null for a request made with an empty URL, which has nothing to cancel.
    if (transfer_) transfer_->Cancel();
}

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
