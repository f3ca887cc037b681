#pragma once
// The click sound every button of the screens plays before its action: SFX_UI_BUTTON at half volume.
// OnClickWithSound adds a listener that plays it and then runs `action`, so a screen wires a button
// in one line and none forgets the sound.
#include <functional>

namespace platform::ui {
class Button;
}  // namespace platform::ui

namespace game::ui {

inline constexpr float kButtonSoundVolume = 0.5f;

void PlayButtonSound();
void OnClickWithSound(platform::ui::Button& button, std::function<void()> action);

}  // namespace game::ui
