#include "content/scenes/loading_scene.h"

#include <string>

#include "content/art/art_paths.h"
#include "content/preparation/preparer.h"
#include "content/scenes/scene_kit.h"
#include "framework/scene_name.h"
#include "platform/core/object.h"
#include "platform/core/resources.h"
#include "platform/core/scene.h"
#include "platform/render/sprite.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "ui/screens/loading_ui.h"

namespace content::scenes {
namespace {
using art::ArtPaths;
using namespace platform;
using namespace platform::ui;

constexpr float kCaptionFontSize = 56;
constexpr RectLayout kLogoLayout{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 480}, {860, 420}};
constexpr RectLayout kCaptionLayout{{0.5f, 0}, {0.5f, 0}, {0, 0.5f}, {-150, 470}, {400, 100}};
constexpr RectLayout kBarLayout{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 360}, {800, 72}};

void BuildLoading() {
    Canvas* canvas = MakeScreenCanvas("Loading Canvas", nullptr, 0);
    GameObject* root = &canvas->gameObject();
    UIImage* background = MakeFullScreenImage("Background", root, Color::White());
    background->sprite = Resources::Load<Sprite>(ArtPaths::loadingBackground);
    background->raycastTarget = false;
    MakeImage("Logo", root, ArtPaths::logo, kLogoLayout)->raycastTarget = false;
    UIText* caption = MakeLabel("Caption", root, "", kCaptionFontSize, kCaptionLayout);
    caption->bold = true;
    caption->alignment = TextAnchor::MiddleLeft;  // the dots type in without moving the word
    UIImage* back = MakeImage("LoadingBar", root, ArtPaths::loadingBarBack, kBarLayout);
    UIImage* fill = MakeImage("Fill", &back->gameObject(), ArtPaths::loadingBarFill, kStretched);
    // A filled image shows a share of its picture, so progress leaves the rectangle, stretched
    // over the bar's back, unchanged. It starts at 0 so that no full bar appears before the first
    // update.
    fill->type = UIImage::Type::Filled;
    fill->SetFillAmount(0);

    auto* screen = root->AddComponent<game::ui::LoadingUI>();
    screen->SetCanvas(*canvas);
    screen->progress = fill->RefAs<UIImage>();
    screen->txtLoading = caption->RefAs<UIText>();
    // The screen hands over what should start the music, and the preparation code decides when to
    // call it.
    screen->whenMusicReady = [](std::function<void()> startMusic) {
        preparation::WhenMusicReady(std::move(startMusic));
    };
}

}  // namespace

void RegisterLoadingScene() {
    SceneManager::Register(std::string(ToString(game::framework::SceneName::Loading)),
                           [](Scene&) { BuildLoading(); });
}

}  // namespace content::scenes
