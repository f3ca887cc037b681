#include "platform/services/curl_transfer.h"

#include <thread>
#include <vector>

#include "platform/core/engine_reset.h"
#include "platform/services/curl_global.h"

namespace platform::services::curl_detail {
namespace {
// The longest a transfer's thread sleeps between looks at its sockets when curl has no timer due
// sooner; a cancellation wakes it earlier.
constexpr int kPollMilliseconds = 1000;

CURLcode ResultOf(CURLM* multi) {
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued))
        if (message->msg == CURLMSG_DONE) return message->data.result;
    return CURLE_FAILED_INIT;  // ended without a word: nothing was transferred
}
}  // namespace

// The threads of the transfers, kept until they have ended.
class TransferThreads {
public:
    static TransferThreads& Instance() {
        static TransferThreads threads;
        return threads;
    }
    // The instance if a transfer ever made it, so that a reset does not set up libcurl for nothing.
    static TransferThreads* IfMade() { return made_; }

    void Start(const std::shared_ptr<CurlTransfer>& transfer, CurlTransfer::Setup setup,
               CurlTransfer::Finish finish) {
        std::lock_guard lock(mutex_);
        JoinEnded();
        threads_.push_back(
            {transfer, std::thread([transfer, setup = std::move(setup), finish = std::move(finish)] {
                 transfer->Run(setup, finish);
                 transfer->ended_ = true;
             })});
    }

    // Cancels every transfer and waits for its thread, which a cancellation ends at once.
    void StopAll() {
        std::lock_guard lock(mutex_);
        for (Entry& entry : threads_) entry.transfer->Cancel();
        for (Entry& entry : threads_) entry.thread.join();
        threads_.clear();
    }

    ~TransferThreads() {
        StopAll();
        made_ = nullptr;
    }

private:
    struct Entry {
        std::shared_ptr<CurlTransfer> transfer;
        std::thread thread;
    };

    // libcurl, and the TLS library beneath it, are set up first so that their own clean-up at exit
    // comes after this one's: a thread that ends after it could no longer free its thread-local state.
    TransferThreads() {
        EnsureGlobalInit();
        made_ = this;
    }
    // Joining an ended thread only collects it: it has no work left.
    void JoinEnded() {
        std::erase_if(threads_, [](Entry& entry) {
            if (!entry.transfer->ended()) return false;
            entry.thread.join();
            return true;
        });
    }

    static inline TransferThreads* made_ = nullptr;
    std::mutex mutex_;
    std::vector<Entry> threads_;
};

namespace {
void StopAllTransfers() {
    if (TransferThreads* threads = TransferThreads::IfMade()) threads->StopAll();
}
const ResetRegistration kReset{ResetStage::StopWorkers, &StopAllTransfers};
}  // namespace

std::shared_ptr<CurlTransfer> CurlTransfer::Start(Setup setup, Finish finish) {
    std::shared_ptr<CurlTransfer> transfer(new CurlTransfer());
    TransferThreads::Instance().Start(transfer, std::move(setup), std::move(finish));
    return transfer;
}

void CurlTransfer::Cancel() {
    cancelled_ = true;
    std::lock_guard lock(mutex_);
    if (running_) curl_multi_wakeup(running_);
}

void CurlTransfer::Run(const Setup& setup, const Finish& finish) {
    EnsureGlobalInit();
    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    CURLcode result = CURLE_FAILED_INIT;
    if (easy && multi) {
        setup(easy);
        curl_multi_add_handle(multi, easy);
        {
            std::lock_guard lock(mutex_);
            running_ = multi;
        }
        int active = 1;
        while (!cancelled_ && curl_multi_perform(multi, &active) == CURLM_OK && active > 0)
            curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
        result = cancelled_ ? CURLE_ABORTED_BY_CALLBACK : ResultOf(multi);
        {
            std::lock_guard lock(mutex_);
            running_ = nullptr;
        }
        curl_multi_remove_handle(multi, easy);
    }
    finish(easy, result);
    if (multi) curl_multi_cleanup(multi);
    if (easy) curl_easy_cleanup(easy);
}

}  // namespace platform::services::curl_detail
