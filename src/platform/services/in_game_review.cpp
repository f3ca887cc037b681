#include "platform/services/in_game_review.h"

#include <array>

#include "platform/core/log.h"
#include "platform/core/main_thread.h"
#include "platform/core/object.h"
#include "platform/services/rating_dialog.h"

namespace platform::services {
namespace {
// Indexed by the numeric value of ReviewErrorCode, so the order must follow that enumeration; the
// lookup throws for a value past the last name.
constexpr std::array<std::string_view, 5> kErrorNames{"NoError", "PlayStoreNotFound", "InvalidRequest",
                                                      "ErrorRequestingFlow", "ErrorLaunchingFlow"};
}  // namespace

std::string_view ReviewErrorName(ReviewErrorCode code) { return kErrorNames.at(static_cast<std::size_t>(code)); }

InGameReview::~InGameReview() {
    if (RatingDialog* dialog = dialog_.Get()) {
        dialog->onClosed = nullptr;
        GameObject::Destroy(&dialog->gameObject());
    }
}

std::shared_ptr<ReviewOperation<ReviewInfo>> InGameReview::RequestReviewFlow() {
    auto operation = std::make_shared<ReviewOperation<ReviewInfo>>();
    const std::uint64_t token = nextToken_++;
    openTokens_.insert(token);
    MainThread::Post([operation, token] { operation->Complete(ReviewErrorCode::NoError, ReviewInfo{token}); });
    return operation;
}

std::shared_ptr<ReviewOperation<ReviewLaunched>> InGameReview::LaunchReviewFlow(const ReviewInfo& info) {
    auto operation = std::make_shared<ReviewOperation<ReviewLaunched>>();
    // The erase runs first, so a launch spends its token even when an open dialog makes it fail.
    // With token 1 launched twice, the first erase returns 1, the second returns 0 and ends in
    // InvalidRequest.
    if (openTokens_.erase(info.token) == 0 || dialog_) {
        MainThread::Post([operation] { operation->Complete(ReviewErrorCode::InvalidRequest); });
        return operation;
    }
    if (!showDialog_) {
        LogInfo("review: rating dialog switched off, flow ends unseen");
        MainThread::Post([operation] { operation->Complete(ReviewErrorCode::NoError, ReviewLaunched{}); });
        return operation;
    }
    GameObject* object = GameObject::Create("RatingDialog");
    GameObject::DontDestroyOnLoad(object);
    auto* dialog = object->AddComponent<RatingDialog>();
    dialog->onClosed = [operation](int stars) {
        LogInfo("review: rating dialog closed with {} star(s)", stars);
        operation->Complete(ReviewErrorCode::NoError, ReviewLaunched{});
    };
    dialog_ = dialog->RefAs<RatingDialog>();
    return operation;
}

}  // namespace platform::services
