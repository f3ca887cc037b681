#pragma once
// The share card's layout: a dimmed screen, the card with the creature of the reached level over a
// turning light, the level, the run's best combo, the rarity line and the name field, the reward hint and coin box, the
// share button and the close button. Built hidden under `popupLayer`, it opens on
// "Popup.ShowSharePopup". The names are those of the objects a bot or a test presses.
#include <string_view>

namespace platform {
class GameObject;
}  // namespace platform

namespace content::scenes {

struct SharePopupNames {
    static constexpr std::string_view root = "SharePopup";
    static constexpr std::string_view shareButton = "SharePopup/Share";
    static constexpr std::string_view closeButton = "SharePopup/Close";
    static constexpr std::string_view nameField = "SharePopup/Name";
    static constexpr std::string_view placeholder = "SharePopup/NamePlaceholder";
};

// `resultContent`: the result popup's content, where the HUD's coin panel goes back when it closes.
void BuildSharePopup(platform::GameObject& popupLayer, platform::GameObject* resultContent = nullptr);

}  // namespace content::scenes
