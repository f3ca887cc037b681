// The coin fly: its pool of icons, a new effect cancelling a running one, and the whole flight on
// real time while the game is paused.
#include "ui/coin_fly/reward_effect.h"

#include <cmath>
#include <memory>

#include "platform/render/sprite.h"
#include "platform/time/time.h"
#include "ui/screen_fixture.h"

namespace ui_screens_test {
namespace {

using game::ui::RewardEffect;
using platform::GameObject;
using platform::Time;
using platform::Vector3;

float Distance(Vector3 a, Vector3 b) {
    const Vector3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

class RewardEffectTest : public ScreenFixture {
protected:
    static constexpr int kPlacedIcons = 3;
    // Long enough for any effect of ten icons to finish.
    static constexpr float kWholeEffectSeconds = 1.5f;

    RewardEffectTest() {
        platform::BuildScope build;
        GameObject& holder = Rect("Coins", nullptr)->gameObject();
        for (int i = 0; i < kPlacedIcons; ++i) MakeIcon(&holder);
        target = &Rect("CoinCounter", nullptr, {.anchoredPosition = {300, 800}})->gameObject();
        source = GameObject::Create("Chest");
        source->transform().SetPosition({-1, -2, 0});

        effect = Rect("RewardEffect", nullptr)->gameObject().AddComponent<RewardEffect>();
        effect->holderCoin = holder.ref();
        effect->coinTemplate = std::make_shared<platform::ObjectTemplate>(
            "Coin", [this](GameObject* parent) { return &MakeIcon(parent); });
        effect->targets = {target->ref()};
        for (int i = 0; i < 2; ++i)
            effect->sprites.push_back(
                std::make_shared<platform::Sprite>(std::make_shared<platform::Image>(4, 4)));
    }

    GameObject& MakeIcon(GameObject* holder) {
        GameObject& icon = Rect("Coin", holder, {.sizeDelta = {60, 60}})->gameObject();
        Rect("Picture", &icon)->gameObject().AddComponent<platform::ui::UIImage>();
        icon.SetActive(false);
        return icon;
    }
    int ActiveIcons() const {
        int active = 0;
        for (const auto& icon : effect->listCoinTransform) active += icon->activeSelf() ? 1 : 0;
        return active;
    }

    RewardEffect* effect = nullptr;
    GameObject* target = nullptr;
    GameObject* source = nullptr;
};

TEST_F(RewardEffectTest, ThePoolStartsWithThePlacedIconsGrowsToTheLargestAmountAndIsReused) {
    ASSERT_EQ(RewardEffect::Instance, effect);
    ASSERT_EQ(effect->listCoinTransform.size(), 3u);
    const GameObject* firstPlaced = effect->listCoinTransform[0].Get();
    ASSERT_TRUE(effect->listImg[0]) << "the image below the icon";

    effect->SetUp(10, *source);
    StepSeconds(0.3f);
    EXPECT_EQ(effect->holderCoin->childCount(), 10u);
    EXPECT_EQ(ActiveIcons(), 10);
    StepSeconds(kWholeEffectSeconds);
    EXPECT_EQ(ActiveIcons(), 0);
    EXPECT_FALSE(effect->isActive);

    effect->SetUp(5, *source);
    StepSeconds(0.2f);
    EXPECT_EQ(effect->listCoinTransform.size(), 10u);
    EXPECT_EQ(effect->listCoinTransform[0].Get(), firstPlaced);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(effect->listCoinTransform[i]->activeSelf(), i < 5) << i;
}

TEST_F(RewardEffectTest, ASecondSetUpWhilePausedHidesTheFirstsIconsAtOnceAndStartsAfresh) {
    Time::SetTimeScale(0);
    effect->SetUp(10, *source);
    StepSeconds(0.1f);
    ASSERT_GT(ActiveIcons(), 0);

    GameObject* booster = GameObject::Create("ExpBooster");
    booster->transform().SetPosition({2, 3, 0});
    effect->SetUp(2, *booster, true, 0, 0, 1);
    EXPECT_EQ(ActiveIcons(), 0) << "mid-flight icons vanish with the effect they belonged to";
    EXPECT_TRUE(effect->isActive);

    StepSeconds(RewardEffect::kPopOutSeconds + 0.1f);
    EXPECT_EQ(ActiveIcons(), 2);
    for (int i = 0; i < 2; ++i) {
        const GameObject& icon = *effect->listCoinTransform[i];
        // Popped out around the new start point, in the new effect's picture.
        EXPECT_LE(Distance(icon.transform().position(), {2, 3, 0}), RewardEffect::kPopOutRadius + 1e-3f) << i;
        EXPECT_FLOAT_EQ(icon.transform().localScale().x, 1) << i;
        EXPECT_EQ(effect->listImg[i]->sprite, effect->sprites[1]) << i;
    }
}

TEST_F(RewardEffectTest, WhilePausedAnIconPopsOutWaitsThenFliesToItsMovingTargetAndVanishes) {
    Time::SetTimeScale(0);
    effect->SetUp(1, *source);
    StepSeconds(RewardEffect::kPopOutSeconds + 0.02f);
    const GameObject& icon = *effect->listCoinTransform[0];
    ASSERT_TRUE(icon.activeSelf());
    const Vector3 poppedTo = icon.transform().position();
    EXPECT_LE(Distance(poppedTo, {-1, -2, 0}), RewardEffect::kPopOutRadius + 1e-3f);
    EXPECT_FLOAT_EQ(icon.transform().localScale().x, 1);
    EXPECT_EQ(effect->listImg[0]->sprite, effect->sprites[0]);

    // Launched 0.4 s (plus at most 0.02) after the pop-out began.
    StepSeconds(0.05f);
    EXPECT_EQ(icon.transform().position(), poppedTo) << "still waiting";
    EXPECT_TRUE(effect->isActive);
    StepSeconds(0.1f);
    EXPECT_FALSE(effect->isActive) << "its only icon is launched";
    EXPECT_NE(icon.transform().position(), poppedTo);

    target->transform().SetPosition(target->transform().position() + Vector3{-1, 0.5f, 0});
    Vector3 lastSeen = icon.transform().position();
    float flying = 0;
    while (icon.activeSelf() && flying < 1) {
        lastSeen = icon.transform().position();
        Step();
        flying += Time::unscaledDeltaTime();
    }
    EXPECT_FALSE(icon.activeSelf());
    EXPECT_LT(flying, 0.4f) << "a flight accelerates and lasts about a quarter of a second";
    EXPECT_LT(Distance(lastSeen, target->transform().position()), 1e-3f) << "it ends on the moved target";
    EXPECT_EQ(icon.transform().localScale(), Vector3::One()) << "ready for the next effect";
}

TEST(RewardEffectCurve, RunsFromTheStartThroughTheControlsPullToTheEnd) {
    const Vector3 a{0, 0, 0}, b{4, 8, 0}, o{8, 0, 0};
    struct Case {
        float t;
        Vector3 expected;
    };
    for (const Case& c : {Case{0, a}, Case{1, o}, Case{0.5f, {4, 4, 0}}, Case{0.25f, {2, 3, 0}}}) {
        const Vector3 p = RewardEffect::CalculatePoint(c.t, a, b, o);
        EXPECT_NEAR(p.x, c.expected.x, 1e-5) << c.t;
        EXPECT_NEAR(p.y, c.expected.y, 1e-5) << c.t;
    }
}

}  // namespace
}  // namespace ui_screens_test
