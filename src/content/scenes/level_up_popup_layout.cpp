#include "content/scenes/level_up_popup_layout.h"

#include <string>

#include "content/art/art_paths.h"
#include "content/scenes/popup_kit.h"
#include "content/scenes/scene_kit.h"
#include "platform/core/object.h"
#include "platform/core/resources.h"
#include "platform/render/skeleton.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/skeleton_graphic.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "ui/base/animation_ui.h"
#include "ui/base/ui_animation_button_click.h"
#include "ui/popups/level_up_option_view.h"
#include "ui/popups/level_up_popup.h"

namespace content::scenes {
namespace {
using art::ArtPaths;
using game::ui::LevelUpOptionView;
using namespace platform;
using namespace platform::ui;

constexpr Color kDimColor{1, 1, 1, 0.8f};
constexpr Color kOfferColor = Color::Hex(0xE0457B);  // the offered level stands out
constexpr Color kTitleColor = Color::White();
constexpr Color kRaysColor{1, 0.92f, 0.55f, 0.6f};

// The panel and its ribbon, a little larger than their art's own pixels, kept in proportion.
constexpr RectLayout kPanelLayout = Centred({0, 10}, {940, 1201});
constexpr RectLayout kHeaderLayout = Centred({0, 580}, {840, 189});
constexpr RectLayout kTitleLayout = Centred({0, 12}, {760, 120});  // on the ribbon
constexpr RectLayout kSubtitleLayout = Centred({0, 410}, {820, 80});
constexpr float kTitleFontSize = 88;
constexpr float kSubtitleFontSize = 52;

// The cards side by side, coins at the left; everything on a card is placed from its centre.
constexpr Vector2 kCardSize{410, 578};
constexpr float kCardOffsetX = 220;
constexpr float kCardY = -40;
constexpr RectLayout kCurrentLevelLayout = Centred({-125, 226}, {150, 70});
constexpr RectLayout kLevelArrowLayout = Centred({-35, 226}, {64, 64});
constexpr RectLayout kOfferLevelLayout = Centred({85, 226}, {200, 90});
constexpr float kCurrentLevelFontSize = 48;
constexpr float kOfferLevelFontSize = 70;
constexpr RectLayout kRaysLayout = Centred({0, 40}, {380, 380});
constexpr RectLayout kPortraitLayout = Centred({0, 40}, {300, 300});
// The booster icon keeps its sprite's own size (200 pixels), drawn smaller through its slot's scale.
constexpr RectLayout kBoosterSlotLayout = Centred({122, -78}, {200, 200});
constexpr float kBoosterSlotScale = 0.6f;
constexpr RectLayout kBoosterGlowLayout = Centred({0, 0}, {300, 300});
constexpr RectLayout kBuyButtonLayout = Centred({0, -206}, {340, 116});
constexpr RectLayout kBuyIconLayout = Centred({-104, 4}, {84, 84});
constexpr RectLayout kAdIconLayout = Centred({-100, 4}, {116, 116});
constexpr RectLayout kBuyCaptionLayout = Centred({50, 4}, {200, 100});
constexpr float kBuyFontSize = 60;
constexpr const char* kAdCaption = "FREE";

constexpr Vector2 kNoThanksPosition{0, -480};  // at the foot of the panel

// Rich text is off, so the string is shown literally and markup characters in it have no effect.
UIText* MakeText(const std::string& name, GameObject* parent, const std::string& text, float fontSize,
                 const RectLayout& layout, Color color, bool bold) {
    UIText* label = MakeLabel(name, parent, text, fontSize, layout);
    label->color = color;
    label->bold = bold;
    label->richText = false;
    return label;
}

// A button whose action the popup wires, with the press feedback; its caption and icon are its children.
Button* MakePressableButton(std::string_view name, GameObject* parent, std::string_view sprite,
                            const RectLayout& layout) {
    UIImage* image = MakeImage(std::string(name), parent, sprite, layout);
    image->preserveAspect = false;
    image->gameObject().AddComponent<game::ui::UIAnimationButtonClick>();
    return AddButton(*image);
}

LevelUpOptionView* BuildCard(const std::string& name, GameObject* content, float x, bool paidWithCoins) {
    UIImage* panel = MakeImage(name, content, ArtPaths::cardPanel, Centred({x, kCardY}, kCardSize));
    panel->preserveAspect = false;
    GameObject* card = &panel->gameObject();
    auto* view = card->AddComponent<LevelUpOptionView>();

    UIImage* rays = MakeImage("Rays", card, ArtPaths::rays, kRaysLayout);
    rays->color = kRaysColor;
    rays->raycastTarget = false;
    view->effect = rays->gameObject().ref();

    auto* portrait = RectTransform::Create("Portrait", card, kPortraitLayout)
                         ->gameObject()
                         .AddComponent<SkeletonGraphic>();
    portrait->skeletonData = Resources::Load<SkeletonData>(ArtPaths::creatureSkeleton);
    portrait->unscaledTime = true;  // the popup is open while the game is paused
    portrait->raycastTarget = false;
    view->avatarCharacter = portrait->RefAs<SkeletonGraphic>();

    view->txtCurrentLevel =
        MakeText("CurrentLevel", card, "lv1", kCurrentLevelFontSize, kCurrentLevelLayout, kPanelInk, false)
            ->RefAs<UIText>();
    MakeImage("Arrow", card, ArtPaths::arrowRight, kLevelArrowLayout)->color = kPanelInk;
    view->txtBreakThroughLevel =
        MakeText("OfferLevel", card, "lv2", kOfferLevelFontSize, kOfferLevelLayout, kOfferColor, true)
            ->RefAs<UIText>();

    GameObject* slot = &RectTransform::Create("Booster", card, kBoosterSlotLayout)->gameObject();
    slot->transform().SetLocalScale({kBoosterSlotScale, kBoosterSlotScale, 1});
    UIImage* glow = MakeImage("Glow", slot, ArtPaths::glow, kBoosterGlowLayout);
    glow->raycastTarget = false;
    view->effectItem = glow->gameObject().ref();
    UIImage* icon =
        MakeImage("Icon", slot, ArtPaths::BoosterIcon(game::rules::BoosterType::ShieldBooster), kStretched);
    icon->raycastTarget = false;
    view->boosterIcon = icon->RefAs<UIImage>();
    view->boosterRect = icon->gameObject().GetComponent<RectTransform>()->RefAs<RectTransform>();

    const std::string_view buttonName = paidWithCoins ? kLevelUpBuyCoinsButton : kLevelUpBuyAdsButton;
    Button* buy = MakePressableButton(
        buttonName, card, paidWithCoins ? ArtPaths::greenButton : ArtPaths::purpleButton, kBuyButtonLayout);
    GameObject* button = &buy->gameObject();
    MakeImage("Icon", button, paidWithCoins ? ArtPaths::coin : ArtPaths::ad,
              paidWithCoins ? kBuyIconLayout : kAdIconLayout)
        ->raycastTarget = false;
    UIText* caption = MakeText("Price", button, paidWithCoins ? "0" : kAdCaption, kBuyFontSize,
                               kBuyCaptionLayout, kTitleColor, true);
    // The advertisement's card has no price to show.
    if (paidWithCoins) view->txtPrice = caption->RefAs<UIText>();
    view->buyButton = buy->RefAs<Button>();
    return view;
}

}  // namespace

void BuildLevelUpPopup(GameObject& popupLayer) {
    GameObject* root = &RectTransform::Create("LevelUpPopup", &popupLayer, kStretched)->gameObject();
    auto* popup = root->AddComponent<game::ui::LevelUpPopup>();
    GameObject* content = &RectTransform::Create("Content", root, kStretched)->gameObject();

    UIImage* dim = MakeImage("Dim", content, ArtPaths::dim, kStretched);
    dim->preserveAspect = false;
    dim->color = kDimColor;  // takes the presses that would reach the play field
    MakeImage("Panel", content, ArtPaths::popupPanel, kPanelLayout)->preserveAspect = false;
    UIImage* header = MakeImage("Header", content, ArtPaths::headerPanel, kHeaderLayout);
    header->preserveAspect = false;
    header->gameObject().AddComponent<game::ui::AnimationUI>();
    MakeText("Title", &header->gameObject(), "LEVEL UP!", kTitleFontSize, kTitleLayout, kTitleColor, true);
    MakeText("Subtitle", content, "Choose your upgrade", kSubtitleFontSize, kSubtitleLayout, kPanelInk,
             false);

    popup->optionCoins = BuildCard("CoinsOffer", content, -kCardOffsetX, true)->RefAs<LevelUpOptionView>();
    popup->optionAds = BuildCard("AdsOffer", content, kCardOffsetX, false)->RefAs<LevelUpOptionView>();

    Button* noThanks = MakeNoThanksButton(kLevelUpNoThanksButton, content, kNoThanksPosition);

    popup->SetParts(*content, root, noThanks);
    content->SetActive(false);
}

}  // namespace content::scenes
