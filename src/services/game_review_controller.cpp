#include "services/game_review_controller.h"

#include "platform/core/assert.h"
#include "platform/core/engine_reset.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/services/services.h"
#include "save/key_utils.h"
#include "save/stored_flag.h"

namespace game::services {

void GameReviewController::OnStart() {
    if (!instance_.ClaimOrDestroy(*this)) return;
    reviewManager = &platform::services::Services::Review();
}

platform::services::ReviewClient& GameReviewController::client() {
    // Asked before its first frame, the controller takes the client then.
    if (!reviewManager) reviewManager = &platform::services::Services::Review();
    return *reviewManager;
}

void GameReviewController::ShowReview() {
    LE_ASSERT_MAIN_THREAD();
    if (save::StoredFlag::IsSet(save::KeyUtils::Rate)) return;
    StopRoutine(review_);
    review_ = StartRoutine(ReviewIE());
}

platform::Routine GameReviewController::ReviewIE() {
    isShowRate = true;
    const auto request = client().RequestReviewFlow();
    // Plain pointers in the waits (the locals keep the operations alive): g++ 12 can destroy the
    // captures of a co_await temporary twice.
    co_await platform::WaitUntil{[op = request.get()] { return op->isDone(); }};
    if (request->error() != platform::services::ReviewErrorCode::NoError) {
        platform::LogError("review flow request failed: {}",
                           platform::services::ReviewErrorName(request->error()));
        co_return;
    }
    playReviewInfo = request->result();
    // If the request gave no result, a default ReviewInfo is launched instead of reading an empty
    // optional.
    const auto launch = client().LaunchReviewFlow(playReviewInfo.value_or(platform::services::ReviewInfo{}));
    co_await platform::WaitUntil{[op = launch.get()] { return op->isDone(); }};
    // Dropped whether or not the launch succeeded, so the result does not linger after its flow.
    playReviewInfo.reset();
    if (launch->error() != platform::services::ReviewErrorCode::NoError) {
        platform::LogError("review flow launch failed: {}",
                           platform::services::ReviewErrorName(launch->error()));
        co_return;
    }
    co_await platform::NextFrame{};
    // Reached only when both steps ended without error. That is all it records: nothing here tells
    // whether the player left a rating.
    save::StoredFlag::Set(save::KeyUtils::Rate);
}

const platform::ResetRegistration kReset{platform::ResetStage::ClearState,
                                         [] { GameReviewController::isShowRate = false; }};

}  // namespace game::services
