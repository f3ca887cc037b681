#pragma once
// SettingPopup: the music, sound and vibration switches. Each click saves the switch at once in the
// settings record and applies it at once: the sound and music managers mute or unmute their
// sources, and switching vibration off also ends a shake still running (every later request obeys
// the switch, see audio/vibrator.h). The popup opens on "Popup.ShowSettingPopup" and closes on
// "Popup.HideSettingPopup", which its close button raises.
//
// Over the home screen it leaves the game's time alone; over a run (isPauseGame) it holds the
// game's pause while it is open, through the base's pause holders, so closing it resumes the run
// unless another pausing popup is still open. Main thread only.
#include <optional>

#include "platform/core/ref.h"
#include "save/setting_save_load_data.h"
#include "ui/base/popup_base.h"

namespace platform::ui {
class UIText;
}  // namespace platform::ui

namespace game::ui {

class ButtonChangeSprite;

class SettingPopup : public PopupBase {
public:
    explicit SettingPopup(bool pauseGame) : isPauseGame(pauseGame) { pausesGame = pauseGame; }

    // ---- Editor values ----
    platform::Ref<ButtonChangeSprite> soundButton;
    platform::Ref<ButtonChangeSprite> musicButton;
    platform::Ref<ButtonChangeSprite> vibraButton;
    platform::Ref<platform::ui::UIText> txtVersion;  // may be none
    const bool isPauseGame;

    // Subscribes to its events, loads the settings record and shows the switches from it.
    void OnCreate() override;
    void OnDisable() override;
    void Show() override;

    void OnClickSound();
    void OnClickMusic();
    void OnClickVibra();
    void OnClickHide();

private:
    void InitButton();

    // The popup's copy of the record, loaded when it is created.
    std::optional<save::SettingSaveLoadData> settingSaveLoadData;
};

}  // namespace game::ui
