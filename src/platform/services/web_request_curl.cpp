// The desktop's transfer of a web request: libcurl on a thread of its own (curl_transfer.h).
#include <array>

#include "platform/services/curl_transfer.h"
#include "platform/services/web_request.h"
#include "platform/services/web_request_exchange.h"

namespace platform::services {
namespace {
constexpr const char* kAllowedSchemes = "http,https";
}  // namespace

std::unique_ptr<WebRequest> WebRequest::Get(std::string url) {
    using OnData = std::size_t (*)(char*, std::size_t, std::size_t, void*);
    using OnProgress = int (*)(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t);
    static const OnData onData = [](char* data, std::size_t size, std::size_t count, void* exchange) {
        const std::size_t bytes = size * count;
        static_cast<Exchange*>(exchange)->Append(data, bytes);
        return bytes;
    };
    static const OnProgress onProgress = [](void* exchange, curl_off_t total, curl_off_t, curl_off_t,
                                            curl_off_t) {
        if (total > 0) static_cast<Exchange*>(exchange)->expected = total;
        return 0;
    };
    std::unique_ptr<WebRequest> request(new WebRequest(std::move(url)));
    if (request->url_.empty()) {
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
            curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
            curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTotalTimeoutSeconds);
            curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText->data());
            curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onData);
            curl_easy_setopt(curl, CURLOPT_WRITEDATA, exchange);
            curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
            curl_easy_setopt(curl, CURLOPT_XFERINFODATA, exchange);
            curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        },
        [exchange = request->exchange_, errorText](CURL* curl, CURLcode result) {
            long code = 0;
            if (curl) curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
            exchange->responseCode = code;
            if (result == CURLE_OK)
                exchange->Finish({});
            else
                exchange->Finish((*errorText)[0] != '\0' ? errorText->data() : curl_easy_strerror(result));
        });
    return request;
}

WebRequest::~WebRequest() {
    Abort();
}

void WebRequest::Abort() {
    if (transfer_) transfer_->Cancel();
}

}  // namespace platform::services
