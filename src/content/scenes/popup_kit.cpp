#include "content/scenes/popup_kit.h"

#include "content/art/art_paths.h"
#include "content/art/panels.h"
#include "content/scenes/scene_kit.h"
#include "platform/core/object.h"
#include "platform/core/resources.h"
#include "platform/render/skeleton.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/skeleton_graphic.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "ui/base/ui_animation_button_click.h"

namespace content::scenes {
namespace {
using art::ArtPaths;
using namespace platform;
using namespace platform::ui;

constexpr Vector2 kPanelSize = art::Panels::kPopup.AsVector();
constexpr RectLayout kRibbonLayout{.anchoredPosition = {0, 560},
                                   .sizeDelta = art::Panels::kHeader.AsVector()};
constexpr RectLayout kTitleLayout{.anchoredPosition = {0, 14}, .sizeDelta = {640, 100}};
constexpr float kTitleFontSize = 76;
constexpr Vector2 kNoThanksSize{440, 130};
constexpr float kNoThanksFontSize = 54;
}  // namespace

GameObject& MakePopupRoot(const std::string& name, GameObject& popupLayer) {
    return RectTransform::Create(name, &popupLayer, kStretched)->gameObject();
}

PopupFrame MakePopupFrame(GameObject& root, Vector2 panelPosition, const std::string& title) {
    PopupFrame frame;
    frame.content = &RectTransform::Create("Content", &root, kStretched)->gameObject();
    // The dim is created before the panel, so it lies behind it, and it hangs under the content,
    // so hiding the content removes both.
    MakeFullScreenImage("Dim", frame.content, Color::White())->sprite =
        Resources::Load<Sprite>(ArtPaths::dim);
    frame.panel = &MakeImage("Panel", frame.content, ArtPaths::popupPanel,
                             {.anchoredPosition = panelPosition, .sizeDelta = kPanelSize})
                       ->gameObject();
    GameObject& ribbon = MakeImage("Ribbon", frame.panel, ArtPaths::headerPanel, kRibbonLayout)->gameObject();
    frame.title = MakeLabel("Title", &ribbon, title, kTitleFontSize, kTitleLayout);
    frame.title->bold = true;
    return frame;
}

SkeletonGraphic* MakePortrait(GameObject* parent, const RectLayout& layout) {
    auto* portrait =
        RectTransform::Create("Avatar", parent, layout)->gameObject().AddComponent<SkeletonGraphic>();
    portrait->skeletonData = Resources::Load<SkeletonData>(ArtPaths::creatureSkeleton);
    portrait->unscaledTime = true;
    portrait->raycastTarget = false;
    return portrait;
}

Button* MakePopupButton(std::string_view name, GameObject* parent, const std::string& caption,
                        std::string_view sprite, const RectLayout& layout) {
    Button* button = MakeButton(std::string(name), parent, caption, sprite, layout, nullptr);
    button->gameObject().AddComponent<game::ui::UIAnimationButtonClick>();
    return button;
}

// Needs a child named Caption with a text on it. Neither lookup is checked, so call it for buttons
// made with a caption and not for arbitrary ones.
UIText& ButtonCaption(Button& button) {
    return *button.gameObject().FindChild("Caption")->GetComponent<UIText>();
}

Button* MakeNoThanksButton(std::string_view name, GameObject* parent, Vector2 position) {
    Button* button = MakePopupButton(name, parent, "No thanks", ArtPaths::blueButton,
                                     {.anchoredPosition = position, .sizeDelta = kNoThanksSize});
    ButtonCaption(*button).fontSize = kNoThanksFontSize;
    button->isDefault = true;
    return button;
}

}  // namespace content::scenes
