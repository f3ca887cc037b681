#include "content/scenes/setting_popup_layout.h"

#include <string_view>

#include "content/art/art_paths.h"
#include "content/art/panels.h"
#include "content/scenes/scene_kit.h"
#include "platform/core/object.h"
#include "platform/core/resources.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "ui/base/button_change_sprite.h"
#include "ui/base/ui_animation_button_click.h"
#include "ui/popups/setting_popup.h"

namespace content::scenes {
namespace {
using art::ArtPaths;
using namespace platform;
using namespace platform::ui;

constexpr RectLayout kPanelLayout{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -20}, {900, 900}};
// The ribbon sits across the panel's top edge.
constexpr RectLayout kHeaderLayout{
    {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, art::Panels::kHeader.AsVector()};
// Stretched over the 800-wide ribbon and 120 narrower, so the title has 680 units, raised by 14.
constexpr RectLayout kTitleLayout{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 14}, {-120, 0}};
// Centred 20 units in from the panel's top right corner. Being 150 wide, the button reaches 75 -
// 20 = 55 units past both edges.
constexpr RectLayout kCloseLayout{{1, 1}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {150, 150}};
// Stretched along the panel's bottom edge with its pivot at the bottom: the text occupies the
// strip from 50 to 110 units above that edge.
constexpr RectLayout kVersionLayout{{0, 0}, {1, 0}, {0.5f, 0}, {0, 50}, {0, 60}};

// A row: a round badge with the switch's icon, its name, and the switch itself.
constexpr Vector2 kRowSize{800, 170};
// Rows are placed by their centres, measured from the panel's centre: 185, -25 and -235. A spacing
// of 210 with rows 170 tall leaves gaps of 40. The last row ends at -320 and the version strip
// begins at -340, so a fourth row would not fit without new numbers.
constexpr float kFirstRowY = 185;
constexpr float kRowSpacing = 210;
constexpr RectLayout kBadgeLayout{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {150, 150}};
constexpr RectLayout kIconLayout{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 4}, {96, 96}};
// The name starts 180 from the row's left, 30 past the badge. Its width is 800 - 460 = 340, so it
// ends at 520, and the switch begins at 800 - 260 = 540. A longer caption or a wider switch has to
// respect that gap of 20.
constexpr RectLayout kNameLayout{{0, 0}, {1, 1}, {0, 0.5f}, {180, 0}, {-460, 0}};
constexpr RectLayout kSwitchLayout{{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {260, 120}};

constexpr float kTitleFontSize = 72;
constexpr float kNameFontSize = 58;
constexpr float kVersionFontSize = 40;
constexpr Color kVersionInk = kPanelInk.WithAlpha(0.6f);  // quieter than the switches' names
constexpr Color kTransparent = Color::White().WithAlpha(0);

// What differs between the switch rows. The texts are views and pointers, not copies, so they must
// refer to storage that outlives the record, as the constants below do.
struct SwitchArt {
    const char* objectName;
    const char* caption;
    std::string_view iconOn;
    std::string_view iconOff;
};

constexpr SwitchArt kMusic{kSettingMusicSwitchName, "Music", ArtPaths::musicOn, ArtPaths::musicOff};
constexpr SwitchArt kSound{kSettingSoundSwitchName, "Sound", ArtPaths::soundOn, ArtPaths::soundOff};
constexpr SwitchArt kVibration{kSettingVibrationSwitchName, "Vibration", ArtPaths::vibrateOn,
                               ArtPaths::vibrateOff};

std::shared_ptr<Sprite> SpriteAt(std::string_view path) {
    return Resources::Load<Sprite>(path);
}

// A switch row: the whole row takes the click, and the switch is tinted while pressed.
game::ui::ButtonChangeSprite* BuildSwitch(GameObject& panel, const SwitchArt& art, int row) {
    const RectLayout rowLayout{{0.5f, 0.5f},
                               {0.5f, 0.5f},
                               {0.5f, 0.5f},
                               {0, kFirstRowY - kRowSpacing * static_cast<float>(row)},
                               kRowSize};
    RectTransform* rowRect = RectTransform::Create(art.objectName, &panel, rowLayout);
    GameObject& object = rowRect->gameObject();
    object.AddComponent<UIImage>()->color = kTransparent;  // the row's hit area

    UIImage* badge = MakeImage("Badge", &object, ArtPaths::roundButton, kBadgeLayout);
    badge->raycastTarget = false;
    UIImage* icon = MakeImage("Icon", &badge->gameObject(), art.iconOn, kIconLayout);
    icon->raycastTarget = false;
    UIText* name = MakeLabel("Name", &object, art.caption, kNameFontSize, kNameLayout);
    name->alignment = TextAnchor::MiddleLeft;
    name->bold = true;
    name->color = kPanelInk;
    UIImage* knob = MakeImage("Switch", &object, ArtPaths::switchOnPanel, kSwitchLayout);
    knob->raycastTarget = false;

    Button* button = AddButton(object, *knob);
    button->SetTargetGraphic(knob);
    object.AddComponent<game::ui::UIAnimationButtonClick>();

    auto* toggle = object.AddComponent<game::ui::ButtonChangeSprite>();
    toggle->button = button->RefAs<Button>();
    toggle->image = icon->RefAs<UIImage>();
    toggle->selectIcon = SpriteAt(art.iconOn);
    toggle->unSelectIcon = SpriteAt(art.iconOff);
    toggle->panel = knob->RefAs<UIImage>();
    toggle->selectPanel = SpriteAt(ArtPaths::switchOnPanel);
    toggle->unSelectPanel = SpriteAt(ArtPaths::switchOffPanel);
    return toggle;
}

Button* BuildCloseButton(GameObject& panel) {
    UIImage* image = MakeImage(kSettingCloseButtonName, &panel, ArtPaths::closeButton, kCloseLayout);
    image->gameObject().AddComponent<game::ui::UIAnimationButtonClick>();
    Button* button = AddButton(*image);
    button->isDefault = true;  // Enter or Space close the settings, never flip a switch
    return button;
}

}  // namespace

