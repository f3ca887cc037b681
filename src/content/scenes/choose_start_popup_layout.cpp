#include "content/scenes/choose_start_popup_layout.h"

#include <string>

#include "content/art/art_paths.h"
#include "content/art/panels.h"
#include "content/scenes/popup_kit.h"
#include "content/scenes/scene_kit.h"
#include "platform/core/object.h"
#include "platform/core/resources.h"
#include "platform/render/skeleton.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/skeleton_graphic.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "ui/base/animation_ui.h"
#include "ui/popups/choose_start_popup.h"

namespace content::scenes {
namespace {
using art::ArtPaths;
using namespace platform;
using namespace platform::ui;

constexpr RectLayout kPanelLayout = Centred({0, 40}, art::Panels::kPopup.AsVector());
constexpr RectLayout kHeaderLayout = Centred({0, 560}, art::Panels::kHeader.AsVector());
constexpr RectLayout kTitleLayout{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 16}, {-80, 0}};
// From the top down, each clear of the next: the hint's two lines; the creature, its feet on its
// box's bottom, with room left above the box for what a look wears over its head (a sprout, a
// crown, a pair of wings rise up to a quarter of the box above it); its level; the button. The
// rays behind the creature fade out before the hint, which is drawn over them anyway.
constexpr RectLayout kHintLayout = Centred({0, 410}, {780, 110});
constexpr RectLayout kRaysLayout = Centred({0, 50}, {560, 560});
constexpr RectLayout kAvatarLayout = Centred({0, 50}, {400, 400});
constexpr RectLayout kLevelLayout = Centred({0, -215}, {600, 130});
constexpr RectLayout kTryLayout = Centred({0, -370}, {600, 170});
constexpr RectLayout kTryCaptionLayout{
    {0, 0}, {1, 1}, {0.5f, 0.5f}, {75, 0}, {-190, 0}};  // right of the icon
constexpr RectLayout kTryIconLayout{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {36, 0}, {104, 104}};
constexpr Vector2 kNoThanksPosition{0, -710};

constexpr float kTitleFontSize = 72;
constexpr float kHintFontSize = 46;
constexpr float kLevelFontSize = 104;
constexpr float kTryFontSize = 54;
constexpr Color kInkColor = Color::Hex(0x4A2C6E);    // dark purple on the light panel
constexpr Color kLevelColor = Color::Hex(0xFF8A1E);  // the level in the game's orange

UIText* Caption(const std::string& name, GameObject* parent, const std::string& text, float size,
                const RectLayout& layout, Color color) {
    UIText* label = MakeLabel(name, parent, text, size, layout);
    label->bold = true;
    label->color = color;
    return label;
}

}  // namespace

void BuildChooseStartPopup(GameObject& popupLayer) {
    GameObject& root = RectTransform::Create("ChooseStartPopup", &popupLayer, kStretched)->gameObject();
    auto* popup = root.AddComponent<game::ui::ChooseStartPopup>();
    GameObject& content = RectTransform::Create("Content", &root, kStretched)->gameObject();

    UIImage* dim = MakeFullScreenImage("Dim", &content, Color::White());  // also catches the touches behind
    dim->sprite = Resources::Load<Sprite>(ArtPaths::dim);
    MakeImage("Panel", &content, ArtPaths::popupPanel, kPanelLayout);
    UIImage* header = MakeImage("Header", &content, ArtPaths::headerPanel, kHeaderLayout);
    Caption("Title", &header->gameObject(), "HEAD START", kTitleFontSize, kTitleLayout, Color::White());
    UIImage* rays = MakeImage("Rays", &content, ArtPaths::rays, kRaysLayout);
    rays->raycastTarget = false;
    Caption("Hint", &content, "Watch a video to start at a higher level!", kHintFontSize, kHintLayout,
            kInkColor);
    auto* avatar = RectTransform::Create("Avatar", &content, kAvatarLayout)
                       ->gameObject()
                       .AddComponent<SkeletonGraphic>();
    avatar->skeletonData = Resources::Load<SkeletonData>(ArtPaths::creatureSkeleton);
    avatar->unscaledTime = true;  // the game is paused while the popup is open
    avatar->raycastTarget = false;
    UIText* level =
        Caption(std::string(kStartLevelLabel), &content, "", kLevelFontSize, kLevelLayout, kLevelColor);
    level->gameObject().AddComponent<game::ui::AnimationUI>();

    Button* tryButton =
        MakePopupButton(kStartHeadStartButton, &content, "", ArtPaths::greenButton, kTryLayout);
    tryButton->gameObject().AddComponent<game::ui::AnimationUI>();
    MakeImage("AdIcon", &tryButton->gameObject(), ArtPaths::ad, kTryIconLayout)->raycastTarget = false;
    Caption("Label", &tryButton->gameObject(), "START HERE", kTryFontSize, kTryCaptionLayout, Color::White());

    Button* noThanks = MakeNoThanksButton(kStartNoThanksButton, &content, kNoThanksPosition);

    popup->SetParts(content, &root, noThanks);
    popup->tryButton = tryButton->RefAs<Button>();
    popup->effect = rays->gameObject().ref();
    popup->txtlevel = level->RefAs<UIText>();
    popup->avatarCharacter = avatar->RefAs<SkeletonGraphic>();
    content.SetActive(false);
}

}  // namespace content::scenes
