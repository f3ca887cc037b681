#include "content/scenes/menu_scene.h"

#include <string>

#include "content/art/art_paths.h"
#include "content/scenes/scene_kit.h"
#include "content/scenes/ranking_popup_layout.h"
#include "content/scenes/setting_popup_layout.h"
#include "framework/scene_name.h"
#include "platform/core/object.h"
#include "platform/core/resources.h"
#include "platform/core/scene.h"
#include "platform/render/skeleton.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/skeleton_graphic.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "ui/base/animation_ui.h"
#include "ui/base/ui_animation_button_click.h"
#include "ui/screens/menu_ui.h"

namespace content::scenes {
namespace {
using art::ArtPaths;
using namespace platform;
using namespace platform::ui;

constexpr int kScreenSorting = 0;
constexpr int kPopupSorting = 20;  // the popups opened from home (settings, leaderboard) over the screen

constexpr RectLayout kLogoLayout{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 420}, {860, 420}};
// Anchor and pivot are both the top right corner, so the panel keeps 40 units from the right edge
// and 60 from the top on any canvas size.
constexpr RectLayout kCoinPanelLayout{{1, 1}, {1, 1}, {1, 1}, {-40, -60}, {340, 100}};
// The label is 340 - 100 = 240 wide and shifted right by 40, so it covers 90 to 330 of the panel
// and leaves the left end free.
constexpr RectLayout kCoinsLayout{{0, 0}, {1, 1}, {0.5f, 0.5f}, {40, 0}, {-100, 0}};
// Placed by its lower edge at 560. The two round buttons below end at 330 + 150 = 480, a gap of
// 80.
constexpr RectLayout kPlayLayout{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 560}, {520, 180}};
// This and the leaderboard button mirror each other at -150 and 150; both are 150 wide, which
// leaves 150 between them.
constexpr RectLayout kSettingsLayout{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {-150, 330}, {150, 150}};
constexpr RectLayout kRankLayout{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {150, 330}, {150, 150}};
// Stretched across the full width at the bottom, 60 high and starting 60 above the edge.
constexpr RectLayout kVersionLayout{{0, 0}, {1, 0}, {0.5f, 0}, {0, 60}, {0, 60}};
constexpr float kCoinsFontSize = 56;
constexpr float kVersionFontSize = 36;
constexpr Color kVersionColor = Color::Hex(0x5A3E8E);  // on the clouds at the bottom

// A button that the home screen wires; it shrinks while pressed.
Button* ScreenButton(std::string_view name, GameObject* parent, const std::string& caption,
                     std::string_view sprite, const RectLayout& layout) {
    // No action is given here, hence the null; MenuUI gets the button through its fields.
    Button* button = MakeButton(std::string(name), parent, caption, sprite, layout, nullptr);
    button->gameObject().AddComponent<game::ui::UIAnimationButtonClick>();
    return button;
}

void BuildScreen() {
    Canvas* canvas = MakeScreenCanvas("Menu Canvas", nullptr, kScreenSorting);
    GameObject* root = &canvas->gameObject();
    UIImage* background = MakeFullScreenImage("Background", root, Color::White());
    background->sprite = Resources::Load<Sprite>(ArtPaths::menuBackground);
    // The background covers the whole screen, so it is taken out of touch handling.
    background->raycastTarget = false;

    auto* logo =
        RectTransform::Create("Logo", root, kLogoLayout)->gameObject().AddComponent<SkeletonGraphic>();
    logo->skeletonData = Resources::Load<SkeletonData>(ArtPaths::logoSkeleton);
    logo->raycastTarget = false;

    UIImage* panel = MakeImage("CoinPanel", root, ArtPaths::coinPanel, kCoinPanelLayout);
    // The amount starts empty, so no made-up number is visible before the screen fills it in.
    UIText* coins =
        MakeLabel(std::string(kMenuCoinLabel), &panel->gameObject(), "", kCoinsFontSize, kCoinsLayout);
    coins->bold = true;

    Button* play = ScreenButton(kMenuPlayButton, root, "PLAY", ArtPaths::greenButton, kPlayLayout);
    play->gameObject().AddComponent<game::ui::AnimationUI>();
    play->isDefault = true;  // Enter or Space starts a run
    Button* settings = ScreenButton(kMenuSettingsButton, root, "", ArtPaths::settingsButton, kSettingsLayout);
    Button* rank = ScreenButton(kMenuRankButton, root, "", ArtPaths::leaderboardButton, kRankLayout);

    UIText* version = MakeLabel("Version", root, "", kVersionFontSize, kVersionLayout);
    version->color = kVersionColor;

    // The component is added after the parts exist, and its links are set in one place. A new
    // button on this screen needs a link here as well as an object above.
    auto* screen = root->AddComponent<game::ui::MenuUI>();
    screen->SetCanvas(*canvas);
    screen->logo = logo->RefAs<SkeletonGraphic>();
    screen->startButton = play->RefAs<Button>();
    screen->settingButton = settings->RefAs<Button>();
    screen->rankButton = rank->RefAs<Button>();
    screen->coinText = coins->RefAs<UIText>();
    screen->txtVersion = version->RefAs<UIText>();
}

// The home screen's popups are built under this canvas's "Popups" object.
GameObject& BuildPopupLayer() {
    // The popups need a canvas of their own because sorting is set per canvas: 20 puts them over
    // the screen's 0.
    Canvas* canvas = MakeScreenCanvas("Popup Canvas", nullptr, kPopupSorting);
    return RectTransform::Create("Popups", &canvas->gameObject(), kStretched)->gameObject();
}

void BuildMenu() {
    BuildScreen();
    GameObject& popups = BuildPopupLayer();
    // False marks the home screen's copy of the settings; the play scene passes true.
    BuildSettingPopup(popups, false);
    BuildRankingPopup(popups);
}

}  // namespace

// The builder runs when the scene manager opens the scene, so nothing is created at registration.
void RegisterMenuScene() {
    SceneManager::Register(std::string(ToString(game::framework::SceneName::Menu)),
                           [](Scene&) { BuildMenu(); });
}

}  // namespace content::scenes
