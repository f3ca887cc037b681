#pragma once
// BottomNotifyPopup: the short notice strip any part of the game raises with a text through
// "Popup.ShowBottomNotifyPopup" ("Not enough coin", "Check your internet and try again"). The strip
// opens from nothing by its scale over kOpenSeconds, stays kStaySeconds and closes over
// kCloseSeconds, all on real time, so a notice plays out while the game is paused. It scales as a
// whole, both ways at once, so its text keeps its size against the strip and its lines throughout,
// and never spills out of the strip. One notice at a
// time: a text raised while one shows is dropped, not queued. Without a `panel` every notice is
// ignored. It lives in the first scene, so a notice raised just before a scene change still plays
// out over the next screen.
//
// If something outside stops the strip's tweens mid-notice (killing every tween of the scene, say),
// the next notice takes the strip over instead of finding it showing forever. Main thread only.
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/tween/tween.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace platform::ui {
class UIText;
}  // namespace platform::ui

namespace game::ui {

class BottomNotifyPopup : public platform::Component {
public:
    static constexpr float kOpenSeconds = 0.25f;
    static constexpr float kStaySeconds = 0.75f;
    static constexpr float kCloseSeconds = 0.25f;
    // The panel's scale while open, and closed (its scale before the first notice too).
    static constexpr platform::Vector3 kOpenScale{1, 1, 1};
    static constexpr platform::Vector3 kClosedScale{0, 0, 1};

    // ---- Editor values ----
    platform::Ref<platform::GameObject> parent;  // the notice's content, active while it shows
    platform::Ref<platform::GameObject> root;    // not read by any behaviour
    platform::Ref<platform::GameObject> panel;   // the strip, opened and closed by its scale
    platform::Ref<platform::ui::UIText> description;

    // True from Show until the closing animation has ended.
    bool isShowing = false;

    void OnCreate() override;
    void OnDisable() override;

    void Show(const std::string& text);
    void Hide();

private:
    void Close();

    platform::TweenHandle animation_;  // the opening and stay, then the closing
};

}  // namespace game::ui
