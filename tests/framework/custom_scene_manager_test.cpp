#include "framework/custom_scene_manager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "framework/message_key.h"
#include "framework/message_system.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/time/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/button.h"
#include "support/engine_fixture.h"
#include "support/ui_driver.h"

namespace {

using game::framework::CustomSceneManager;
using game::framework::SceneName;
using platform::GameObject;
using platform::SceneManager;

class CustomSceneManagerTest : public testing_support::EngineFixture {
protected:
    static constexpr int kCurtainSortingOrder = 1000;  // above the scenes' canvases
    static constexpr platform::ui::RectLayout kFullScreen{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};

    CustomSceneManagerTest() {
        for (const char* name : {"Loading", "Menu", "Gameplay"})
            SceneManager::Register(name, [name](platform::Scene&) { GameObject::Create(std::string(name) + " root"); });
        SceneManager::Register("First", [this](platform::Scene&) {
            GameObject* root = GameObject::Create("CustomSceneManager");
            manager = root->AddComponent<CustomSceneManager>();
            GameObject* canvas = GameObject::Create("Canvas", root);
            platform::ui::RectTransform::Of(*canvas);
            canvas->AddComponent<platform::ui::Canvas>()->sortingOrder = kCurtainSortingOrder;
            background = GameObject::Create("BackgroundTemp", canvas);
            auto* curtain = platform::ui::RectTransform::Create("Fade", canvas, kFullScreen)
                                ->gameObject()
                                .AddComponent<platform::ui::UIImage>();
            curtain->color = platform::Color::Black().WithAlpha(0);
            curtain->raycastTarget = false;  // as the first scene has it
            fade = curtain;
            manager->backgroundTemp = background->ref();
            manager->fade = curtain->RefAs<platform::ui::UIImage>();
        });
        SceneManager::LoadFirstScene("First");
    }

    static bool IsLoaded(const char* name) { return SceneManager::GetSceneByName(name) != nullptr; }
    void Request(SceneName scene) {
        game::framework::MessageSystem::TriggerEvent(game::framework::MessageKey::SceneManager::ChangeScene,
                                                     scene);
    }
    // Steps until the current request's scene has loaded and both half-second fades are over.
    void Settle() { StepSeconds(1.2f); }

    CustomSceneManager* manager = nullptr;
    GameObject* background = nullptr;
    platform::ui::UIImage* fade = nullptr;
};

// Home's play button and the run's way home sit at the same spot of their screens, as the
// leaderboard's close button and home's play button do.
class SceneChangeButtonTest : public CustomSceneManagerTest {
protected:
    static constexpr platform::Vector2 kButtonSpot{540, 400};

    SceneChangeButtonTest() {
        AddButtonScene("Menu", SceneName::Gameplay);
        AddButtonScene("Gameplay", SceneName::Menu);
        Settle();
        Request(SceneName::Menu);
        Settle();
    }
    void AddButtonScene(const char* name, SceneName goesTo) {
        SceneManager::Register(name, [this, name, goesTo](platform::Scene&) {
            ++loads[name];
            GameObject* canvas = GameObject::Create(std::string(name) + " canvas");
            platform::ui::RectTransform::Of(*canvas);
            canvas->AddComponent<platform::ui::Canvas>();
            GameObject& button =
                platform::ui::RectTransform::Create("Button", canvas, kFullScreen)->gameObject();
            button.AddComponent<platform::ui::UIImage>();
            button.AddComponent<platform::ui::Button>()->onClick.AddListener([this, goesTo] { Request(goesTo); });
        });
    }
    void Click() { testing_support::QueueClick(backend(), kButtonSpot); }

