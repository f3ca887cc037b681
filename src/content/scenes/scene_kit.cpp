#include "content/scenes/scene_kit.h"

#include "audio/sound_manager.h"
#include "content/art/art_paths.h"
#include "content/art/panels.h"
#include "platform/core/object.h"
#include "platform/core/resources.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace content::scenes {
namespace {
using namespace platform;
using namespace platform::ui;

constexpr float kCaptionFontSize = 64;
}  // namespace

Canvas* MakeScreenCanvas(const std::string& name, GameObject* parent, int sortingOrder, Camera* camera) {
    GameObject* object = GameObject::Create(name, parent);
    RectTransform::Of(*object);
    auto* canvas = object->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    canvas->SetWorldCamera(camera);
    return canvas;
}

UIImage* MakeFullScreenImage(const std::string& name, GameObject* parent, Color color) {
    RectTransform* rect = RectTransform::Create(name, parent, kStretched);
    auto* image = rect->gameObject().AddComponent<UIImage>();
    image->color = color;
    return image;
}

UIText* MakeLabel(const std::string& name, GameObject* parent, const std::string& text, float fontSize,
                  const RectLayout& layout) {
    RectTransform* rect = RectTransform::Create(name, parent, layout);
    auto* label = rect->gameObject().AddComponent<UIText>();
    label->SetText(text);
    label->fontSize = fontSize;
    // Labels ignore the pointer, so a caption never takes the press from the button it lies on.
    label->raycastTarget = false;
    return label;
}

UIImage* MakeImage(const std::string& name, GameObject* parent, std::string_view spritePath, const RectLayout& layout) {
    RectTransform* rect = RectTransform::Create(name, parent, layout);
    auto* image = rect->gameObject().AddComponent<UIImage>();
    image->sprite = Resources::Load<Sprite>(spritePath);
    // The sprite keeps its proportions inside the layout's rectangle; callers that want it
    // stretched to fill turn this off.
    image->preserveAspect = true;
    return image;
}

Button* AddButton(GameObject& object, UIImage& face) {
    const Vector2 faceSize = face.sprite ? face.sprite->worldSize() : Vector2{};
    const bool round = faceSize.x > 0 && faceSize.x == faceSize.y;
    const art::Panels::Size base = round ? art::Panels::kRoundButton : art::Panels::kButton;
    const Vector2 margin{static_cast<float>(art::Panels::kFocusMargin) / static_cast<float>(base.width),
                         static_cast<float>(art::Panels::kFocusMargin) / static_cast<float>(base.height)};
    const RectLayout ringLayout{Vector2{0, 0} - margin, Vector2{1, 1} + margin, {0.5f, 0.5f}, {0, 0}, {0, 0}};
    UIImage* ring = MakeImage("FocusRing", &face.gameObject(),
                              round ? art::ArtPaths::roundFocusRing : art::ArtPaths::focusRing, ringLayout);
    ring->preserveAspect = false;
    ring->raycastTarget = false;
    ring->SetEnabled(false);
    auto* button = object.AddComponent<Button>();
    button->focusMark = ring->RefAs<Graphic>();
    return button;
}

Button* AddButton(UIImage& face) {
    return AddButton(face.gameObject(), face);
}

Button* MakeButton(const std::string& name, GameObject* parent, const std::string& caption,
                   std::string_view spritePath, const RectLayout& layout, std::function<void()> onClick) {
    UIImage* image = MakeImage(name, parent, spritePath, layout);
    image->preserveAspect = false;
    GameObject& object = image->gameObject();
    Button* button = AddButton(*image);
    if (onClick) {
        button->onClick.AddListener(
            [] { game::audio::SoundManager::PlaySoundUI(game::audio::SoundUI::SFX_UI_BUTTON); });
        button->onClick.AddListener(std::move(onClick));
    }
    UIText* label = MakeLabel("Caption", &object, caption, kCaptionFontSize, kStretched);
    label->bold = true;
    return button;
}

}  // namespace content::scenes
