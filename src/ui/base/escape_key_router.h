#pragma once
// EscapeKeyRouter: what the Escape key does, as a phone's back button would. It closes the popup on
// top (PopupBase::TopShown) by pressing its close or no-thanks button, and does nothing while that
// button cannot be pressed (a no-thanks button waiting out its delay); with no popup open during a
// run it asks for the settings ("Popup.ShowSettingPopup"), which pause the game. Nothing happens
// while a scene change is under way or a service's overlay (an advertisement) holds the pointer.
// One lives in the first scene; it reads the key at Update.
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace game::framework {
class CustomSceneManager;
}  // namespace game::framework

namespace game::ui {

class EscapeKeyRouter : public platform::Component {
public:
    // Editor value: the scene flow, which tells a run from the other screens.
    platform::Ref<framework::CustomSceneManager> sceneFlow;

    void Update() override;
};

}  // namespace game::ui
