#include "content/boot.h"

#include <cmath>
#include <memory>

#include "platform/camera.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "platform/shape_renderer.h"
#include "platform/sprite.h"
#include "platform/sprite_renderer.h"
#include "platform/text_renderer.h"
#include "platform/time.h"

namespace content {
namespace {
using namespace platform;

constexpr const char* kFirstScene = "Boot";
constexpr float kViewHalfHeight = 9.6f;  // world units: the 1080 × 1920 canvas at 100 pixels per unit
constexpr float kCameraDepth = -10;
constexpr int kBackgroundPixelsWide = 108, kBackgroundPixelsHigh = 192;
constexpr float kBackgroundPixelsPerUnit = 10;
constexpr Color kSkyTop = Color::Hex(0x2B1B5A), kSkyBottom = Color::Hex(0x0E6BA8);
constexpr float kDemoSecondsPerRun = 3;
constexpr float kBobSeconds = 2, kBobHeight = 1.5f;
constexpr float kTwoPi = 6.28318531f;

std::shared_ptr<Sprite> MakeBackground() {
    auto image = std::make_shared<Image>(kBackgroundPixelsWide, kBackgroundPixelsHigh);
    for (int y = 0; y < kBackgroundPixelsHigh; ++y) {
        const float t = static_cast<float>(y) / (kBackgroundPixelsHigh - 1);
        const Color c{Lerp(kSkyTop.r, kSkyBottom.r, t), Lerp(kSkyTop.g, kSkyBottom.g, t),
                      Lerp(kSkyTop.b, kSkyBottom.b, t), 1};
        for (int x = 0; x < kBackgroundPixelsWide; ++x) image->At(x, y) = Image::Pack(c);
    }
    return std::make_shared<Sprite>(std::move(image), kBackgroundPixelsPerUnit);
}

// Moves its object up and down, so that a run of frames visibly changes the picture.
class Bob : public Component {
public:
    void Update() override {
        const float phase = Time::time() / kBobSeconds * kTwoPi;
        transform().localPosition.y = std::sin(phase) * kBobHeight;
    }
};

// Ends the placeholder autoplay demo after its runs.
class DemoClock : public Component {
public:
    BootOptions options;
    void Update() override {
        if (done_ || Time::unscaledTime() < kDemoSecondsPerRun * static_cast<float>(options.runs)) return;
        done_ = true;
        LogInfo("autoplay demo finished: {} run(s), {} frames, seed {}", options.runs, Time::frameCount(),
                options.seed);
        if (options.requestQuit) options.requestQuit();
    }

private:
    bool done_ = false;
};

void BuildFirstScene(const BootOptions& options) {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->transform().localPosition = {0, 0, kCameraDepth};
    camera->AddComponent<Camera>()->orthographicSize = kViewHalfHeight;

    GameObject* background = GameObject::Create("Background");
    auto* sky = background->AddComponent<SpriteRenderer>();
    sky->sprite = MakeBackground();
    sky->sortingOrder = -100;

    GameObject* ball = GameObject::Create("Ball");
    ball->AddComponent<Bob>();
    auto* disc = ball->AddComponent<ShapeRenderer>();
    disc->shape = Shape::Ellipse;
    disc->size = {2.5f, 2.5f};
    disc->color = Color::Hex(0xFFB531);

    GameObject* title = GameObject::Create("Title");
    title->transform().localPosition = {0, 5};
    auto* label = title->AddComponent<TextRenderer>();
    label->text = "<color=#FFD54A>Level</color> Eater\n<size=50%>v" LE_VERSION "</size>";
    label->fontSize = 1.4f;
    label->bold = true;

    if (options.autoplay) GameObject::Create("Demo")->AddComponent<DemoClock>()->options = options;
}
}  // namespace

void Boot(const BootOptions& options) {
    SceneManager::Register(kFirstScene, [options](Scene&) { BuildFirstScene(options); });
    SceneManager::LoadFirstScene(kFirstScene);
}

}  // namespace content
