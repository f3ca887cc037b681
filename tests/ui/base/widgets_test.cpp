// The screens' widgets: press feedback and the click sound of buttons, and the idle pulse, all on
// real time so that they play on popups open while the game is paused.
#include <gtest/gtest.h>

#include "audio/audio_test_clips.h"
#include "audio/sound_manager.h"
#include "platform/time/time.h"
#include "ui/base/animation_ui.h"
#include "ui/base/button_sound.h"
#include "ui/base/ui_animation_button_click.h"
#include "ui/base/ui_base.h"
#include "ui/screen_fixture.h"

namespace ui_screens_test {
namespace {

using game::ui::AnimationUI;
using game::ui::UIAnimationButtonClick;
using platform::GameObject;
using platform::Time;

using WidgetsTest = ScreenFixture;

TEST_F(WidgetsTest, AScreenDrawsItsCanvasWithThePlayFieldsCamera) {
    platform::ui::Canvas* screenCanvas = nullptr;
    {
        platform::BuildScope build;
        GameObject* screen = GameObject::Create("HUD");
        screenCanvas = screen->AddComponent<platform::ui::Canvas>();
        screen->AddComponent<game::ui::UIBase>()->SetCanvas(*screenCanvas);
    }
    EXPECT_EQ(screenCanvas->worldCamera(), camera);
}

TEST_F(WidgetsTest, APressedButtonShrinksAndComesBackOnReleaseWhilePaused) {
    platform::ui::Button* button = MakeButton("Play", nullptr);
    GameObject& object = button->gameObject();
    object.transform().SetLocalScale({2, 2, 1});
    auto* press = object.AddComponent<UIAnimationButtonClick>();
    EXPECT_FLOAT_EQ(press->scaleXInit, 2);
    Time::SetTimeScale(0);

    const platform::Vector2 centre = testing_support::ScreenCentre(platform::ui::RectTransform::Of(object));
    testing_support::QueuePress(backend(), centre);
    Step();
    EXPECT_TRUE(press->isDown);
    StepSeconds(UIAnimationButtonClick::kTweenSeconds + 0.05f);
    EXPECT_NEAR(object.transform().localScale().x, 2 / 1.1f, 1e-4);
    EXPECT_NEAR(object.transform().localScale().y, 2 / 1.1f, 1e-4);

    testing_support::QueueRelease(backend(), centre);
    Step();
    StepSeconds(UIAnimationButtonClick::kTweenSeconds + 0.05f);
    EXPECT_NEAR(object.transform().localScale().x, 2, 1e-4);
}

TEST_F(WidgetsTest, APointerLeavingRestoresTheScaleOnlyAfterAPress) {
    GameObject& object = MakeButton("Play", nullptr)->gameObject();
    auto* press = object.AddComponent<UIAnimationButtonClick>();
    const platform::ui::PointerEventData data;

    press->OnPointerExit(data);
    Step(3);
    EXPECT_EQ(platform::TweenManager::ActiveCount(), 0) << "leaving without a press does nothing";

    press->OnPointerDown(data);
    Step(5);
    press->OnPointerExit(data);
    EXPECT_FALSE(press->isDown);
    StepSeconds(UIAnimationButtonClick::kTweenSeconds + 0.05f);
    EXPECT_NEAR(object.transform().localScale().x, 1, 1e-4) << "the later tween replaced the press";
}

TEST_F(WidgetsTest, AClickPlaysTheButtonSoundAtHalfVolumeBeforeItsAction) {
    audio_test::RegisterTestClips();
    GameObject::Create("SoundManager")->AddComponent<game::audio::SoundManager>();
    platform::ui::Button* button = MakeButton("Setting", nullptr);
    float heardAtAction = -1;
    game::ui::OnClickWithSound(*button, [&] { heardAtAction = audio_test::PullLeft(1)[0]; });
    Step();

    testing_support::QueueClick(backend(), platform::ui::RectTransform::Of(button->gameObject()));
    Step(2);
    EXPECT_NEAR(heardAtAction,
                game::ui::kButtonSoundVolume * audio_test::LevelOf(game::audio::SoundUI::SFX_UI_BUTTON),
                audio_test::kHeardWithin);
}

TEST_F(WidgetsTest, ThePulseRunsWhilePausedAndStartsAfreshAtEachEnabling) {
    GameObject& object = Rect("Logo", nullptr)->gameObject();
    object.SetActive(false);
    auto* pulse = object.AddComponent<AnimationUI>();
    pulse->defaultScale = {2, 2, 1};
    Time::SetTimeScale(0);

    for (int enabling = 0; enabling < 2; ++enabling) {
        SCOPED_TRACE(enabling);
        object.SetActive(true);
        EXPECT_EQ(object.transform().localScale(), pulse->defaultScale);
        StepSeconds(AnimationUI::kMinPauseSeconds - 0.05f);
        EXPECT_FLOAT_EQ(object.transform().localScale().x, 2) << "still in the pause";
        float smallest = 2;
        while (Time::unscaledTime() < 60 && smallest > 1.8f + 1e-3f) {
            Step();
            smallest = std::min(smallest, object.transform().localScale().x);
        }
        EXPECT_NEAR(smallest, 1.8f, 1e-3) << "down to 90 % of the resting size";
        object.SetActive(false);
        EXPECT_FALSE(pulse->sequence.IsActive());
    }
}

}  // namespace
}  // namespace ui_screens_test
