// The leaderboard's confetti falls once per enabling, on real time.
#include "ui/leaderboard/confetti_shower.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/object.h"
#include "platform/time/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "support/engine_fixture.h"

namespace ui_test {
namespace {
using platform::GameObject;
using platform::ui::RectTransform;

class ConfettiShowerTest : public testing_support::EngineFixture {
protected:
    ConfettiShowerTest() {
        platform::BuildScope build;
        auto* canvas = GameObject::Create("Canvas")->AddComponent<platform::ui::Canvas>();
        area = &RectTransform::Create("Confetti", &canvas->gameObject(), {.sizeDelta = {1080, 1920}})
                    ->gameObject();
        for (int i = 0; i < 6; ++i)
            pieces.push_back(RectTransform::Create("Piece", area, {.sizeDelta = {36, 36}}));
        area->AddComponent<game::ui::ConfettiShower>();
        area->SetActive(false);
    }
    std::vector<float> Heights() const {
        std::vector<float> heights;
        for (const RectTransform* piece : pieces) heights.push_back(piece->anchoredPosition().y);
        return heights;
    }
    int Shown() const {
        int shown = 0;
        for (const RectTransform* piece : pieces) shown += piece->gameObject().activeSelf() ? 1 : 0;
        return shown;
    }

    GameObject* area = nullptr;
    std::vector<RectTransform*> pieces;
};

TEST_F(ConfettiShowerTest, FallsOnceOnRealTimeAndStartsAgainWhenEnabledAgain) {
    platform::Time::SetTimeScale(0);
    area->SetActive(true);
    Step();
    const std::vector<float> start = Heights();
    for (float y : start) EXPECT_GT(y, 1920 / 2.0f) << "pieces start above the top";
    StepSeconds(0.5f);
    for (std::size_t i = 0; i < pieces.size(); ++i) EXPECT_LT(Heights()[i], start[i]) << "falls while paused";
    StepSeconds(8);
    EXPECT_EQ(Shown(), 0) << "every piece has fallen out of sight and stays out";

    area->SetActive(false);
    area->SetActive(true);
    Step();
    EXPECT_EQ(Shown(), static_cast<int>(pieces.size()));
    for (float y : Heights()) EXPECT_GT(y, 1920 / 2.0f);
}

}  // namespace
}  // namespace ui_test
