#include "platform/services/web_request.h"

#include <curl/curl.h>

#include "platform/services/curl_global.h"

namespace platform::services {
namespace {
constexpr const char* kAllowedSchemes = "http,https";
}

std::unique_ptr<WebRequest> WebRequest::Get(std::string url) {
    std::unique_ptr<WebRequest> request(new WebRequest(std::move(url)));
    if (request->url_.empty()) {
        request->error_ = "no URL";
        request->done_ = true;
        return request;
    }
    request->thread_ = std::thread([raw = request.get()] { raw->Perform(); });
    return request;
}

WebRequest::WebRequest(std::string url) : url_(std::move(url)) {}

WebRequest::~WebRequest() {
    Abort();
    if (thread_.joinable()) thread_.join();
}

float WebRequest::downloadProgress() const {
    if (done_) return 1.0f;
    const long long expected = expected_;
    return expected > 0 ? static_cast<float>(downloaded_) / static_cast<float>(expected) : 0.0f;
}

std::string WebRequest::error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

std::string WebRequest::text() const {
    std::lock_guard lock(mutex_);
    return body_;
}

std::size_t WebRequest::OnData(char* data, std::size_t size, std::size_t count, void* self) {
    auto* request = static_cast<WebRequest*>(self);
    const std::size_t bytes = size * count;
    {
        std::lock_guard lock(request->mutex_);
        request->body_.append(data, bytes);
    }
    request->downloaded_ += bytes;
    return bytes;
}

int WebRequest::OnProgress(void* self, long long total, long long /*now*/, long long, long long) {
    auto* request = static_cast<WebRequest*>(self);
    if (total > 0) request->expected_ = total;
    return request->aborted_ ? 1 : 0;  // non-zero aborts the transfer
}

void WebRequest::Perform() {
    curl_detail::EnsureGlobalInit();
    CURL* curl = curl_easy_init();
    std::string failure;
    if (curl == nullptr) {
        failure = "could not start a transfer";
    } else {
        char errorText[CURL_ERROR_SIZE] = {};
        curl_easy_setopt(curl, CURLOPT_URL, url_.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kAllowedSchemes);
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedSchemes);
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTotalTimeoutSeconds);
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WebRequest::OnData);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &WebRequest::OnProgress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        const CURLcode result = curl_easy_perform(curl);
        long code = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
        responseCode_ = code;
        if (result != CURLE_OK) failure = errorText[0] != '\0' ? errorText : curl_easy_strerror(result);
        curl_easy_cleanup(curl);
    }
    {
        std::lock_guard lock(mutex_);
        error_ = std::move(failure);
    }
    done_ = true;
}

}  // namespace platform::services
