#include "framework/custom_scene_manager.h"

#include <gtest/gtest.h>

#include "framework/message_key.h"
#include "framework/message_system.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "support/engine_fixture.h"

namespace {

using game::framework::CustomSceneManager;
using game::framework::SceneName;
using platform::GameObject;
using platform::SceneManager;

class CustomSceneManagerTest : public testing_support::EngineFixture {
protected:
    CustomSceneManagerTest() {
        for (const char* name : {"Loading", "Menu", "Gameplay"})
            SceneManager::Register(name, [name](platform::Scene&) { GameObject::Create(std::string(name) + " root"); });
        SceneManager::Register("First", [this](platform::Scene&) {
            GameObject* root = GameObject::Create("CustomSceneManager");
            manager = root->AddComponent<CustomSceneManager>();
            GameObject* canvas = GameObject::Create("Canvas", root);
            platform::ui::RectTransform::Of(*canvas);
            canvas->AddComponent<platform::ui::Canvas>();
            background = GameObject::Create("BackgroundTemp", canvas);
            auto* curtain = platform::ui::RectTransform::Create("Fade", canvas)
                                ->gameObject()
                                .AddComponent<platform::ui::UIImage>();
            curtain->color = platform::Color::Black().WithAlpha(0);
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
    // Steps until the current request's scene has loaded and the fades are over.
    void Settle() { StepSeconds(CustomSceneManager::kFadeSeconds + 0.2f); }

    CustomSceneManager* manager = nullptr;
    GameObject* background = nullptr;
    platform::ui::UIImage* fade = nullptr;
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

TEST_F(CustomSceneManagerTest, OtherChangesFadeOutAndInOnRealTimeWhileTheGameIsPaused) {
    Settle();
    Request(SceneName::Menu);
    Settle();
    platform::Time::SetTimeScale(0);
    Request(SceneName::Gameplay);
    Step();
    EXPECT_GT(fade->color.a, 0);
    Settle();
    EXPECT_TRUE(IsLoaded("Gameplay"));
    EXPECT_FALSE(IsLoaded("Menu"));
    EXPECT_FLOAT_EQ(fade->color.a, 0);
}

TEST_F(CustomSceneManagerTest, ARequestWithAnIntegerReachesNoListener) {
    Settle();
    game::framework::MessageSystem::TriggerEvent(game::framework::MessageKey::SceneManager::ChangeScene, 2);
    Settle();
    EXPECT_EQ(manager->CurrentScene(), SceneName::Loading);
    EXPECT_FALSE(IsLoaded("Menu"));
}

TEST_F(CustomSceneManagerTest, AnUnknownSceneChangesOnlyTheCurrentName) {
    Settle();
    Request(static_cast<SceneName>(42));
    Settle();
    EXPECT_EQ(manager->CurrentScene(), static_cast<SceneName>(42));
    EXPECT_FALSE(IsLoaded("Loading"));  // the old scene still goes
}

}  // namespace
