#pragma once
// One libcurl transfer on a thread of its own, which its owner can give up from the main thread
// without waiting for it: Cancel wakes the transfer's thread at once, the transfer ends there and
// the thread exits by itself. The owner may be gone before that, so whatever the transfer's
// callbacks touch must live in state the callbacks share (hold it by shared pointer), not in the
// owner. A thread is joined only once it has ended (when a later transfer starts), and when the
// engine resets and at exit, where every transfer still running is cancelled and waited for, so that
// none outlives the libraries it uses. Inside platform only.
#include <curl/curl.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

namespace platform::services::curl_detail {

class CurlTransfer {
public:
    // Sets the transfer's options; runs on the transfer's thread before it starts.
    using Setup = std::function<void(CURL*)>;
    // Runs on the transfer's thread once it has ended, with its handle (for its information; null when
    // none could be made) and its result: CURLE_ABORTED_BY_CALLBACK when it was cancelled.
    using Finish = std::function<void(CURL*, CURLcode)>;

    static std::shared_ptr<CurlTransfer> Start(Setup setup, Finish finish);
    // Any thread; returns at once. Cancelling an ended transfer does nothing.
    void Cancel();
    // Any thread: the transfer's thread has done all its work.
    bool ended() const { return ended_; }

private:
    friend class TransferThreads;
    CurlTransfer() = default;
    void Run(const Setup& setup, const Finish& finish);

    std::atomic<bool> cancelled_{false};
    std::atomic<bool> ended_{false};
    std::mutex mutex_;
    CURLM* running_ = nullptr;  // the transfer's multi handle while it runs, so that Cancel can wake it
};

}  // namespace platform::services::curl_detail
