#pragma once
// MenuUI: the home screen. When created it plays the logo's entrance and then its idle loop, and
// wires its buttons: play asks for the run's scene, settings opens the settings popup, the
// leaderboard opens the board without a rank update. When first enabled it sets the game state to
// Home, turns the music up to full and shows the saved coin balance. The version label, where the
// layout has one, shows "Version " and the program's version.
#include <string>

#include "platform/core/ref.h"
#include "platform/tween/tween.h"
#include "ui/base/ui_base.h"

namespace platform::ui {
class Button;
class SkeletonGraphic;
class UIText;
}  // namespace platform::ui

namespace game::ui {

class MenuUI : public UIBase {
public:
    static constexpr float kLogoEntranceSeconds = 0.8f;
    static constexpr const char* kLogoEntrance = "logo_1";
    static constexpr const char* kLogoIdle = "idle";
    static constexpr float kMusicVolume = 1;

    // "Version " and the program's version.
    static std::string VersionText();

    // ---- Editor values ----
    platform::Ref<platform::ui::SkeletonGraphic> logo;
    platform::Ref<platform::ui::Button> startButton;
    platform::Ref<platform::ui::Button> settingButton;
    platform::Ref<platform::ui::Button> rankButton;
    platform::Ref<platform::ui::UIText> coinText;
    platform::Ref<platform::ui::UIText> txtVersion;  // may be none

    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

    void PlayLogoAnimation();
    // Wires the buttons once; later calls change nothing.
    void InitButton();
    // The logo again, and the buttons if they were never wired; nothing in the game calls it.
    void Init();
    void OnClickPlay();
    void OnClickSetting();
    void OnClickRanking();

private:
    platform::TweenHandle doPlayLogoAnimation;
    bool buttonsWired_ = false;
};

}  // namespace game::ui
