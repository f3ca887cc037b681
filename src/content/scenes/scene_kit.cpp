#include "content/scenes/scene_kit.h"

#include "audio/sound_manager.h"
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
    label->raycastTarget = false;
    return label;
}

UIImage* MakeImage(const std::string& name, GameObject* parent, std::string_view spritePath, const RectLayout& layout) {
    RectTransform* rect = RectTransform::Create(name, parent, layout);
    auto* image = rect->gameObject().AddComponent<UIImage>();
    image->sprite = Resources::Load<Sprite>(spritePath);
    image->preserveAspect = true;
    return image;
}

Button* MakeButton(const std::string& name, GameObject* parent, const std::string& caption,
                   std::string_view spritePath, const RectLayout& layout, std::function<void()> onClick) {
    UIImage* image = MakeImage(name, parent, spritePath, layout);
    image->preserveAspect = false;
    GameObject& object = image->gameObject();
    auto* button = object.AddComponent<Button>();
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
