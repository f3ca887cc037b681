#include "content/scenes/result_popup_layout.h"

#include "content/art/art_paths.h"
#include "content/art/panels.h"
#include "content/scenes/popup_kit.h"
#include "content/scenes/scene_kit.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/skeleton_graphic.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "ui/base/animation_ui.h"
#include "ui/popups/result_popup.h"

namespace content::scenes {
namespace {
using art::ArtPaths;
using game::ui::ResultPopup;
using namespace platform;
using namespace platform::ui;

constexpr Vector2 kPanelPosition{0, 60};
constexpr RectLayout kShareLayout{.anchoredPosition = {360, 440}, .sizeDelta = {150, 150}};
constexpr RectLayout kRaysLayout{.anchoredPosition = {0, 330}, .sizeDelta = {560, 560}};
constexpr RectLayout kPortraitLayout{.anchoredPosition = {0, 330}, .sizeDelta = {380, 380}};
constexpr RectLayout kComboIconLayout{.anchoredPosition = {-150, 110}, .sizeDelta = {90, 90}};
constexpr RectLayout kComboLayout{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {-90, 110}, {320, 90}};
constexpr RectLayout kCoinIconLayout{.anchoredPosition = {-150, 10}, .sizeDelta = {100, 100}};
constexpr RectLayout kCoinLayout{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {-90, 10}, {320, 100}};
// The bar shown at its own pixels, where its zones are drawn a pixel a canvas unit, so the pointer's
// anchored x inside the bar is the x the multiplier reads.
constexpr RectLayout kBarLayout{.anchoredPosition = {0, -180},
                                .sizeDelta = art::Panels::kMultiplierBar.AsVector()};
constexpr RectLayout kArrowLayout{.anchoredPosition = {-ResultPopup::kArrowReach, 105},
                                  .sizeDelta = art::Panels::kMultiplierArrow.AsVector()};
constexpr RectLayout kBonusLayout{.anchoredPosition = {0, -380}, .sizeDelta = {560, 170}};
constexpr RectLayout kBonusAdLayout{{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {85, 6}, {100, 100}};
// With stretched anchors the size is relative to the button: 560 - 180 leaves 380 units for the
// text, moved 10 to the right.
constexpr RectLayout kBonusLabelLayout{{0, 0}, {1, 1}, {0.5f, 0.5f}, {10, 6}, {-180, 0}};
constexpr RectLayout kBonusCoinLayout{{1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-85, 6}, {90, 90}};
constexpr Vector2 kNoThanksPosition{0, -690};

constexpr float kRowFontSize = 72;
constexpr float kBonusFontSize = 72;

UIText* MakeRowLabel(const char* name, GameObject* panel, const RectLayout& layout) {
    UIText* label = MakeLabel(name, panel, "", kRowFontSize, layout);
    label->alignment = TextAnchor::MiddleLeft;
    label->bold = true;
    label->color = kPopupPanelInk;
    return label;
}

// For images that only decorate. With raycasts off, the ad and coin icons laid over the bonus
// button don't catch the pointer in its place.
UIImage* MakeIcon(const char* name, GameObject* parent, std::string_view sprite, const RectLayout& layout) {
    UIImage* icon = MakeImage(name, parent, sprite, layout);
    icon->raycastTarget = false;
    return icon;
}

// Gives the typed reference to a widget's rectangle that the popup's fields take, starting from
// whichever component the caller holds.
Ref<RectTransform> RectOf(const Component& widget) {
    return RectTransform::Of(widget.gameObject()).RefAs<RectTransform>();
}

}  // namespace

GameObject& BuildResultPopup(GameObject& popupLayer) {
    GameObject& root = MakePopupRoot("ResultPopup", popupLayer);
    auto* popup = root.AddComponent<ResultPopup>();
    // "Level 1" is only the starting text: the same title label is handed to the popup below as
    // txtLevel.
    const PopupFrame frame = MakePopupFrame(root, kPanelPosition, "Level 1");
    GameObject* panel = frame.panel;

    Button* share = MakePopupButton(kResultShareButton, panel, "", ArtPaths::shareButton, kShareLayout);
    UIImage* rays = MakeIcon("Rays", panel, ArtPaths::rays, kRaysLayout);
    SkeletonGraphic* portrait = MakePortrait(panel, kPortraitLayout);

    MakeIcon("ComboIcon", panel, ArtPaths::combo, kComboIconLayout);
    UIText* combo = MakeRowLabel("Combo", panel, kComboLayout);
    combo->richText = true;  // the small "x" before the figure
    UIImage* coinIcon = MakeIcon("CoinIcon", panel, ArtPaths::coin, kCoinIconLayout);
    UIText* coins = MakeRowLabel("Coins", panel, kCoinLayout);

    UIImage* bar = MakeIcon("MultiplierBar", panel, ArtPaths::multiplierBar, kBarLayout);
    // Being a child of the bar, the pointer has its x counted from the bar and moves along when
    // the bar's layout changes.
    UIImage* arrow = MakeIcon("Arrow", &bar->gameObject(), ArtPaths::multiplierArrow, kArrowLayout);

    Button* bonus = MakePopupButton(kResultBonusButton, panel, "", ArtPaths::greenButton, kBonusLayout);
    GameObject& bonusObject = bonus->gameObject();
    MakeIcon("Ad", &bonusObject, ArtPaths::ad, kBonusAdLayout)
        ->gameObject()
        .AddComponent<game::ui::AnimationUI>();
    UIText* bonusLabel = MakeLabel("Bonus", &bonusObject, "", kBonusFontSize, kBonusLabelLayout);
    bonusLabel->bold = true;
    MakeIcon("Coin", &bonusObject, ArtPaths::coin, kBonusCoinLayout);

    // This button hangs from the content, not the panel, so its position doesn't follow
    // kPanelPosition.
    Button* noThanks = MakeNoThanksButton(kResultNoThanksButton, frame.content, kNoThanksPosition);

    // The "no thanks" button takes the argument that the settings and share popups fill with their
    // close button.
    popup->SetParts(*frame.content, &root, noThanks);
    popup->effect = rays->gameObject().ref();
    // The popup gets references to whole objects, rectangles or typed components, depending on the
    // field. iconRes and iconCoinDefault both start out on the same coin icon.
    popup->iconRes = RectOf(*coinIcon);
    popup->iconCoinDefault = RectOf(*coinIcon);
    popup->avatarCharacter = portrait->RefAs<SkeletonGraphic>();
    popup->txtLevel = frame.title->RefAs<UIText>();
    popup->txtCombo = combo->RefAs<UIText>();
    popup->txtCurrentCoin = coins->RefAs<UIText>();
    popup->txtCoinRewardAds = bonusLabel->RefAs<UIText>();
    popup->getCoinRewardButton = bonus->RefAs<Button>();
    popup->arrow = RectOf(*arrow);
    popup->shareButton = share->RefAs<Button>();
    // Only the content is hidden; the root with the popup component is left as it was made.
    frame.content->SetActive(false);
    return *frame.content;
}

}  // namespace content::scenes
