// Widget tweens: anchored position on scaled or real time, killed with their transform's tweens,
// opacity of graphics and groups, fill amounts, and counters and typing in labels.
#include "platform/ui/ui_tweens.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_text.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

using WidgetTweenTest = UiFixture;

TEST_F(WidgetTweenTest, AnchoredPositionMovesOnScaledOrRealTime) {
    RectTransform* arrow = Rect("Arrow", nullptr, Centered({-385, 40}, {20, 20}));
    RectTransform* other = Rect("Other", nullptr, Centered({0, 0}, {20, 20}));
    Time::SetTimeScale(0);
    ui::Tweens::AnchorPosX(*arrow, 385, 1).SetEase(Ease::Linear).SetUpdate(true);
    ui::Tweens::AnchorPos(*other, {100, 100}, 1);
    StepSeconds(0.5f);
    EXPECT_NEAR(arrow->anchoredPosition().x, 0, 385 / 30.0f);
    EXPECT_EQ(arrow->anchoredPosition().y, 40);
    EXPECT_EQ(other->anchoredPosition(), (Vector2{0, 0}));  // scaled time stands still
    StepSeconds(0.6f);
    EXPECT_EQ(arrow->anchoredPosition().x, 385);
}

TEST_F(WidgetTweenTest, KillingTheTransformsTweensStopsIt) {
    RectTransform* row = Rect("Row", nullptr, Centered({0, 0}, {20, 20}));
    ui::Tweens::AnchorPosY(*row, 500, 1);
    StepSeconds(0.25f);
    const float stopped = row->anchoredPosition().y;
    EXPECT_EQ(TweenManager::Kill(row->transform()), 1);
    StepSeconds(1);
    EXPECT_EQ(row->anchoredPosition().y, stopped);
}

TEST_F(WidgetTweenTest, FadesAndFillsReachTheirEnds) {
    UIImage* bar = Image("Bar", nullptr);
    bar->type = UIImage::Type::Filled;
    auto* label = Rect("Label", nullptr)->gameObject().AddComponent<UIText>();
    auto* group = Rect("Group", nullptr)->gameObject().AddComponent<CanvasGroup>();
    ui::Tweens::FillAmount(*bar, 0, 10).SetEase(Ease::Linear);
    ui::Tweens::Fade(*label, 0, 1);
    ui::Tweens::Fade(*group, 0.25f, 1);
    ui::Tweens::Fade(*bar, 0.5f, 1);
    StepSeconds(1);
    EXPECT_NEAR(bar->fillAmount(), 0.9f, 0.01f);
    EXPECT_EQ(label->color.a, 0);
    EXPECT_EQ(group->alpha, 0.25f);
    EXPECT_EQ(bar->color.a, 0.5f);
    EXPECT_EQ(bar->color.r, 1);  // only the opacity moves
}

TEST_F(WidgetTweenTest, AWidgetDestroyedMidwayEndsItsTweenSilently) {
    UIImage* gauge = Image("Gauge", nullptr);
    bool completed = false;
    ui::Tweens::FillAmount(*gauge, 0, 1).OnComplete([&] { completed = true; });
    StepSeconds(0.25f);
    GameObject::Destroy(&gauge->gameObject());
    StepSeconds(1);
    EXPECT_FALSE(completed);
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(WidgetTweenTest, CountersAndTypingWriteTheLabel) {
    auto* coins = Rect("Coins", nullptr)->gameObject().AddComponent<UIText>();
    auto* loading = Rect("Loading", nullptr)->gameObject().AddComponent<UIText>();
    ui::Tweens::Counter(*coins, 0, 12345, 0.5f);
    ui::Tweens::Typing(*loading, "Loading...", 1).SetEase(Ease::Linear);
    StepSeconds(0.5f);
    EXPECT_EQ(loading->text(), "Loadi");
    StepSeconds(0.6f);
    EXPECT_EQ(coins->text(), "12,345");
    EXPECT_EQ(loading->text(), "Loading...");
}

}  // namespace
}  // namespace ui_test
