#include "services/game_review_controller.h"

#include <gtest/gtest.h>

#include "platform/core/object_finder.h"
#include "platform/storage/player_prefs.h"
#include "save/key_utils.h"
#include "service_scene.h"

namespace services_test {
namespace {

using game::services::GameReviewController;
using platform::services::ReviewErrorCode;

class GameReviewControllerTest : public ServiceScene {
protected:
    GameReviewController* Make() {
        // Stays alive until the function returns, so both the object and its component are created
        // inside it.
        platform::BuildScope build;
        return platform::GameObject::Create("Review")->AddComponent<GameReviewController>();
    }
    static int Rate() { return platform::PlayerPrefs::GetInt(game::save::KeyUtils::Rate, 0); }
};

TEST_F(GameReviewControllerTest, ACompletedFlowSetsRateAFrameLater) {
    // The fake now holds its answers until CompleteAll. The first call answers the request, after
    // which the controller launches; the second answers the launch. This lets the test look at the
    // state between the stages.
    review->hold = true;
    auto* controller = Make();
    Step();
    controller->ShowReview();
    EXPECT_TRUE(GameReviewController::isShowRate) << "set when the flow starts";
    review->CompleteAll();
    Step();
    EXPECT_EQ(review->launches, 1);
    review->CompleteAll();
    Step();
    // The frame that sees the launch finish does not store Rate yet; the one after it does.
    EXPECT_EQ(Rate(), 0);
    Step();
    EXPECT_EQ(Rate(), 1);
}

TEST_F(GameReviewControllerTest, WithRateSetNothingIsAsked) {
    platform::PlayerPrefs::SetInt(game::save::KeyUtils::Rate, 1);
    auto* controller = Make();
    Step();
    controller->ShowReview();
    Step(3);
    EXPECT_EQ(review->requests, 0);
    EXPECT_FALSE(GameReviewController::isShowRate);
}

TEST_F(GameReviewControllerTest, AFailureAtEitherStepLeavesRateUnset) {
    struct Case {
        ReviewErrorCode request, launch;
        int launches;
    };
    // A failed request never gets to the launch, so 0 launches are expected; a failed launch has
    // been tried once. Rate stays 0 in both cases.
    for (const Case& c : {Case{ReviewErrorCode::ErrorRequestingFlow, ReviewErrorCode::NoError, 0},
                          Case{ReviewErrorCode::NoError, ReviewErrorCode::ErrorLaunchingFlow, 1}}) {
        // A new fake for each case, so its launch count starts again from 0.
        review = Install<testing_support::FakeReview>();
        review->requestError = c.request;
        review->launchError = c.launch;
        auto* controller = Make();
        Step();
        controller->ShowReview();
        Step(5);
        EXPECT_EQ(review->launches, c.launches);
        EXPECT_EQ(Rate(), 0);
        // The controller has to be gone before the next round, or the one made there would be the
        // second and would destroy itself. The Step after this lets the destruction take effect.
        platform::GameObject::Destroy(&controller->gameObject());
        Step();
    }
}

TEST_F(GameReviewControllerTest, ASecondControllerDestroysItself) {
    auto* first = Make();
    Make();
    Step(2);
    // The survivor must be the first controller, and the count shows that the second is really
    // gone and not merely passed over by Instance.
    EXPECT_EQ(GameReviewController::Instance(), first);
    EXPECT_EQ(platform::FindObjectsOfType<GameReviewController>().size(), 1u);
}

}  // namespace
}  // namespace services_test
