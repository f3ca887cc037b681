// What component lookups cost: GetComponent on an interface node (by its own class, by a base, by
// an interface, and for a class it does not have), FindObjectOfType over a busy scene when nothing
// matches, and the pointer's hit test, which asks every node of a canvas for three components.
// Each lookup is measured beside its floor in the same run: the dynamic_cast scan over the same
// components that the lookups once were (a failed cast compares type names).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/engine_reset.h"
#include "platform/core/object.h"
#include "platform/core/object_finder.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace {

using namespace platform;
using namespace platform::ui;

constexpr int kSceneObjects = 1000;
constexpr int kPanels = 20;
constexpr int kNodesPerPanel = 10;

// A game's own component, the last on the node.
class Marker : public Component {};
class Other : public Component {};

// A button's object as the game's screens make them: rectangle, group, image, button, behaviour.
struct ButtonNode {
    ButtonNode() {
        ResetEngine();
        object = &RectTransform::Create("Button", nullptr)->gameObject();
        object->AddComponent<CanvasGroup>();
        object->AddComponent<UIImage>();
        object->AddComponent<Button>();
        object->AddComponent<Marker>();
    }
    ~ButtonNode() { ResetEngine(); }
    GameObject* object = nullptr;
};

template <class T>
T* DynamicCastScan(const GameObject& object) {
    for (const auto& c : object.components())
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
void BM_GetComponent(benchmark::State& state) {
    ButtonNode node;
    for (auto _ : state) benchmark::DoNotOptimize(node.object->GetComponent<T>());
}
template <class T>
void BM_GetComponentFloorDynamicCast(benchmark::State& state) {
    ButtonNode node;
    for (auto _ : state) benchmark::DoNotOptimize(DynamicCastScan<T>(*node.object));
}
BENCHMARK_TEMPLATE(BM_GetComponent, Marker);
BENCHMARK_TEMPLATE(BM_GetComponentFloorDynamicCast, Marker);
BENCHMARK_TEMPLATE(BM_GetComponent, Graphic);  // a base: finds the image
BENCHMARK_TEMPLATE(BM_GetComponentFloorDynamicCast, Graphic);
BENCHMARK_TEMPLATE(BM_GetComponent, IPointerClickHandler);  // an interface: finds the button
BENCHMARK_TEMPLATE(BM_GetComponentFloorDynamicCast, IPointerClickHandler);
BENCHMARK_TEMPLATE(BM_GetComponent, Canvas);  // none there: every component is asked
BENCHMARK_TEMPLATE(BM_GetComponentFloorDynamicCast, Canvas);

// A thousand objects of three components each, none of the type sought: the whole walk.
struct BusyScene {
    BusyScene() {
        ResetEngine();
        for (int i = 0; i < kSceneObjects; ++i) {
            GameObject* object = GameObject::Create("Object " + std::to_string(i));
            object->AddComponent<Marker>();
            object->AddComponent<Other>();
            object->AddComponent<Marker>();
        }
    }
    ~BusyScene() { ResetEngine(); }
};

void BM_FindObjectOfTypeNone(benchmark::State& state) {
    BusyScene scene;
    for (auto _ : state) benchmark::DoNotOptimize(FindObjectOfType<Canvas>());
}
void BM_FindObjectOfTypeNoneFloorDynamicCast(benchmark::State& state) {
    BusyScene scene;
    for (auto _ : state) {
        Canvas* found = nullptr;
        World::VisitActiveComponents(
            [&](Component& c) { return (found = dynamic_cast<Canvas*>(&c)) != nullptr; });
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_FindObjectOfTypeNone);
BENCHMARK(BM_FindObjectOfTypeNoneFloorDynamicCast);

// A screen of twenty panels of ten labelled images each, and a press where none of them lies, so
// that the hit test visits every node (as a drag across the play field does under the HUD).
struct Screenful {
    Screenful() {
        ResetEngine();
        auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
        canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
        canvas->SetWorldCamera(camera);
        for (int p = 0; p < kPanels; ++p) {
            const Vector2 at{-400.0f + static_cast<float>(p % 4) * 260,
                             800.0f - static_cast<float>(p / 4) * 120};
            auto* panel = RectTransform::Create("Panel", &canvas->gameObject(),
                                                {.anchoredPosition = at, .sizeDelta = {240, 100}});
            panel->gameObject().AddComponent<CanvasGroup>();
            for (int n = 0; n < kNodesPerPanel; ++n) {
                auto* node = RectTransform::Create("Node", &panel->gameObject(), {.sizeDelta = {20, 20}});
                node->gameObject().AddComponent<UIImage>();
                if (n % 3 == 0) node->gameObject().AddComponent<Button>();
                RectTransform::Create("Label", &node->gameObject(), {})->gameObject().AddComponent<UIText>();
            }
        }
        canvas->LateUpdate();
    }
    ~Screenful() { ResetEngine(); }
    Canvas* canvas = nullptr;
};

void BM_PointerHitTestOverNothing(benchmark::State& state) {
    Screenful screen;
    for (auto _ : state) benchmark::DoNotOptimize(EventSystem::RaycastAll({540, 300}));
    state.counters["nodes"] = kPanels * (1 + 2 * kNodesPerPanel);
}
BENCHMARK(BM_PointerHitTestOverNothing);

}  // namespace
