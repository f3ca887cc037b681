#pragma once
// UIAnimationButtonClick: press feedback for a button. A press shrinks the object to 1/1.1 of its
// resting scale; a release, a click or the pointer leaving after a press brings it back. The resting
// scale is the local x scale when the component was last enabled. Each change replaces the one
// before it, and they run on real time: most buttons sit on popups, which are open while the game
// is paused, and a press tween on scaled time would wait there until the game resumed.
#include "platform/core/component.h"
#include "platform/tween/tween.h"
#include "platform/ui/pointer_events.h"

namespace game::ui {

class UIAnimationButtonClick : public platform::Component,
                               public platform::ui::IPointerDownHandler,
                               public platform::ui::IPointerExitHandler,
                               public platform::ui::IPointerClickHandler,
                               public platform::ui::IPointerUpHandler {
public:
    static constexpr float kPressedShrink = 1.1f;
    static constexpr float kTweenSeconds = 0.25f;

    float scaleXInit = 1;
    bool isDown = false;

    void OnEnable() override;
    void OnPointerDown(const platform::ui::PointerEventData& data) override;
    void OnPointerExit(const platform::ui::PointerEventData& data) override;
    void OnPointerClick(const platform::ui::PointerEventData& data) override;
    void OnPointerUp(const platform::ui::PointerEventData& data) override;

private:
    void ScaleTo(float scale);

    platform::TweenHandle scaling_;
};

}  // namespace game::ui
