#pragma once
// CustomSceneManager: swaps the content scene over the first scene on request. Requests arrive
// only as "SceneManager.ChangeScene" on the bus. Each request runs its own routine: the current
// scene's name changes at once; unless the old scene was the loading screen, the curtain fades out
// to opaque and the change waits for it, so the swap happens behind a covered screen; then the old
// content scene starts unloading (not awaited), the new one loads additively and is polled once per
// frame, and the curtain fades in. The curtain also lifts when the new scene cannot be loaded. Fades
// run 0.5 s of real time, so they play while the game is paused. The first enable asks for the
// loading screen, which also retires the temporary launch background.
#include "framework/scene_name.h"
#include "framework/singleton.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/tween.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace platform::ui {
class UIImage;
}  // namespace platform::ui

namespace game::framework {

class CustomSceneManager : public Singleton<CustomSceneManager> {
public:
    static constexpr float kFadeSeconds = 0.5f;

    // Editor values: the background shown from launch until the loading screen has loaded, and
    // the full-screen curtain whose opacity the fades animate.
    platform::Ref<platform::GameObject> backgroundTemp;
    platform::Ref<platform::ui::UIImage> fade;

    SceneName CurrentScene() const { return currentScene; }
    // The listener of "SceneManager.ChangeScene".
    void ChangeScene(SceneName sceneName);
    // Each starts a fade of the curtain in place of any still running and hands it back.
    platform::Tween FadeOut();
    platform::Tween FadeIn();

    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

private:
    platform::Routine LoadSceneAsync(SceneName sceneName);
    platform::Tween FadeTo(float alpha);

    SceneName currentScene = SceneName::None;
};

}  // namespace game::framework
