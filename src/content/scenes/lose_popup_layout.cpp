#include "content/scenes/lose_popup_layout.h"

#include "content/art/art_paths.h"
#include "content/scenes/popup_kit.h"
#include "content/scenes/scene_kit.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/skeleton_graphic.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "ui/base/animation_ui.h"
#include "ui/popups/lose_popup.h"

namespace content::scenes {
namespace {
using art::ArtPaths;
using namespace platform;
using namespace platform::ui;

constexpr Vector2 kPanelPosition{0, 60};
constexpr RectLayout kPortraitLayout{.anchoredPosition = {0, 150}, .sizeDelta = {560, 560}};
constexpr RectLayout kOfferLayout{.anchoredPosition = {0, -200}, .sizeDelta = {780, 90}};
constexpr RectLayout kContinueLayout{.anchoredPosition = {0, -370}, .sizeDelta = {560, 170}};
// On the 560-wide button the caption is 560 - 100 = 460 wide and shifted right by 50, so it covers
// 100 to 560. That leaves the left end to the icon, centred at 85.
constexpr RectLayout kContinueCaptionLayout{{0, 0}, {1, 1}, {0.5f, 0.5f}, {50, 6}, {-100, 0}};
constexpr RectLayout kAdIconLayout{{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {85, 6}, {100, 100}};
constexpr Vector2 kNoThanksPosition{0, -690};

constexpr float kOfferFontSize = 60;

}  // namespace

void BuildLosePopup(GameObject& popupLayer) {
    GameObject& root = MakePopupRoot("LosePopup", popupLayer);
    auto* popup = root.AddComponent<game::ui::LosePopup>();
    const PopupFrame frame = MakePopupFrame(root, kPanelPosition, "YOU DIED");

    SkeletonGraphic* portrait = MakePortrait(frame.panel, kPortraitLayout);
    UIText* offer = MakeLabel("Offer", frame.panel, "Continue this run?", kOfferFontSize, kOfferLayout);
    offer->color = kPopupPanelInk;

    Button* continueButton =
        MakePopupButton(kLoseContinueButton, frame.panel, "CONTINUE", ArtPaths::greenButton, kContinueLayout);
    ButtonCaption(*continueButton)
        .gameObject()
        .GetComponent<RectTransform>()
        ->SetLayout(kContinueCaptionLayout);
    UIImage* adIcon = MakeImage("Ad", &continueButton->gameObject(), ArtPaths::ad, kAdIconLayout);
    adIcon->raycastTarget = false;
    adIcon->gameObject().AddComponent<game::ui::AnimationUI>();

    Button* noThanks = MakeNoThanksButton(kLoseNoThanksButton, frame.content, kNoThanksPosition);

    popup->SetParts(*frame.content, &root, noThanks);
    popup->continueButton = continueButton->RefAs<Button>();
    popup->avatarCharacter = portrait->RefAs<SkeletonGraphic>();
    frame.content->SetActive(false);
}

}  // namespace content::scenes
