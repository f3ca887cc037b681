#include "content/first_scene.h"

#include <memory>
#include <vector>

#include "audio/music_manager.h"
#include "audio/sound_manager.h"
#include "content/art/art_paths.h"
#include "content/autoplay/demo_bot.h"
#include "content/preparation/preparer.h"
#include "content/scenes/bottom_notify_popup_layout.h"
#include "content/scenes/scene_kit.h"
#include "content/sounds/register_sounds.h"
#include "framework/custom_scene_manager.h"
#include "framework/game_manager.h"
#include "platform/render/camera.h"
#include "platform/core/object.h"
#include "platform/core/resources.h"
#include "platform/core/scene.h"
#include "platform/render/sprite.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_image.h"
#include "services/ad_mediation_manager.h"
#include "services/cloud_services_manager.h"
#include "services/game_review_controller.h"
#include "services/local_notification_manager.h"
#include "services/master_ads_controller.h"
#include "services/master_control.h"
#include "ui/base/escape_key_router.h"

namespace content {
namespace {
using namespace platform;
using namespace platform::ui;
using scenes::BuildBottomNotifyPopup;
using scenes::MakeFullScreenImage;
using scenes::MakeImage;
using scenes::MakeScreenCanvas;

// The 1080 × 1920 canvas at 100 pixels per world unit.
constexpr float kCameraHalfHeight = 9.6f;
constexpr float kCameraDepth = -10;
constexpr Color kSkyColor = Color::Hex(0x241A4F);
// Above every screen and popup, so the curtain and the launch background cover everything.
constexpr int kSceneFlowSortingOrder = 1000;
// Above the curtain too: a notice raised as a scene changes stays readable through the fade.
constexpr int kNoticeSortingOrder = 1100;
constexpr RectLayout kLogoLayout{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 480}, {860, 420}};

constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

// The reminders a player who left gets: soon after, the next morning, and after a few days.
std::vector<game::services::NotificationData> Reminders() {
    using game::services::NotificationData;
    return {
        {1, 0, NotificationData::kFromLeaving, 4 * kSecondsPerHour, "Still hungry?",
         "The monsters are back. Come and eat your way to the top!"},
        {2, 0, 0, kSecondsPerDay, "Good morning, eater!", "A fresh day, fresh monsters. Can you reach level 30?"},
        {3, 0, NotificationData::kFromLeaving, 3 * kSecondsPerDay, "Your place is slipping",
         "Other players are climbing the leaderboard. Take your place back!"},
    };
}

Camera* BuildCamera() {
    GameObject* object = GameObject::Create("Main Camera");
    object->transform().SetLocalPosition({0, 0, kCameraDepth});
    auto* camera = object->AddComponent<Camera>();
    camera->orthographicSize = kCameraHalfHeight;
    camera->backgroundColor = kSkyColor;
    return camera;
}

void BuildSceneFlow(Camera* camera) {
    GameObject* root = GameObject::Create("CustomSceneManager");
    auto* manager = root->AddComponent<game::framework::CustomSceneManager>();
    Canvas* canvas = MakeScreenCanvas("SceneFlowCanvas", root, kSceneFlowSortingOrder, camera);

    UIImage* background = MakeFullScreenImage("BackgroundTemp", &canvas->gameObject(), Color::White());
    background->sprite = Resources::Load<Sprite>(art::ArtPaths::loadingBackground);
    MakeImage("Logo", &background->gameObject(), art::ArtPaths::logo, kLogoLayout)->raycastTarget = false;
    manager->backgroundTemp = background->gameObject().ref();

    UIImage* fade = MakeFullScreenImage("Fade", &canvas->gameObject(), Color::Black().WithAlpha(0));
    fade->raycastTarget = false;  // the manager lets it take the pointer only through a change
    manager->fade = fade->RefAs<UIImage>();

    root->AddComponent<game::ui::EscapeKeyRouter>()->sceneFlow = manager->RefAs<game::framework::CustomSceneManager>();
}

void BuildServices() {
    GameObject* root = GameObject::Create("MasterControl");
    root->AddComponent<game::services::MasterControl>();
    GameObject* ads = GameObject::Create("MasterAdsController", root);
    ads->AddComponent<game::services::MasterAdsController>();
    GameObject::Create("AdMediationManager", ads)->AddComponent<game::services::AdMediationManager>();
    GameObject::Create("CloudServicesManager", root)->AddComponent<game::services::CloudServicesManager>();
    GameObject::Create("LocalNotificationManager")
        ->AddComponent<game::services::LocalNotificationManager>(Reminders());
    GameObject::Create("GameReviewController")->AddComponent<game::services::GameReviewController>();
}

void BuildFirstScene(const BootOptions& options,
                     const std::shared_ptr<preparation::PreparationQueue>& preparations) {
    GameObject::Create("Preparer")->AddComponent<preparation::Preparer>(preparations, options.headless,
                                                                         sounds::IsBackgroundMusicMade);
    Camera* camera = BuildCamera();
    GameObject::Create("GameManager")->AddComponent<game::framework::GameManager>();
    GameObject::Create("SoundManager")->AddComponent<game::audio::SoundManager>();
    GameObject::Create("MusicManager")->AddComponent<game::audio::MusicManager>();
    BuildSceneFlow(camera);
    BuildBottomNotifyPopup(
        MakeScreenCanvas("NoticeCanvas", nullptr, kNoticeSortingOrder, camera)->gameObject());
    // Before the services: the bot's run report watches the analytics service they start.
    if (options.autoplay)
        GameObject::Create("DemoBot")->AddComponent<autoplay::DemoBot>(
            autoplay::DemoBotOptions{.seed = options.seed,
                                     .runs = options.runs,
                                     .reportFile = options.reportFile,
                                     .requestQuit = options.requestQuit,
                                     .queuePointer = options.queuePointer});
    BuildServices();
}
}  // namespace

void RegisterFirstScene(const BootOptions& options,
                        std::shared_ptr<preparation::PreparationQueue> preparations) {
    SceneManager::Register(kFirstSceneName, [options, preparations = std::move(preparations)](Scene&) {
        BuildFirstScene(options, preparations);
    });
}

}  // namespace content
