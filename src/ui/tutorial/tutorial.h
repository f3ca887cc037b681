#pragma once
// Tutorial: the one-time touch hint at the start of the first run. It shows when a run starts unless
// the stored "TutorialEnable" says it was completed, and the first press on the play field hides it
// for good (the flag is stored at every press, so it holds across restarts). Main thread only.
#include "playfield/player/touch_hint.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace game::ui {

class Tutorial : public playfield::TouchHint {
public:
    static inline framework::SceneInstance<Tutorial> instance;

    // ---- Editor values ----
    platform::GameObject* tutorial = nullptr;  // the hint overlay; starts hidden

    // Shows the overlay unless the hint was completed.
    void ShowTutorial();
    // Hides the overlay and stores the hint as completed.
    void Hide() override;

    void OnCreate() override;

private:
    bool completed_ = false;  // as stored: read when the hint is to show, set at the first press
};

}  // namespace game::ui