    std::map<std::string, int> loads;
};

TEST_F(CustomSceneManagerTest, TheFirstEnableLoadsTheLoadingScreenWithoutFadingOutAndRetiresTheBackground) {
    EXPECT_EQ(manager->CurrentScene(), SceneName::None);
    Step();  // the manager's first enable starts its own request
    EXPECT_EQ(manager->CurrentScene(), SceneName::Loading);
    EXPECT_TRUE(background->activeSelf());
    float highest = 0;
    for (int i = 0; i < 40; ++i) {
        Step();
        highest = std::max(highest, fade->color.a);
    }
    EXPECT_TRUE(IsLoaded("Loading"));
    EXPECT_FALSE(background->activeSelf());
    EXPECT_EQ(highest, 0);
}

TEST_F(CustomSceneManagerTest, LeavingTheLoadingScreenUnloadsItWithoutACurtain) {
    Settle();
    Request(SceneName::Menu);
    EXPECT_EQ(manager->CurrentScene(), SceneName::Menu);  // before the new scene has loaded
    float highest = 0;
    for (int i = 0; i < 40; ++i) {
        Step();
        highest = std::max(highest, fade->color.a);
    }
    EXPECT_FALSE(IsLoaded("Loading"));
    EXPECT_TRUE(IsLoaded("Menu"));
    EXPECT_EQ(highest, 0);
}

// The curtain's figures are pinned as played: half-second fades with the default out-quad easing, at
// the headless backend's 60 frames per second, on real time while the game is paused.
TEST_F(CustomSceneManagerTest, OtherChangesSwapTheScenesBehindAnOpaqueCurtainOnRealTime) {
    Settle();
    Request(SceneName::Menu);
    Settle();
    platform::Time::SetTimeScale(0);
    Request(SceneName::Gameplay);
    Step(15);  // 0.25 s: half the fade-out's time, three quarters of its way
    EXPECT_NEAR(fade->color.a, 0.75f, 0.01f);
    EXPECT_TRUE(IsLoaded("Menu"));
    EXPECT_FALSE(IsLoaded("Gameplay"));

    int frames = 15;
    float coveredBy = fade->color.a;
    while (IsLoaded("Menu") && frames < 120) {
        coveredBy = fade->color.a;
        Step();
        ++frames;
    }
    EXPECT_EQ(coveredBy, 1.0f);  // the last frame of the old scene was fully covered
    EXPECT_GE(frames, 30);       // 0.5 s, and the two frames an unload and a load take
    EXPECT_LE(frames, 33);
    EXPECT_TRUE(IsLoaded("Gameplay"));

    Step(14);  // 0.25 s into the fade-in
    EXPECT_NEAR(fade->color.a, 0.25f, 0.05f);
    Step(16);
    EXPECT_EQ(fade->color.a, 0.0f);
}

TEST_F(CustomSceneManagerTest, AnUnknownSceneChangesOnlyTheCurrentName) {
    Settle();
    Request(static_cast<SceneName>(42));
    Settle();
    EXPECT_EQ(manager->CurrentScene(), static_cast<SceneName>(42));
    EXPECT_FALSE(IsLoaded("Loading"));  // the old scene still goes
}

TEST_F(CustomSceneManagerTest, TheCurtainLiftsAgainWhenTheNewSceneCannotBeLoaded) {
    Settle();
    Request(SceneName::Menu);
    Settle();
    Request(static_cast<SceneName>(42));
    float highest = 0;
    for (int i = 0; i < 90; ++i) {
        Step();
        highest = std::max(highest, fade->color.a);
    }
    EXPECT_EQ(highest, 1.0f);
    EXPECT_EQ(fade->color.a, 0.0f);
}

TEST_F(SceneChangeButtonTest, ADoubleClickChangesTheSceneOnceAndNothingIsPressedThroughTheFades) {
    Click();
    Step(4);
    EXPECT_TRUE(manager->IsChanging());
    Click();  // the double click's second press, on the old screen under the falling curtain
    for (int frame = 0; frame < 60 && !IsLoaded("Gameplay"); ++frame) Step();
    Click();  // on the new screen while the curtain lifts
    Step(4);
    Settle();
    EXPECT_FALSE(manager->IsChanging());
    EXPECT_EQ(manager->CurrentScene(), SceneName::Gameplay);
    EXPECT_EQ(loads["Gameplay"], 1);
    EXPECT_EQ(loads["Menu"], 1);
    EXPECT_FALSE(fade->raycastTarget) << "the curtain lets the screen have the pointer again";

    Click();
    Step(2);
    EXPECT_EQ(manager->CurrentScene(), SceneName::Menu) << "once the change is over, buttons work again";
}

TEST_F(SceneChangeButtonTest, AChangeStoppedPartWayGivesThePointerBack) {
    Click();
    Step(4);
    ASSERT_TRUE(fade->raycastTarget);
    manager->gameObject().SetActive(false);  // its routines stop with it
    EXPECT_FALSE(manager->IsChanging());
    EXPECT_FALSE(fade->raycastTarget);
}

}  // namespace
