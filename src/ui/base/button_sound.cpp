/*
 * Plays the shared click sound and attaches it to buttons.
 */
#include "ui/base/button_sound.h"

#include <utility>

#include "audio/sound_manager.h"
#include "platform/ui/button.h"

namespace game::ui {

void PlayButtonSound() {
    audio::SoundManager::PlaySoundUI(audio::SoundUI::SFX_UI_BUTTON, kButtonSoundVolume);
}

void OnClickWithSound(platform::ui::Button& button, std::function<void()> action) {
    // The listener owns the action; with an empty one the button still makes its sound.
    button.onClick.AddListener([action = std::move(action)] {
        PlayButtonSound();
        if (action) action();
    });
}

}  // namespace game::ui
