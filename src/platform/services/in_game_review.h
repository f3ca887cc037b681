#pragma once
// The store's review service stood in by the game itself. Requesting a flow completes in the
// next frame with a fresh token; launching it with that token shows the RatingDialog and
// completes when the player closes it, without telling whether or how the player rated (the
// store does not tell either). A token serves one launch; an unknown or used one fails with
// InvalidRequest. With the dialog switched off (headless runs) the launch completes in the next
// frame without showing anything, as a store that chooses not to show its dialog does.
#include <cstdint>
#include <set>

#include "platform/core/ref.h"
#include "platform/services/review_client.h"

namespace platform::services {

class RatingDialog;

class InGameReview : public ReviewClient {
public:
    explicit InGameReview(bool showDialog) : showDialog_(showDialog) {}
    ~InGameReview() override;

    std::shared_ptr<ReviewOperation<ReviewInfo>> RequestReviewFlow() override;
    std::shared_ptr<ReviewOperation<ReviewLaunched>> LaunchReviewFlow(const ReviewInfo& info) override;

    bool isShowingDialog() const { return static_cast<bool>(dialog_); }

private:
    bool showDialog_;
    std::uint64_t nextToken_ = 1;
    std::set<std::uint64_t> openTokens_;
    Ref<RatingDialog> dialog_;
};

}  // namespace platform::services
