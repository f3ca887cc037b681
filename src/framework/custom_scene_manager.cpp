#include "framework/custom_scene_manager.h"

#include "framework/message_key.h"
#include "framework/message_system.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/tween/tween.h"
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

platform::Tween CustomSceneManager::FadeOut() {
    return FadeTo(1);
}

platform::Tween CustomSceneManager::FadeIn() {
    return FadeTo(0);
}

platform::Tween CustomSceneManager::FadeTo(float alpha) {
    if (!fade) return {};
    // A newer fade replaces one still running, so the two never fight over the curtain.
    platform::TweenManager::Kill(*fade);
    return platform::ui::Tweens::Fade(*fade, alpha, kFadeSeconds).SetUpdate(true);
}

void CustomSceneManager::SetCurtainTakesPointer(bool takes) {
    if (fade) fade->raycastTarget = takes;
}

CustomSceneManager::ChangeUnderWay::ChangeUnderWay(CustomSceneManager& manager)
    : manager_(manager.RefAs<CustomSceneManager>()) {
    if (manager.changesUnderWay_++ == 0) manager.SetCurtainTakesPointer(true);
}

CustomSceneManager::ChangeUnderWay::~ChangeUnderWay() {
    CustomSceneManager* manager = manager_.Get();
    if (manager && --manager->changesUnderWay_ == 0) manager->SetCurtainTakesPointer(false);
}

platform::Routine CustomSceneManager::LoadSceneAsync(SceneName sceneName) {
    const ChangeUnderWay guard(*this);
    const SceneName leaving = currentScene;
    // Changed at once, so that a request arriving during this change sees where it is going.
    currentScene = sceneName;
    if (leaving != SceneName::None && leaving != SceneName::Loading) {
        const platform::Tween covering = FadeOut();
        co_await platform::WaitUntil{[covering] { return !covering.IsActive(); }};
    }
    if (leaving != SceneName::None) platform::SceneManager::UnloadSceneAsync(ToString(leaving));
    // A scene the build lacks is the scene manager's error (it logs it); the curtain still lifts, so
    // the screen left behind stays usable.
    if (auto load = platform::SceneManager::LoadSceneAsync(ToString(sceneName)))
        while (!load->isDone()) co_await platform::NextFrame{};
    const platform::Tween uncovering = FadeIn();
    if (sceneName == SceneName::Loading && backgroundTemp) backgroundTemp->SetActive(false);
    co_await platform::WaitUntil{[uncovering] { return !uncovering.IsActive(); }};
}

}  // namespace game::framework
