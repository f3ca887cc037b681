#pragma once
// An HTTP or HTTPS GET running on a thread of its own. The caller polls it from the main thread
// (isDone, downloadedBytes) frame by frame, as the game's routines do. Only the http and https
// schemes are followed (a URL from a settings file cannot read local files), redirects included.
// Destroying the request aborts it and waits for its thread.
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace platform::services {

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
    bool isDone() const { return done_; }
    std::size_t downloadedBytes() const { return downloaded_; }
    // 0..1 when the answer's length is known, else 0 until done.
    float downloadProgress() const;
    // After isDone: the HTTP status (0 when none arrived), the error text (empty on success) and
    // the body.
    long responseCode() const { return responseCode_; }
    std::string error() const;
    std::string text() const;
    // Stops the transfer; it ends as done with an error.
    void Abort() { aborted_ = true; }

private:
    explicit WebRequest(std::string url);
    void Perform();
    static std::size_t OnData(char* data, std::size_t size, std::size_t count, void* self);
    static int OnProgress(void* self, long long total, long long now, long long, long long);

    std::string url_;
    std::atomic<bool> done_{false};
    std::atomic<bool> aborted_{false};
    std::atomic<std::size_t> downloaded_{0};
    std::atomic<long long> expected_{0};
    std::atomic<long> responseCode_{0};
    mutable std::mutex mutex_;
    std::string body_;
    std::string error_;
    std::thread thread_;
};

}  // namespace platform::services
