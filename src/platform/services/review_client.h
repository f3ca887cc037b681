#pragma once
// The store's in-app review client: first request a review flow (yields a token), then launch
// the flow with it (shows the rating dialog). Each step is an operation that completes later and
// is polled from the main thread; it ends with an error code and, for the request, the token.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>

namespace platform::services {

enum class ReviewErrorCode { NoError = 0, PlayStoreNotFound, InvalidRequest, ErrorRequestingFlow, ErrorLaunchingFlow };
std::string_view ReviewErrorName(ReviewErrorCode code);

struct ReviewInfo {
    std::uint64_t token = 0;
};

// One asynchronous step. Complete() may be called from any thread, once.
template <class Result>
class ReviewOperation {
public:
    bool isDone() const { return done_; }
    ReviewErrorCode error() const {
        std::lock_guard lock(mutex_);
        return error_;
    }
    std::optional<Result> result() const {
        std::lock_guard lock(mutex_);
        return result_;
    }
    void Complete(ReviewErrorCode error, std::optional<Result> result = std::nullopt) {
        {
            std::lock_guard lock(mutex_);
            error_ = error;
            result_ = std::move(result);
        }
        done_ = true;
    }

private:
    mutable std::mutex mutex_;
    std::atomic<bool> done_{false};
    ReviewErrorCode error_ = ReviewErrorCode::NoError;
    std::optional<Result> result_;
};

struct ReviewLaunched {};

class ReviewClient {
public:
    virtual ~ReviewClient() = default;
    virtual std::shared_ptr<ReviewOperation<ReviewInfo>> RequestReviewFlow() = 0;
    virtual std::shared_ptr<ReviewOperation<ReviewLaunched>> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

}  // namespace platform::services