// The flag goes straight to the component's constructor; the layout is the same for both kinds of
// popup.
void BuildSettingPopup(GameObject& popupLayer, bool isPauseGame) {
    GameObject& root = RectTransform::Create("SettingPopup", &popupLayer, kStretched)->gameObject();
    auto* popup = root.AddComponent<game::ui::SettingPopup>(isPauseGame);
    GameObject& content = RectTransform::Create("Content", &root, kStretched)->gameObject();
    // The white colour leaves the sprite's own colours and transparency unchanged.
    MakeFullScreenImage("Dim", &content, Color::White())->sprite = SpriteAt(ArtPaths::dim);

    UIImage* panelImage = MakeImage("Panel", &content, ArtPaths::popupPanel, kPanelLayout);
    // The panel's art is stretched to the full 900 by 900, the size the rows and corner offsets
    // are counted from.
    panelImage->preserveAspect = false;
    GameObject& panel = panelImage->gameObject();
    UIImage* header = MakeImage("Header", &panel, ArtPaths::headerPanel, kHeaderLayout);
    header->raycastTarget = false;
    MakeLabel("Title", &header->gameObject(), "SETTINGS", kTitleFontSize, kTitleLayout)->bold = true;

    // The numbers are the rows from top to bottom, so reordering the switches means changing them,
    // not the order of these calls.
    popup->musicButton = BuildSwitch(panel, kMusic, 0)->RefAs<game::ui::ButtonChangeSprite>();
    popup->soundButton = BuildSwitch(panel, kSound, 1)->RefAs<game::ui::ButtonChangeSprite>();
    popup->vibraButton = BuildSwitch(panel, kVibration, 2)->RefAs<game::ui::ButtonChangeSprite>();
    UIText* version = MakeLabel("Version", &panel, "", kVersionFontSize, kVersionLayout);
    version->color = kVersionInk;
    popup->txtVersion = version->RefAs<UIText>();

    // The close button is created here, after the header, whose right end it partly covers.
    popup->SetParts(content, &root, BuildCloseButton(panel));
    content.SetActive(false);
}

// The switch icons are read from the same records that BuildSwitch uses, so a changed icon is
// picked up here by itself. The other paths are written out, and a sprite newly added to the
// layout needs its own entry. Each path is copied into a string the caller owns.
std::vector<std::string> SettingPopupArt() {
    std::vector<std::string> paths;
    for (std::string_view path :
         {ArtPaths::dim, ArtPaths::popupPanel, ArtPaths::headerPanel, ArtPaths::closeButton,
          ArtPaths::roundButton, ArtPaths::switchOnPanel, ArtPaths::switchOffPanel, kMusic.iconOn,
          kMusic.iconOff, kSound.iconOn, kSound.iconOff, kVibration.iconOn, kVibration.iconOff})
        paths.emplace_back(path);
    return paths;
}

}  // namespace content::scenes
