// A steady frame of a play field: monsters that move every frame, each with a trigger collider and a
// level label (ringed by an outline in the drawn variants that ask for it), a creature with a body, a HUD
// canvas of labels and a button, and the finger held on that button. Reports the time of a whole frame and
// the heap allocations it makes (a steady frame should make none), headless, headless drawing on the software
// surface, and in an SDL window. The floor is an empty frame of the same engine.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "content/art/level_label_style.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/render/camera.h"
#include "platform/engine/engine.h"
#include "platform/core/engine_reset.h"
#include "platform/core/object.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "support/allocation_counter.h"

namespace {

using namespace platform;
using namespace platform::ui;
using platform::headless::HeadlessBackend;
using platform::sdl::SdlBackend;

constexpr float kViewHalfHeight = 9.6f;
constexpr float kFieldHalfWidth = 5;
// Monsters stand in rows this far apart, row after row up from the bottom of the view, so that a
// larger field is a longer one and not a denser one: the contacts per monster stay the same.
constexpr float kSpacing = 1.5f;
constexpr int kPerRow = 7;
constexpr float kSpeed = 2;  // world units per second
constexpr int kImagePixels = 64;
constexpr int kHudLabels = 6;
const Vector2 kButtonCentre{540, 200};  // screen pixels of the headless screen
// Frames are run as fast as they go, not paced to a display.
constexpr int kUnpacedFrameRate = 1'000'000;

class Crosser : public Component {
public:
    void Update() override {
        Transform& t = transform();
        Vector3 p = t.localPosition();
        p.x += kSpeed * Time::deltaTime();
        if (p.x > kFieldHalfWidth) p.x = -kFieldHalfWidth;
        t.SetLocalPosition(p);
    }
};

std::shared_ptr<Sprite> MakeSprite() {
    auto image = std::make_shared<Image>(kImagePixels, kImagePixels);
    for (int y = 0; y < kImagePixels; ++y)
        for (int x = 0; x < kImagePixels; ++x) image->At(x, y) = Image::Pack(Color::Hex(0x4080C0));
    return std::make_shared<Sprite>(std::move(image));
}

void BuildField(int monsters, bool colliders = true, bool outlinedLabels = false) {
    GameObject* camera = GameObject::Create("Camera");
    camera->transform().SetLocalPosition({0, 0, -10});
    auto* view = camera->AddComponent<Camera>();
    view->orthographicSize = kViewHalfHeight;

    const auto sprite = MakeSprite();
    for (int i = 0; i < monsters; ++i) {
        GameObject* monster = GameObject::Create("Monster");
        monster->transform().SetLocalPosition({-kFieldHalfWidth + kSpacing * static_cast<float>(i % kPerRow),
                                               -kViewHalfHeight + kSpacing * static_cast<float>(i / kPerRow)});
        monster->AddComponent<SpriteRenderer>()->sprite = sprite;
        if (colliders) monster->AddComponent<CircleCollider2D>();
        monster->AddComponent<Crosser>();
        auto* label = GameObject::Create("Level", monster)->AddComponent<TextRenderer>();
        label->SetText("<color=yellow>Lv</color> " + std::to_string(i % 30 + 1));
        if (outlinedLabels) content::art::LevelLabelStyle::ApplyTo(*label);
    }
    GameObject* creature = GameObject::Create("Creature");
    if (colliders) {
        creature->AddComponent<Rigidbody2D>();
        creature->AddComponent<CircleCollider2D>();
    }
    creature->AddComponent<SpriteRenderer>()->sprite = sprite;

    auto* canvas = GameObject::Create("HUD")->AddComponent<Canvas>();
    canvas->SetWorldCamera(view);
    for (int i = 0; i < kHudLabels; ++i) {
        auto* label = RectTransform::Create("Label", &canvas->gameObject(),
                                            {.anchorMin = {0, 1},
                                             .anchorMax = {0, 1},
                                             .anchoredPosition = {200, -60 - 90 * static_cast<float>(i)},
                                             .sizeDelta = {360, 80}})
                          ->gameObject()
                          .AddComponent<UIText>();
        label->SetText("Score <size=80%><color=#FFD000>" + std::to_string(1000 * i) + "</color></size>");
    }
    auto* button = RectTransform::Create("Button", &canvas->gameObject(),
                                         {.anchorMin = {0.5f, 0},
                                          .anchorMax = {0.5f, 0},
                                          .anchoredPosition = {0, 200},
                                          .sizeDelta = {400, 160}});
    button->gameObject().AddComponent<UIImage>()->sprite = sprite;
    button->gameObject().AddComponent<Button>();
    button->gameObject().AddComponent<UIText>()->SetText("Play");
}

// Runs frames with the pointer held at `at`, timing each and counting what it allocates.
template <class QueueHeld>
void RunSteadyFrames(benchmark::State& state, Engine& engine, const QueueHeld& queueHeld) {
    constexpr int kSettlingFrames = 3;  // starts, first layouts, caches filling
    for (int i = 0; i < kSettlingFrames; ++i) {
        queueHeld(i == 0);
        engine.RunFrame();
    }
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        queueHeld(false);  // the script's own queue is not the frame's cost
        state.ResumeTiming();
        allocations += bench_support::AllocationsDuring([&] { engine.RunFrame(); });
    }
    state.counters["allocs/frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.SetComplexityN(state.range(0));
}

void HeadlessFrame(benchmark::State& state, bool drawing, bool colliders = true,
                   bool outlinedLabels = false) {
    ResetEngine();
    auto backend = std::make_unique<HeadlessBackend>();
    HeadlessBackend& headless = *backend;
    headless.EnableDrawing(drawing);
    Engine engine(std::move(backend));
    BuildField(static_cast<int>(state.range(0)), colliders, outlinedLabels);
    RunSteadyFrames(state, engine, [&](bool press) {
        headless.QueuePointer({press, true, false, kButtonCentre});
    });
    ResetEngine();
}

void BM_EmptyFrame(benchmark::State& state) {
    ResetEngine();
    Engine engine(std::make_unique<HeadlessBackend>());
    RunSteadyFrames(state, engine, [](bool) {});
    ResetEngine();
}
BENCHMARK(BM_EmptyFrame)->Arg(0);

void BM_SteadyFrame(benchmark::State& state) {
    HeadlessFrame(state, false);
}
BENCHMARK(BM_SteadyFrame)->RangeMultiplier(2)->Range(100, 2000)->Complexity(benchmark::oN);

// The same without colliders and body: what the physics step's own synchronisation costs shows as
// the difference.
void BM_SteadyFrameWithoutPhysics(benchmark::State& state) {
    HeadlessFrame(state, false, false);
}
BENCHMARK(BM_SteadyFrameWithoutPhysics)->RangeMultiplier(2)->Range(100, 2000)->Complexity(benchmark::oN);

// The drawn variants take two more arguments: physics, 1 with the colliders and the body, 0
// without; outline, 1 when the level labels are ringed as the game draws them.
void DrawnVariants(benchmark::internal::Benchmark* variants) {
    variants->ArgNames({"objects", "physics", "outline"})->Unit(benchmark::kMillisecond);
    for (int physics : {1, 0})
        for (int outline : {0, 1}) variants->Args({100, physics, outline});
}

void BM_SteadyDrawnFrame(benchmark::State& state) {
    HeadlessFrame(state, true, state.range(1) != 0, state.range(2) != 0);
}
BENCHMARK(BM_SteadyDrawnFrame)->Apply(DrawnVariants);

// The window backend on SDL's dummy (or offscreen) video driver unless a driver is chosen: the
// painter builds the same draw list as on a display. The pointer is not scripted here, as a
// window's comes from its events.
void BM_SteadyWindowFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ResetEngine();
    auto backend = SdlBackend::Create({});
    if (!backend) {
        state.SkipWithError("no SDL window");
        return;
    }
    Engine engine(std::move(backend));
    Time::SetTargetFrameRate(kUnpacedFrameRate);
    BuildField(static_cast<int>(state.range(0)), state.range(1) != 0, state.range(2) != 0);
    RunSteadyFrames(state, engine, [](bool) {});
    ResetEngine();
}
BENCHMARK(BM_SteadyWindowFrame)->Apply(DrawnVariants);

}  // namespace
