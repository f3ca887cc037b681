#include "content/scenes/placeholder_scenes.h"

#include <fmt/format.h>

#include "audio/music_manager.h"
#include "content/scenes/scene_kit.h"
#include "framework/message_key.h"
#include "framework/message_system.h"
#include "framework/scene_name.h"
#include "save/player_save_load_data.h"
#include "services/master_control.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace content {
namespace {
using namespace platform;
using game::SceneName;

constexpr float kLoadingSeconds = 1.5f;  // real time, as the loading screen's own progress will be
constexpr float kTitleFontSize = 120;
constexpr float kSubtitleFontSize = 56;
constexpr RectLayout kTitleLayout{{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 420}, {0, 200}};
constexpr RectLayout kSubtitleLayout{{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 260}, {0, 100}};
constexpr RectLayout kActionLayout{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 360}, {520, 180}};
constexpr RectLayout kOfferLayout{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 620}, {700, 160}};
constexpr RectLayout kCoinsLayout{{1, 1}, {1, 1}, {1, 1}, {-60, -80}, {600, 100}};
constexpr float kCoinsFontSize = 64;

void ChangeScene(SceneName scene) {
    game::MessageSystem::TriggerEvent(game::MessageKey::SceneManager::ChangeScene, scene);
}

// The placeholder loading screen: asks for the home screen once its time is up.
class LoadingTimer : public Component {
public:
    void OnStart() override { StartRoutine(Finish()); }

private:
    Routine Finish() {
        co_await WaitForSecondsRealtime{kLoadingSeconds};
        if (game::MusicManager::instance) game::MusicManager::instance->OnPlayMusic(true);
        ChangeScene(SceneName::Menu);
    }
};

// The coin balance, kept up to date from the saved record.
class CoinLabel : public Component {
public:
    UIText* label = nullptr;
    void Update() override { label->text = fmt::format("<color=#FFD54A>{}</color> coins", game::PlayerSaveLoadData().GetCoins()); }
};

void OfferFreeCoins() {
    game::MasterControl* services = game::MasterControl::Instance();
    if (!services) return;
    services->ShowRewardedAd([](bool rewarded) {
        if (rewarded) game::PlayerSaveLoadData().UpdateCoin(kFreeCoinsReward);
    });
}

GameObject* BuildScreen(const char* title, const char* subtitle, Color background) {
    Canvas* canvas = MakeScreenCanvas(std::string(title) + " Canvas", nullptr, 0);
    GameObject* root = &canvas->gameObject();
    MakeFullScreenImage("Background", root, background)->raycastTarget = false;
    MakeLabel("Title", root, title, kTitleFontSize, kTitleLayout)->bold = true;
    MakeLabel("Subtitle", root, subtitle, kSubtitleFontSize, kSubtitleLayout);
    return root;
}
}  // namespace

void RegisterPlaceholderScenes() {
    SceneManager::Register(std::string(ToString(SceneName::Loading)), [](Scene&) {
        GameObject* root = BuildScreen("Level Eater", "Loading...", Color::Hex(0x3B2A7A));
        root->AddComponent<LoadingTimer>();
    });
    SceneManager::Register(std::string(ToString(SceneName::Menu)), [](Scene&) {
        GameObject* root = BuildScreen("Level Eater", "Home", Color::Hex(0x1E6FB8));
        MakeButton(kPlayButtonName, root, "PLAY", Color::Hex(0x3CC85A), kActionLayout,
                   [] { ChangeScene(SceneName::Gameplay); });
        MakeButton(kFreeCoinsButtonName, root, fmt::format("WATCH AD: +{} COINS", kFreeCoinsReward),
                   Color::Hex(0x8A4FD8), kOfferLayout, OfferFreeCoins);
        UIText* coins = MakeLabel("Coins", root, "", kCoinsFontSize, kCoinsLayout);
        coins->alignment = TextAnchor::MiddleRight;
        coins->gameObject().AddComponent<CoinLabel>()->label = coins;
    });
    SceneManager::Register(std::string(ToString(SceneName::Gameplay)), [](Scene&) {
        GameObject* root = BuildScreen("Gameplay", "The play field comes here", Color::Hex(0x2C8C4A));
        MakeButton(kHomeButtonName, root, "HOME", Color::Hex(0xF0A030), kActionLayout,
                   [] { ChangeScene(SceneName::Menu); });
    });
}

}  // namespace content
