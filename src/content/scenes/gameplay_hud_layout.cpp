#include "content/scenes/gameplay_hud_layout.h"

#include <array>
#include <string>

#include "content/art/art_paths.h"
#include "content/scenes/scene_kit.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "ui/base/ui_animation_button_click.h"
#include "ui/hud/gameplay_ui.h"

namespace content::scenes {
namespace {
using art::ArtPaths;
using game::rules::BoosterType;
using game::ui::GameplayUI;
using platform::Color;
using platform::GameObject;
using platform::Ref;
using platform::Vector2;
using platform::ui::Button;
using platform::ui::RectLayout;
using platform::ui::RectTransform;
using platform::ui::TextAnchor;
using platform::ui::UIImage;
using platform::ui::UIText;

constexpr Vector2 kTopLeft{0, 1};
constexpr Vector2 kTop{0.5f, 1};
constexpr Vector2 kTopRight{1, 1};
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kBottom{0.5f, 0};
constexpr Vector2 kLeft{0, 0.5f};

// ---- The top: pause, coins ----
constexpr RectLayout kPauseLayout{kTopLeft, kTopLeft, kTopLeft, {36, -44}, {130, 130}};
// The panel's middle is 58 + 50 = 108 below the top edge, level with the pause button's at 44 + 65
// = 109.
constexpr RectLayout kCoinPanelLayout{kTopRight, kTopRight, kTopRight, {-36, -58}, {340, 100}};
// The coin drawn at the panel's left end, where the coin fly lands.
constexpr RectLayout kCoinSpotLayout{kLeft, kLeft, kCentre, {50, 0}, {90, 90}};
// In the 340-wide panel the label is 230 wide and runs from 100 to 330, starting just past the
// coin spot, which ends at 95.
constexpr RectLayout kCoinLabelLayout{{0, 0}, {1, 1}, kCentre, {45, 0}, {-110, 0}};
constexpr float kCoinFontSize = 56;

// ---- The experience row: avatar, bar, avatar ----
constexpr float kExpRowY = -272;
constexpr Vector2 kAvatarSize{150, 150};
// Larger than the avatar by 28, which leaves a border of 14 on each side.
constexpr Vector2 kAvatarFrameSize{178, 178};
constexpr RectLayout kCurrentAvatarLayout{kTopLeft, kTopLeft, kCentre, {118, kExpRowY}, kAvatarFrameSize};
constexpr RectLayout kNextAvatarLayout{kTopRight, kTopRight, kCentre, {-118, kExpRowY}, kAvatarFrameSize};
constexpr RectLayout kAvatarLayout{kCentre, kCentre, kCentre, {0, 0}, kAvatarSize};
// On the 1080-wide canvas the bar runs from 230 to 850. The left frame ends at 118 + 89 = 207 and
// the right one mirrors it, so widening the bar by more than 23 at each end would run into them.
constexpr RectLayout kExpBarLayout{kTop, kTop, kCentre, {0, kExpRowY}, {620, 62}};
constexpr RectLayout kExpLabelLayout{kStretched.anchorMin, kStretched.anchorMax, kCentre, {0, 2}, {0, 0}};
constexpr float kExpFontSize = 42;

// ---- Gauges: an icon, a bar and its fill ----
constexpr Vector2 kGaugeSize{330, 46};
// Spans -50 to 34 from the gauge's left edge, so the icon sticks out to the left and covers the
// first 4 units of the bar, which starts at 30.
constexpr RectLayout kGaugeIconLayout{kLeft, kLeft, kCentre, {-8, 0}, {84, 84}};
constexpr RectLayout kGaugeBarLayout{kLeft, kLeft, kLeft, {30, 0}, kGaugeSize};
// The combo's count stands above its gauge, clear of the next look's avatar.
constexpr RectLayout kComboGaugeLayout{kTopRight, kTopRight, {1, 0.5f}, {-60, -500}, {380, 84}};
constexpr RectLayout kShieldGaugeLayout{kTopLeft, kTopLeft, kLeft, {60, -420}, {380, 84}};
// Stacked 90 below the shield gauge; at a height of 84 each, 6 units stay free between them.
constexpr RectLayout kMaxLevelGaugeLayout{kTopLeft, kTopLeft, kLeft, {60, -510}, {380, 84}};
// The pivot is at the label's bottom, 4 above the gauge's top edge. With the gauge's top at -458,
// the label reaches from -454 to -364 and just clears the avatar frame, which ends at -272 - 89 =
// -361.
constexpr RectLayout kComboLabelLayout{kTop, kTop, {0.5f, 0}, {20, 4}, {240, 90}};
constexpr float kComboFontSize = 84;
constexpr Color kComboColor = Color::Hex(0xFFE36E);

// ---- The warning banner ----
// Below the gauges, which go on counting while it shows.
constexpr RectLayout kWarningLayout{kCentre, kCentre, kCentre, {0, 200}, {1000, 220}};
constexpr RectLayout kWarningIconLayout{kLeft, kLeft, kCentre, {120, 0}, {150, 150}};
// On the 1000-wide banner the title runs from 220 to 980, and the icon from 45 to 195.
constexpr RectLayout kWarningTitleLayout{{0, 0}, {1, 1}, kCentre, {100, 0}, {-240, 0}};
constexpr float kWarningFontSize = 58;

// ---- Missed boosters along the bottom, one slot per kind ----
constexpr float kBoosterRowY = 150;
// Must stay above the button's width of 150; the rest, 20, is the gap between neighbours.
constexpr float kBoosterSlotStep = 170;
constexpr Vector2 kBoosterButtonSize{150, 150};
constexpr RectLayout kBoosterIconLayout{kCentre, kCentre, kCentre, {0, 4}, {112, 112}};
// Centred 22 inside the button's lower right corner with a half size of 32, so the badge sticks
// out by 10 on both sides of that corner.
constexpr RectLayout kBoosterAdLayout{{1, 0}, {1, 0}, kCentre, {-22, 22}, {64, 64}};

// Ties a booster kind to its button's object name and to the GameplayUI field that refers to the
// button. The pointer to member lets a single loop fill six separate fields.
struct BoosterSlot {
    BoosterType type;
    std::string_view name;
    Ref<Button> GameplayUI::*field;
};
// The order here is the order on screen, from left to right. Both BuildBoosterButtons and
// HudBoosterButton read this table, so the name looked up is the name the button was created with.
constexpr std::array<BoosterSlot, 6> kBoosterSlots{{
    {BoosterType::LifeBooster, kHudBoostLifeButton, &GameplayUI::boostLifeButton},
    {BoosterType::ShieldBooster, kHudBoostShieldButton, &GameplayUI::boostShieldButton},
    {BoosterType::ExpBooster, kHudBoostExpButton, &GameplayUI::boostExpButton},
    {BoosterType::Boom, kHudBoomButton, &GameplayUI::boomButton},
    {BoosterType::MaxLevelBooster, kHudBoostLevelMaxButton, &GameplayUI::boostLevelMaxButton},
    {BoosterType::Chest, kHudChestButton, &GameplayUI::chestButton},
}};

// Makes a picture that does not take the pointer, so one lying over a button leaves the press to
// the button.
UIImage* Decoration(const std::string& name, GameObject* parent, std::string_view path,
                    const RectLayout& layout) {
    UIImage* image = MakeImage(name, parent, path, layout);
    image->raycastTarget = false;
    return image;
}

// A button that only presses: GameplayUI plays the click sound with its own action.
Button* MakeHudButton(std::string_view name, GameObject* parent, std::string_view path,
                      const RectLayout& layout) {
    UIImage* image = MakeImage(std::string(name), parent, path, layout);
    GameObject& object = image->gameObject();
    object.AddComponent<game::ui::UIAnimationButtonClick>();
    return AddButton(*image);
}

// Makes the moving part of a bar: a filled image shows only the share given by its fill amount, so
// progress changes that amount and not the rectangle. Keeping the aspect is off because the
// picture has to cover the whole bar.
UIImage* Fill(GameObject* parent, std::string_view path, const RectLayout& layout) {
    UIImage* fill = Decoration("Fill", parent, path, layout);
    fill->preserveAspect = false;
    fill->type = UIImage::Type::Filled;
    return fill;
}

struct Gauge {
    GameObject* root;
    UIImage* fill;
};

// Builds the back with the fill inside it, then the icon, and returns the root to show or hide and
// the fill to drive. The root is inactive on return, which hides the whole gauge.
Gauge MakeGauge(const std::string& name, GameObject* parent, const RectLayout& layout, std::string_view icon,
                std::string_view fillPath) {
    GameObject* root = &RectTransform::Create(name, parent, layout)->gameObject();
    UIImage* back = Decoration("Back", root, ArtPaths::gaugeBack, kGaugeBarLayout);
    back->preserveAspect = false;
    UIImage* fill = Fill(&back->gameObject(), fillPath, kStretched);
    // Created after the bar, so the icon covers the bar's left end.
    Decoration("Icon", root, icon, kGaugeIconLayout);
    root->SetActive(false);
    return {root, fill};
}

void BuildTopRow(GameplayUI& hud, GameObject* root, HudFlyTargets& targets) {
    hud.pauseButton =
        MakeHudButton(kHudPauseButton, root, ArtPaths::pauseButton, kPauseLayout)->RefAs<Button>();

    // The panel gets a full-size parent of its own, and the HUD keeps a reference to both, so the
    // panel can be put back in its place after it has been moved elsewhere.
    GameObject* coinParent = &RectTransform::Create("CoinParent", root, kStretched)->gameObject();
    UIImage* panel = Decoration("Coins", coinParent, ArtPaths::coinPanel, kCoinPanelLayout);
    panel->preserveAspect = false;
    // An empty marker without a picture. Being a child of the panel, it moves along with it, and
    // so does the point where coins land.
    GameObject* spot =
        &RectTransform::Create("CoinSpot", &panel->gameObject(), kCoinSpotLayout)->gameObject();
    UIText* coins = MakeLabel("Text", &panel->gameObject(), "0", kCoinFontSize, kCoinLabelLayout);
    coins->bold = true;
    coins->richText = false;
    hud.coins = panel->gameObject().ref();
    hud.coinParent = coinParent->ref();
    hud.txtCoin = coins->RefAs<UIText>();
    targets.coinCounter = spot;
}

// Returns the picture inside the frame, not the frame, so changing the sprite through the HUD's
// reference leaves the frame as it is.
UIImage* MakeAvatar(const std::string& name, GameObject* root, const RectLayout& layout, int displayLevel) {
    UIImage* frame = Decoration(name, root, ArtPaths::avatarFrame, layout);
    return Decoration("Avatar", &frame->gameObject(), ArtPaths::Avatar(displayLevel), kAvatarLayout);
}

void BuildExpRow(GameplayUI& hud, GameObject* root, HudFlyTargets& targets) {
    // Levels 1 and 2 are the starting pictures: the current look and the one after it.
    hud.currentPlayerLevelIcon = MakeAvatar("CurrentAvatar", root, kCurrentAvatarLayout, 1)->RefAs<UIImage>();
    hud.nextPlayerLevelIcon = MakeAvatar("NextAvatar", root, kNextAvatarLayout, 2)->RefAs<UIImage>();

    UIImage* bar = Decoration("ExpBar", root, ArtPaths::expBarBack, kExpBarLayout);
    bar->preserveAspect = false;
    UIImage* fill = Fill(&bar->gameObject(), ArtPaths::expBarFill, kStretched);
    // Empty, to agree with the label's starting text of 0.
    fill->SetFillAmount(0);
    UIText* total = MakeLabel("Exp", &bar->gameObject(), "0", kExpFontSize, kExpLabelLayout);
    total->bold = true;
    total->richText = false;
    hud.levelFill = fill->RefAs<UIImage>();
    hud.txtCurrentExp = total->RefAs<UIText>();
    targets.expBar = &bar->gameObject();
}

void BuildGauges(GameplayUI& hud, GameObject* root) {
    const Gauge combo = MakeGauge("Combo", root, kComboGaugeLayout, ArtPaths::combo, ArtPaths::comboFill);
    UIText* count = MakeLabel("Count", combo.root, "", kComboFontSize, kComboLabelLayout);
    count->bold = true;
    count->color = kComboColor;
    // Aligned to the bottom, so the count stays close to the gauge whatever the height of its
    // text.
    count->alignment = TextAnchor::LowerCenter;
    hud.comboProgress = combo.root->ref();
    hud.comboFill = combo.fill->RefAs<UIImage>();
    hud.txtCombo = count->RefAs<UIText>();

    const Gauge shield = MakeGauge("Shield", root, kShieldGaugeLayout,
                                   ArtPaths::BoosterIcon(BoosterType::ShieldBooster), ArtPaths::shieldFill);
    hud.shieldProgress = shield.root->ref();
    hud.shieldFill = shield.fill->RefAs<UIImage>();

    const Gauge maxLevel =
        MakeGauge("MaxLevel", root, kMaxLevelGaugeLayout, ArtPaths::BoosterIcon(BoosterType::MaxLevelBooster),
                  ArtPaths::maxLevelFill);
    hud.maxLevelProgress = maxLevel.root->ref();
    hud.maxLevelFill = maxLevel.fill->RefAs<UIImage>();
}

void BuildWarning(GameplayUI& hud, GameObject* root) {
    UIImage* banner = Decoration("Warning", root, ArtPaths::warningPanel, kWarningLayout);
    banner->preserveAspect = false;
    GameObject* panel = &banner->gameObject();
    // Both icons take the same spot and both are left active inside the hidden panel, so whoever
    // shows a warning has to switch one on and the other off.
    hud.waveIconWarning =
        Decoration("WaveIcon", panel, ArtPaths::wave, kWarningIconLayout)->gameObject().ref();
    hud.bossIconWarning =
        Decoration("BossIcon", panel, ArtPaths::boss, kWarningIconLayout)->gameObject().ref();
    UIText* title = MakeLabel("Title", panel, "", kWarningFontSize, kWarningTitleLayout);
    title->bold = true;
    title->richText = false;
    hud.title = title->RefAs<UIText>();
    hud.warningPanel = panel->ref();
    // Hides the title and the icons along with the banner.
    panel->SetActive(false);
}

void BuildBoosterButtons(GameplayUI& hud, GameObject* root) {
    // Centres the row: with six slots the first lies at -170 * 5 / 2 = -425 and the last at 425.
    // The outer buttons end at 500, within the canvas's half width of 540, so a seventh slot at
    // this step would not fit.
    const float firstX = -kBoosterSlotStep * (kBoosterSlots.size() - 1) / 2;
    for (std::size_t slot = 0; slot < kBoosterSlots.size(); ++slot) {
        const BoosterSlot& booster = kBoosterSlots[slot];
        const RectLayout layout{
            kBottom, kBottom, kCentre, {firstX + kBoosterSlotStep * slot, kBoosterRowY}, kBoosterButtonSize};
        Button* button = MakeHudButton(booster.name, root, ArtPaths::roundButton, layout);
        GameObject* object = &button->gameObject();
        Decoration("Icon", object, ArtPaths::BoosterIcon(booster.type), kBoosterIconLayout);
        Decoration("Ad", object, ArtPaths::ad, kBoosterAdLayout);
        // Each button keeps its own slot even while others are hidden, so the visible ones do not
        // close up.
        object->SetActive(false);
        // The member access binds first, so this reads the pointer from the table's row and then
        // picks that field of the HUD.
        hud.*booster.field = button->RefAs<Button>();
    }
}

}  // namespace

// Finds the button's object name by a search through the table; Boom, for example, gives
// kHudBoomButton.
std::string_view HudBoosterButton(BoosterType boosterType) {
    for (const BoosterSlot& slot : kBoosterSlots)
        if (slot.type == boosterType) return slot.name;
    // A kind without a slot gives an empty name, which callers have to check for.
    return {};
}

HudFlyTargets BuildGameplayHud(GameObject& hudCanvas) {
    auto* hud = hudCanvas.AddComponent<GameplayUI>();
    // The canvas is handed over only if the object has one; without it the HUD is still built.
    if (auto* canvas = hudCanvas.GetComponent<platform::ui::Canvas>()) hud->SetCanvas(*canvas);
    GameObject* root = &hudCanvas;

    // First, so that everything else is drawn over the flash.
    UIImage* flash = MakeImage("HitAndDanger", root, ArtPaths::hitFlash, kStretched);
    // The flash has to cover the screen whatever its proportions, so the picture may be distorted.
    flash->preserveAspect = false;
    // It covers the whole screen, so otherwise it could take presses meant for what lies behind
    // the HUD.
    flash->raycastTarget = false;
    flash->gameObject().SetActive(false);
    hud->effectHitAndDanger = flash->gameObject().ref();

    HudFlyTargets targets;
    BuildTopRow(*hud, root, targets);
    BuildExpRow(*hud, root, targets);
    BuildGauges(*hud, root);
    BuildWarning(*hud, root);
    BuildBoosterButtons(*hud, root);
    // The places are plain pointers to objects of this HUD, so they are valid only as long as
    // those objects exist.
    return targets;
}

}  // namespace content::scenes
