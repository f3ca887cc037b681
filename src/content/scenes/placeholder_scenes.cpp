/*
 * Builds the loading screen and the home screen and registers both builders under their scene
 * names. The loading screen's timer fills a bar, asks for the music and then sends the scene
 * change message; PLAY sends the same message to reach the gameplay scene. Both builders start
 * from BuildScreen, which makes a canvas with its background, and add their parts under it. The
 * free coins button shows a rewarded advertisement, pays into the save and then refreshes the coin
 * label, which reads the balance from that save.
 */
#include "content/scenes/placeholder_scenes.h"

#include <fmt/format.h>

#include "audio/music_manager.h"
#include "content/art/art_paths.h"
#include "content/preparation/preparer.h"
#include "content/scenes/scene_kit.h"
#include "content/scenes/setting_popup_layout.h"
#include "framework/message_key.h"
#include "framework/message_system.h"
#include "framework/scene_name.h"
#include "platform/object.h"
#include "platform/resources.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "platform/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "platform/ui/ui_tweens.h"
#include "save/player_save_load_data.h"
#include "services/master_control.h"

namespace content::scenes {
namespace {
using namespace platform;
using namespace platform::ui;
using game::framework::SceneName;

constexpr float kLoadingSeconds = 1.5f;  // real time, as the loading screen's own progress will be
constexpr float kSubtitleFontSize = 56;
constexpr float kCoinsFontSize = 56;
constexpr RectLayout kLogoLayout{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 480}, {860, 420}};
constexpr RectLayout kSubtitleLayout{{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 200}, {0, 100}};
constexpr RectLayout kLoadingBarLayout{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 360}, {800, 72}};
constexpr RectLayout kActionLayout{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 360}, {520, 180}};
constexpr RectLayout kOfferLayout{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 620}, {700, 160}};
constexpr RectLayout kCoinPanelLayout{{1, 1}, {1, 1}, {1, 1}, {-40, -60}, {340, 100}};
// In the 340 wide coin panel the label is 340 - 100 = 240 wide and its centre sits 40 right of the
// middle, so it spans 90 to 330 and the panel's left 90 units stay free of text.
constexpr RectLayout kCoinsLayout{{0, 0}, {1, 1}, {0.5f, 0.5f}, {40, 0}, {-100, 0}};
constexpr RectLayout kStretched{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
constexpr RectLayout kSettingsLayout{{0, 1}, {0, 1}, {0, 1}, {40, -40}, {130, 130}};
// BuildScreen makes its canvas at order 0, so popups at 100 draw over the home screen.
constexpr int kPopupSortingOrder = 100;

void ChangeScene(SceneName scene) {
    game::framework::MessageSystem::TriggerEvent(game::framework::MessageKey::SceneManager::ChangeScene,
                                                 scene);
}

// The placeholder loading screen: fills its bar, starts the music and asks for the home screen.
class LoadingTimer : public Component {
public:
    UIImage* bar = nullptr;
    void OnStart() override {
        // The bar is used unchecked, so it has to be assigned before the component starts;
        // BuildLoading does so as it adds the timer.
        bar->SetFillAmount(0);
        // The tween and the wait in Finish both take kLoadingSeconds of real time, so the bar is
        // full when the scene change is sent.
        ui::Tweens::FillAmount(*bar, 1, kLoadingSeconds).SetUpdate(true).SetEase(Ease::Linear);
        StartRoutine(Finish());
    }

private:
    Routine Finish() {
        co_await WaitForSecondsRealtime{kLoadingSeconds};
        // The callback holds nothing of this component, so it does not depend on the loading
        // screen still being there, and it looks the manager up when it runs. The scene change
        // below is not part of it.
        preparation::WhenMusicReady([] {
            if (game::audio::MusicManager::instance) game::audio::MusicManager::instance->OnPlayMusic(true);
        });
        ChangeScene(SceneName::Menu);
    }
};

// Shows the saved coin balance when the screen opens and whenever it is told the balance changed.
class CoinLabel : public Component {
public:
    UIText* label = nullptr;
    void OnEnable() override { Refresh(); }
    void Refresh() { label->SetText(fmt::format("{}", game::save::PlayerSaveLoadData().GetCoins())); }
};

// Does nothing without the services. The coins go into the save before the label is looked at, so
// a player who earned them is paid even if the home screen has gone by the time the advertisement
// ends; the reference then tests false and the refresh is skipped.
void OfferFreeCoins(Ref<CoinLabel> balance) {
    game::services::MasterControl* services = game::services::MasterControl::Instance();
    if (!services) return;
    services->ShowRewardedAd([balance](bool rewarded) {
        if (!rewarded) return;
        game::save::PlayerSaveLoadData().UpdateCoin(kFreeCoinsReward);
        if (balance) balance->Refresh();
    });
}

// A canvas with a full-screen background, for one screen.
GameObject* BuildScreen(const std::string& name, std::string_view backgroundPath) {
    Canvas* canvas = MakeScreenCanvas(name + " Canvas", nullptr, 0);
    GameObject* root = &canvas->gameObject();
    UIImage* background = MakeFullScreenImage("Background", root, Color::White());
    background->sprite = Resources::Load<Sprite>(backgroundPath);
    background->raycastTarget = false;
    return root;
}

void BuildLoading() {
    GameObject* root = BuildScreen("Loading", art::ArtPaths::loadingBackground);
    MakeImage("Logo", root, art::ArtPaths::logo, kLogoLayout)->raycastTarget = false;
    MakeLabel("Subtitle", root, "Loading...", kSubtitleFontSize, kSubtitleLayout);
    UIImage* back = MakeImage("LoadingBar", root, art::ArtPaths::loadingBarBack, kLoadingBarLayout);
    UIImage* fill = MakeImage("Fill", &back->gameObject(), art::ArtPaths::loadingBarFill, kStretched);
    fill->type = UIImage::Type::Filled;
    root->AddComponent<LoadingTimer>()->bar = fill;
}

void BuildMenu() {
    GameObject* root = BuildScreen("Menu", art::ArtPaths::menuBackground);
    MakeImage("Logo", root, art::ArtPaths::logo, kLogoLayout)->raycastTarget = false;
    MakeButton(kPlayButtonName, root, "PLAY", art::ArtPaths::greenButton, kActionLayout,
               [] { ChangeScene(SceneName::Gameplay); })
        ->isDefault = true;
    UIImage* panel = MakeImage("CoinPanel", root, art::ArtPaths::coinPanel, kCoinPanelLayout);
    UIText* coins = MakeLabel("Coins", &panel->gameObject(), "", kCoinsFontSize, kCoinsLayout);
    coins->bold = true;
    auto* balance = coins->gameObject().AddComponent<CoinLabel>();
    balance->label = coins;
    // The action keeps a reference to the label rather than a raw pointer, because the
    // advertisement's answer can come after the label is destroyed.
    MakeButton(kFreeCoinsButtonName, root, fmt::format("+{} COINS", kFreeCoinsReward),
               art::ArtPaths::purpleButton, kOfferLayout,
               [balance = balance->RefAs<CoinLabel>()] { OfferFreeCoins(balance); });
    MakeButton(kSettingsButtonName, root, "", art::ArtPaths::settingsButton, kSettingsLayout, [] {
        game::framework::MessageSystem::TriggerEvent(game::framework::MessageKey::Popup::ShowSettingPopup);
    });
    BuildSettingPopup(MakeScreenCanvas("Menu Popups", nullptr, kPopupSortingOrder)->gameObject(), false);
}

}  // namespace

void RegisterPlaceholderScenes() {
    SceneManager::Register(std::string(ToString(SceneName::Loading)), [](Scene&) { BuildLoading(); });
    SceneManager::Register(std::string(ToString(SceneName::Menu)), [](Scene&) { BuildMenu(); });
}

}  // namespace content::scenes
