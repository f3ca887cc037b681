#include "services/game_review_controller.h"

#include "platform/log.h"
#include "platform/object.h"
#include "platform/services/services.h"
#include "save/key_utils.h"
#include "save/stored_flag.h"

namespace game {

void GameReviewController::OnStart() {
    if (instance_ && instance_.Get() != this) {
        platform::GameObject::Destroy(&gameObject());
        return;
    }
    instance_ = RefAs<GameReviewController>();
    reviewManager = &platform::Services::Review();
}

platform::ReviewClient& GameReviewController::client() {
    // Asked before its first frame, the controller takes the client then.
    if (!reviewManager) reviewManager = &platform::Services::Review();
    return *reviewManager;
}

void GameReviewController::ShowReview() {
    if (StoredFlag::IsSet(KeyUtils::Rate)) return;
    StopRoutine(review_);
    review_ = StartRoutine(ReviewIE());
}

platform::Routine GameReviewController::ReviewIE() {
    isShowRate = true;
    const auto request = client().RequestReviewFlow();
    // Plain pointers in the waits (the locals keep the operations alive): g++ 12 can destroy the
    // captures of a co_await temporary twice.
    co_await platform::WaitUntil{[op = request.get()] { return op->isDone(); }};
    if (request->error() != platform::ReviewErrorCode::NoError) {
        platform::LogError("review flow request failed: {}", platform::ReviewErrorName(request->error()));
        co_return;
    }
    playReviewInfo = request->result();
    const auto launch = client().LaunchReviewFlow(playReviewInfo.value_or(platform::ReviewInfo{}));
    co_await platform::WaitUntil{[op = launch.get()] { return op->isDone(); }};
    playReviewInfo.reset();
    if (launch->error() != platform::ReviewErrorCode::NoError) {
        platform::LogError("review flow launch failed: {}", platform::ReviewErrorName(launch->error()));
        co_return;
    }
    co_await platform::NextFrame{};
    StoredFlag::Set(KeyUtils::Rate);
}

}  // namespace game
