#include "framework/custom_scene_manager.h"

#include "framework/message_key.h"
#include "framework/message_system.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_tweens.h"

namespace game::framework {
namespace {
auto ChangeSceneListener(CustomSceneManager* manager) {
    return Listener::Of(manager, &CustomSceneManager::ChangeScene);
}
}  // namespace

void CustomSceneManager::OnCreate() {
    MessageSystem::StartListening(MessageKey::SceneManager::ChangeScene, ChangeSceneListener(this));
}

void CustomSceneManager::OnStart() { StartRoutine(LoadSceneAsync(SceneName::Loading)); }

void CustomSceneManager::OnDisable() {
    MessageSystem::StopListening(MessageKey::SceneManager::ChangeScene, ChangeSceneListener(this));
}

void CustomSceneManager::ChangeScene(SceneName sceneName) { StartRoutine(LoadSceneAsync(sceneName)); }

void CustomSceneManager::FadeOut() { FadeTo(1); }

void CustomSceneManager::FadeIn() { FadeTo(0); }

void CustomSceneManager::FadeTo(float alpha) {
    if (!fade) return;
    platform::ui::Tweens::Fade(*fade, alpha, kFadeSeconds).SetUpdate(true);
}

platform::Routine CustomSceneManager::LoadSceneAsync(SceneName sceneName) {
    if (currentScene != SceneName::None) {
        platform::SceneManager::UnloadSceneAsync(ToString(currentScene));
        if (currentScene != SceneName::Loading) FadeOut();
    }
    currentScene = sceneName;
    // An unknown scene is the scene manager's error (it logs it); there is nothing to wait for.
    auto load = platform::SceneManager::LoadSceneAsync(ToString(sceneName));
    if (!load) co_return;
    while (!load->isDone()) co_await platform::NextFrame{};
    FadeIn();
    if (sceneName == SceneName::Loading && backgroundTemp) backgroundTemp->SetActive(false);
}

}  // namespace game::framework
