#include "platform/services/in_game_review.h"

#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/services/rating_dialog.h"
#include "platform/core/world.h"
#include "support/engine_fixture.h"

namespace {

using platform::services::ReviewErrorCode;

class InGameReviewTest : public testing_support::EngineFixture {
protected:
    platform::services::ReviewInfo RequestToken(platform::services::InGameReview& review) {
        auto request = review.RequestReviewFlow();
        EXPECT_FALSE(request->isDone()) << "completes asynchronously";
        Step();
        EXPECT_TRUE(request->isDone());
        EXPECT_EQ(request->error(), ReviewErrorCode::NoError);
        return request->result().value_or(platform::services::ReviewInfo{});
    }
};

TEST_F(InGameReviewTest, TheLaunchShowsTheDialogAndCompletesWhenAStarIsTapped) {
    platform::services::InGameReview review(true);
    const auto token = RequestToken(review);
    auto launch = review.LaunchReviewFlow(token);
    Step();
    ASSERT_TRUE(review.isShowingDialog());
    EXPECT_TRUE(platform::Input::pointerCaptured());
    EXPECT_FALSE(launch->isDone());

    backend().QueuePointer({true, true, false, platform::services::RatingDialog::StarRect(4).Center()});
    Step(2);
    EXPECT_TRUE(launch->isDone());
    EXPECT_EQ(launch->error(), ReviewErrorCode::NoError);
    EXPECT_FALSE(review.isShowingDialog());
    EXPECT_FALSE(platform::Input::pointerCaptured());
}

TEST_F(InGameReviewTest, NotNowOrEscapeAlsoCompletesWithoutError) {
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Escape" : "Not now");
        platform::services::InGameReview review(true);
        auto launch = review.LaunchReviewFlow(RequestToken(review));
        if (byKey)
            backend().QueueKeyPress(platform::Key::Escape);
        else
            backend().QueuePointer({true, true, false, platform::services::RatingDialog::NotNowRect().Center()});
        Step(2);
        EXPECT_TRUE(launch->isDone());
        EXPECT_EQ(launch->error(), ReviewErrorCode::NoError);
        EXPECT_FALSE(platform::Input::pointerCaptured());
    }
}

TEST_F(InGameReviewTest, ATokenServesOneLaunchAndAnUnknownOneFails) {
    platform::services::InGameReview review(false);
    const auto token = RequestToken(review);
    auto first = review.LaunchReviewFlow(token);
    auto second = review.LaunchReviewFlow(token);
    auto unknown = review.LaunchReviewFlow(platform::services::ReviewInfo{999});
    Step();
    EXPECT_FALSE(review.isShowingDialog()) << "the dialog is switched off";
    EXPECT_EQ(first->error(), ReviewErrorCode::NoError);
    EXPECT_EQ(second->error(), ReviewErrorCode::InvalidRequest);
    EXPECT_EQ(unknown->error(), ReviewErrorCode::InvalidRequest);
    EXPECT_TRUE(second->isDone() && unknown->isDone());
}

}  // namespace
