#pragma once
// Pieces the run's popups share in their layouts: the dimmed screen with the framed panel and its
// title ribbon, the creature's portrait, buttons with press feedback, and the "no thanks" button.
#include <string>
#include <string_view>

#include "platform/core/math.h"
#include "platform/ui/rect_transform.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace platform::ui {
class Button;
class SkeletonGraphic;
class UIText;
}  // namespace platform::ui

namespace content::scenes {

// The dark violet of text on the frame's cream panel.
inline constexpr platform::Color kPopupPanelInk = platform::Color::Hex(0x3B2A63);

struct PopupFrame {
    platform::GameObject* content = nullptr;  // the popup's shown part, dim included
    platform::GameObject* panel = nullptr;
    platform::ui::UIText* title = nullptr;  // on the ribbon
};

// A popup's root object stretched over `popupLayer`, with its content: the dim over the screen and
// the 900 x 1150 panel at `panelPosition`, its ribbon over the top edge.
platform::GameObject& MakePopupRoot(const std::string& name, platform::GameObject& popupLayer);
PopupFrame MakePopupFrame(platform::GameObject& root, platform::Vector2 panelPosition,
                          const std::string& title);
// The creature's skeleton in a rectangle, playing on real time (the game is paused under popups).
platform::ui::SkeletonGraphic* MakePortrait(platform::GameObject* parent,
                                            const platform::ui::RectLayout& layout);
// A button without a click action of its own (the popup wires it), shrinking while pressed.
platform::ui::Button* MakePopupButton(std::string_view name, platform::GameObject* parent,
                                      const std::string& caption, std::string_view sprite,
                                      const platform::ui::RectLayout& layout);
platform::ui::UIText& ButtonCaption(platform::ui::Button& button);
// The way out that costs nothing, looking the same on every popup. It is the popup's default
// button: Enter or Space press it once the popup shows it (never the video or the purchase beside it).
platform::ui::Button* MakeNoThanksButton(std::string_view name, platform::GameObject* parent,
                                         platform::Vector2 position);

}  // namespace content::scenes
