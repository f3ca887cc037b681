#pragma once
// LoadingUI: the loading scene's screen. When first enabled it fills its bar over kFillSeconds of
// game time, waits kHoldSeconds and then asks for the home scene and starts the background music,
// so the screen lasts the same time whatever is being made meanwhile (the art and the skins are
// made ahead on the preparation workers). Its caption types "Loading..." over and over.
//
// The music is started through `whenMusicReady`, which the scene wires to the preparation of the
// track: the track is long to make, and starting it before it is made would stall a frame. Left
// empty, the music starts at once.
#include <functional>

#include "platform/core/ref.h"
#include "platform/tween/tween.h"
#include "ui/base/ui_base.h"

namespace platform::ui {
class UIImage;
class UIText;
}  // namespace platform::ui

namespace game::ui {

class LoadingUI : public UIBase {
public:
    static constexpr float kFillSeconds = 1.0f;
    static constexpr float kHoldSeconds = 0.15f;
    static constexpr float kTypingSeconds = 2.5f;
    static constexpr const char* kLoadingText = "Loading...";

    // ---- Editor values ----
    platform::Ref<platform::ui::UIImage> progress;  // a Filled image, expected to start empty
    platform::Ref<platform::ui::UIText> txtLoading;
    std::function<void(std::function<void()> startMusic)> whenMusicReady;

    void OnStart() override;
    void OnDisable() override;

    // Asks for the home scene, starts the music and marks the loading as complete.
    void LoadingComplete();

private:
    platform::TweenHandle sequenceLoadingText;
    platform::TweenHandle sequenceProgress_;
};

}  // namespace game::ui
