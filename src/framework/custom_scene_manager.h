#pragma once
// CustomSceneManager: swaps the content scene over the first scene on request. Requests arrive
// only as "SceneManager.ChangeScene" on the bus. Each request runs its own routine: the current
// scene's name changes at once; unless the old scene was the loading screen, the curtain fades out
// to opaque and the change waits for it, so the swap happens behind a covered screen; then the old
// content scene starts unloading (not awaited), the new one loads additively and is polled once per
// frame, and the curtain fades in. The curtain also lifts when the new scene cannot be loaded. Fades
// run 0.5 s of real time, so they play while the game is paused. The first enable asks for the
// loading screen, which also retires the temporary launch background.
//
// From a request until the new scene's fade-in has ended the curtain takes the pointer (even while
// transparent), so no button of the old or the new scene can be hit through a fade: a double click
// on a scene-change button changes the scene once, and does not land on the next scene's button at
// the same spot. Keyboard shortcuts ask IsChanging() for the same reason.
#include "framework/scene_name.h"
#include "framework/singleton.h"
#include "platform/core/ref.h"
#include "platform/time/routine.h"
#include "platform/tween/tween.h"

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
    // A change is under way: requested, and its fade-in not yet over.
    bool IsChanging() const { return changesUnderWay_ > 0; }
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
    void SetCurtainTakesPointer(bool takes);

    // Held by a change's routine for its whole life, also when it is stopped part way.
    class ChangeUnderWay {
    public:
        explicit ChangeUnderWay(CustomSceneManager& manager);
        ~ChangeUnderWay();
        ChangeUnderWay(const ChangeUnderWay&) = delete;
        ChangeUnderWay& operator=(const ChangeUnderWay&) = delete;

    private:
        platform::Ref<CustomSceneManager> manager_;
    };

    SceneName currentScene = SceneName::None;
    int changesUnderWay_ = 0;
};

}  // namespace game::framework
