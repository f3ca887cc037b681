#pragma once
// An HTTP or HTTPS GET running on a thread of its own. The caller polls it from the main thread
// (isDone, downloadedBytes) frame by frame, as the game's routines do. Only the http and https
// schemes are followed (a URL from a settings file cannot read local files), redirects included.
// Destroying the request cancels it and returns at once: nothing waits for the request's thread,
// which ends by itself.
#include <cstddef>
#include <memory>
#include <string>

namespace platform::services {

namespace curl_detail {
class CurlTransfer;
}

class WebRequest {
public:
    static constexpr long kConnectTimeoutSeconds = 10;
    static constexpr long kTotalTimeoutSeconds = 30;

    // Starts at once. An empty URL gives a request that is done with an error.
    static std::unique_ptr<WebRequest> Get(std::string url);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& url() const { return url_; }
    // Any thread.
    bool isDone() const;
    std::size_t downloadedBytes() const;
    // 0..1 when the answer's length is known, else 0 until done.
    float downloadProgress() const;
    // After isDone: the HTTP status (0 when none arrived), the error text (empty on success) and
    // the body.
    long responseCode() const;
    std::string error() const;
    std::string text() const;
    // Stops the transfer; it ends as done with an error.
    void Abort();

private:
    struct Exchange;

    explicit WebRequest(std::string url);

    std::string url_;
    std::shared_ptr<Exchange> exchange_;  // shared with the request's thread, which may outlive it
    std::shared_ptr<curl_detail::CurlTransfer> transfer_;
};

}  // namespace platform::services
