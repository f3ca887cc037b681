#pragma once
// Small builders the scene descriptions share: a screen canvas over the main camera, full-screen
// panels, labels and buttons laid out in canvas units (1080 × 1920, origin at the centre).
#include <functional>
#include <string>
#include <string_view>

#include "platform/render/camera.h"
#include "platform/core/math.h"
#include "platform/ui/rect_transform.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace platform::ui {
class Button;
class Canvas;
class UIImage;
class UIText;
}  // namespace platform::ui

namespace content::scenes {

// The dark ink of text on the light panels, cards and bubbles.
inline constexpr platform::Color kPanelInk = platform::Color::Hex(0x2B2540);

// Stretched over the whole parent.
inline constexpr platform::ui::RectLayout kStretched{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
// A rectangle of `size` whose centre sits `at` from the middle of its parent.
constexpr platform::ui::RectLayout Centred(platform::Vector2 at, platform::Vector2 size) {
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size};
}

// A canvas covering the camera's view (by default the main camera; the screen without one).
platform::ui::Canvas* MakeScreenCanvas(const std::string& name, platform::GameObject* parent,
                                       int sortingOrder, platform::Camera* camera = platform::Camera::main());
// An image stretched over its whole parent: a plain colour, or a sprite when given one later.
platform::ui::UIImage* MakeFullScreenImage(const std::string& name, platform::GameObject* parent,
                                           platform::Color color);
// An image of the sprite at a resource path (drawn as a plain white rectangle if there is none).
platform::ui::UIImage* MakeImage(const std::string& name, platform::GameObject* parent,
                                 std::string_view spritePath, const platform::ui::RectLayout& layout);
platform::ui::UIText* MakeLabel(const std::string& name, platform::GameObject* parent,
                                const std::string& text, float fontSize,
                                const platform::ui::RectLayout& layout);
// Makes the object a button whose face is `face` (the button's own image, or one on it), and puts
// the keyboard focus's ring round the face: the round ring round a square face, else the one that
// goes round the label bases. Every button of the game is made here, so that none is left whose
// focus only shows as a shade.
platform::ui::Button* AddButton(platform::GameObject& object, platform::ui::UIImage& face);
platform::ui::Button* AddButton(platform::ui::UIImage& face);
// A button drawn with the sprite at a resource path, with a centred caption. Given an action, the
// button plays the click sound and runs it; without one (a screen's own class wires the button and
// plays its own sounds) it plays nothing, so that no click sounds twice.
platform::ui::Button* MakeButton(const std::string& name, platform::GameObject* parent,
                                 const std::string& caption, std::string_view spritePath,
                                 const platform::ui::RectLayout& layout, std::function<void()> onClick);

}  // namespace content::scenes
