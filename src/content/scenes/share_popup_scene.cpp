#include "content/scenes/share_popup_scene.h"

#include <string>

#include "content/art/art_paths.h"
#include "content/art/panels.h"
#include "content/scenes/scene_kit.h"
#include "platform/core/object.h"
#include "platform/core/resources.h"
#include "platform/render/skeleton.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/skeleton_graphic.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "ui/share/share_popup.h"

namespace content::scenes {
namespace {
using art::ArtPaths;
using namespace platform;
using namespace platform::ui;

constexpr Color kDim = Color::Hex(0x000000, 0.7f);
constexpr Color kCardInk = Color::Hex(0x3B2A5A);     // dark text on the light card
constexpr Color kRarityInk = Color::Hex(0x7A4BC2);
constexpr Color kPlaceholderInk = Color::White();

constexpr RectLayout kPanel = Centred({0, 0}, art::Panels::kPopup.AsVector());
constexpr RectLayout kHeader = Centred({0, 560}, art::Panels::kHeader.AsVector());
constexpr RectLayout kClose = Centred({390, 500}, {130, 130});
constexpr RectLayout kLight = Centred({0, 320}, {480, 480});
constexpr RectLayout kAvatar = Centred({0, 320}, {340, 340});
constexpr RectLayout kLevel = Centred({0, 115}, {800, 100});
constexpr RectLayout kRarity = Centred({0, 35}, {840, 70});
constexpr RectLayout kCombo = Centred({300, 230}, {220, 90});
constexpr RectLayout kNameField = Centred({0, -85}, {620, 110});
constexpr RectLayout kNameText = {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-60, 0}};
// A tag on the field's top edge, as a floating label: clear of the typed name and the rarity line.
constexpr RectLayout kPlaceholder = {{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {280, 46}};
constexpr RectLayout kHint = Centred({0, -190}, {800, 60});
constexpr RectLayout kCoinBox = Centred({0, -270}, {340, 100});
constexpr RectLayout kCoinBoxText = {{0, 0}, {1, 1}, {0.5f, 0.5f}, {45, 0}, {-110, 0}};
constexpr RectLayout kShareButton = Centred({0, -435}, {440, 150});
constexpr float kTitleSize = 72, kLevelSize = 84, kRaritySize = 46, kNameSize = 42, kPlaceholderSize = 28;
constexpr float kHintSize = 44;
constexpr float kCoinBoxSize = 56, kCaptionSize = 64, kComboSize = 64;

// A button whose sound the popup plays itself.
Button* MakeQuietButton(std::string_view name, GameObject* parent, std::string_view sprite, const RectLayout& layout,
                        const std::string& caption) {
    UIImage* image = MakeImage(std::string(name), parent, sprite, layout);
    image->preserveAspect = false;
    if (!caption.empty()) MakeLabel("Caption", &image->gameObject(), caption, kCaptionSize, kStretched)->bold = true;
    return AddButton(*image);
}

void BuildNameField(game::ui::SharePopup& popup, GameObject* card) {
    UIImage* back = MakeImage(std::string(SharePopupNames::nameField), card, ArtPaths::nameFieldPanel, kNameField);
    back->preserveAspect = false;
    auto* field = back->gameObject().AddComponent<InputField>();
    UIText* text = MakeLabel("Text", &back->gameObject(), "", kNameSize, kNameText);
    text->color = kPanelInk;
    text->richText = false;  // a typed name is shown as typed
    text->overflow = TextOverflow::EllipsisEnd;  // a name of any length, on the field's one line
    field->SetTextComponent(text);
    popup.inputName = field->RefAs<InputField>();

    GameObject& tagObject =
        RectTransform::Create(std::string(SharePopupNames::placeholder), &back->gameObject(), kPlaceholder)
            ->gameObject();
    auto* tag = tagObject.AddComponent<UIImage>();
    tag->color = kPanelInk;  // no sprite: a plain tag
    tag->raycastTarget = false;
    MakeLabel("Text", &tagObject, "Type your name", kPlaceholderSize, kStretched)->color = kPlaceholderInk;
    popup.placeholder = tag->gameObject().ref();
}

// The hint line and the coin box are stored as two separate references, so the popup can address
// each on its own.
void BuildRewardHints(game::ui::SharePopup& popup, GameObject* card) {
    UIText* hint = MakeLabel("Hint", card, "Share and get", kHintSize, kHint);
    hint->color = kCardInk;
    popup.boxGetCointOpenShare = hint->gameObject().ref();
    UIImage* box = MakeImage("CoinBox", card, ArtPaths::coinPanel, kCoinBox);
    // The figure is made from the popup's own reward constant, so the text can't drift from it; a
    // reward of 50 would read "+50".
    UIText* amount = MakeLabel("Amount", &box->gameObject(), "+" + std::to_string(game::ui::SharePopup::kShareReward),
                               kCoinBoxSize, kCoinBoxText);
    amount->bold = true;
    popup.boxGetCoin = box->gameObject().ref();
}

void BuildCard(game::ui::SharePopup& popup, GameObject* content) {
    GameObject* card = &MakeImage("Card", content, ArtPaths::popupPanel, kPanel)->gameObject();
    UIImage* header = MakeImage("Header", card, ArtPaths::headerPanel, kHeader);
    MakeLabel("Title", &header->gameObject(), "SHARE", kTitleSize, kStretched)->bold = true;

    UIImage* light = MakeImage("Light", card, ArtPaths::rays, kLight);
    light->raycastTarget = false;
    popup.effect = light->gameObject().ref();
    auto* avatar = RectTransform::Create("Avatar", card, kAvatar)->gameObject().AddComponent<SkeletonGraphic>();
    avatar->skeletonData = Resources::Load<SkeletonData>(ArtPaths::creatureSkeleton);
    avatar->unscaledTime = true;  // the card opens over a paused run
    avatar->raycastTarget = false;
    popup.avatar = avatar->RefAs<SkeletonGraphic>();

    UIText* level = MakeLabel("Level", card, "Level 1", kLevelSize, kLevel);
    level->bold = true;
    level->color = kCardInk;
    popup.txtLevel = level->RefAs<UIText>();
    UIText* rarity = MakeLabel("Rarity", card, "", kRaritySize, kRarity);
    rarity->color = kRarityInk;
    popup.txtContent = rarity->RefAs<UIText>();
    UIText* combo = MakeLabel("Combo", card, "x0", kComboSize, kCombo);
    combo->bold = true;
    combo->color = kRarityInk;
    popup.txtCombo = combo->RefAs<UIText>();
    BuildNameField(popup, card);
    BuildRewardHints(popup, card);

    GameObject* shareGroup = &RectTransform::Create("ShareGroup", card, kStretched)->gameObject();
    Button* share =
        MakeQuietButton(SharePopupNames::shareButton, shareGroup, ArtPaths::greenButton, kShareButton, "SHARE");
    share->isDefault = true;
    popup.shareButton = share->RefAs<Button>();
    popup.shareGroup = shareGroup->ref();
}
}  // namespace

// resultContent may be null, in which case resultParent is left unset. When it is given, the
// result popup must have been built first, since this is the content that BuildResultPopup
// returns.
void BuildSharePopup(GameObject& popupLayer, GameObject* resultContent) {
    GameObject* root = &RectTransform::Create(std::string(SharePopupNames::root), &popupLayer, kStretched)->gameObject();
    auto* popup = root->AddComponent<game::ui::SharePopup>();
    GameObject* content = &RectTransform::Create("Content", root, kStretched)->gameObject();
    MakeFullScreenImage("Dim", content, kDim);  // takes the presses meant for what lies beneath
    BuildCard(*popup, content);
    // Made after the card and next to it, as a child of the content; it partly overlaps the
    // ribbon's right end.
    Button* close = MakeQuietButton(SharePopupNames::closeButton, content, ArtPaths::closeButton, kClose, "");
    popup->SetParts(*content, root, close);
    if (resultContent) popup->resultParent = resultContent->ref();
    // Hidden only after the parts are set; the root with the component is not switched off.
    content->SetActive(false);
}

}  // namespace content::scenes
