// Drawing a busy play field on the software painter: 500 sprites and 50 text labels, the load of a
// headless screenshot frame. Sprites share a few images (as pooled monsters do); the labels show
// steady texts, as level labels do between level-ups.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/backend/headless/surface_painter.h"
#include "platform/render/camera.h"
#include "platform/core/engine_reset.h"
#include "platform/core/object.h"
#include "platform/core/object_finder.h"
#include "platform/core/random.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"

namespace {

using namespace platform;

constexpr int kSprites = 500, kLabels = 50, kImages = 8, kImagePixels = 96;
constexpr float kViewHalfHeight = 9.6f;
// Most of the field stands upright; spinning effects are the few that turn (the costly case).
constexpr int kTurnedEvery = 10;

std::shared_ptr<Sprite> MakeSprite(int index) {
    auto image = std::make_shared<Image>(kImagePixels, kImagePixels);
    const Color tint = Color::Hex(0x305070 + index * 0x101010);
    for (int y = 0; y < kImagePixels; ++y)
        for (int x = 0; x < kImagePixels; ++x)
            image->At(x, y) = Image::Pack((x + y) % 7 == 0 ? Color::Clear() : tint);
    return std::make_shared<Sprite>(std::move(image));
}

void BuildField() {
    ResetEngine();
    Random::Seed(1);
    GameObject* camera = GameObject::Create("Camera");
    camera->transform().SetLocalPosition({0, 0, -10});
    camera->AddComponent<Camera>()->orthographicSize = kViewHalfHeight;
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (int i = 0; i < kImages; ++i) sprites.push_back(MakeSprite(i));
    for (int i = 0; i < kSprites; ++i) {
        GameObject* object = GameObject::Create("Monster");
        object->transform().SetLocalPosition({Random::Range(-5.0f, 5.0f), Random::Range(-9.0f, 9.0f)});
        if (i % kTurnedEvery == 0) object->transform().SetLocalRotation(Random::Range(0.0f, 360.0f));
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->sprite = sprites[i % kImages];
        renderer->sortingOrder = i % 10;
        renderer->flipX = i % 2 == 0;
    }
    for (int i = 0; i < kLabels; ++i) {
        GameObject* object = GameObject::Create("Label");
        object->transform().SetLocalPosition({Random::Range(-4.0f, 4.0f), Random::Range(-9.0f, 9.0f)});
        auto* label = object->AddComponent<TextRenderer>();
        label->SetText((i % 3 == 0 ? "<color=red>Lv " : "<color=white>Lv ") + std::to_string(i + 1) +
                       "</color>");
        label->fontSize = 0.4f;
        label->sortingOrder = 20;
    }
}

void BM_RenderFrameOnSoftwareSurface(benchmark::State& state) {
    BuildField();
    headless::SurfacePainter surface(Screen::width(), Screen::height());
    RenderFrame(surface.painter(), Color::Black());  // uploads and rasterising happen once
    for (auto _ : state) {
        RenderFrame(surface.painter(), Color::Black());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * (kSprites + kLabels));
    ResetEngine();
}
BENCHMARK(BM_RenderFrameOnSoftwareSurface)->Unit(benchmark::kMillisecond);

// Counters that change every frame: each label's text is new and must be rasterised.
void BM_ChangingLabels(benchmark::State& state) {
    BuildField();
    headless::SurfacePainter surface(Screen::width(), Screen::height());
    auto labels = FindObjectsOfType<TextRenderer>();
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (std::size_t i = 0; i < labels.size(); ++i) labels[i]->SetText(std::to_string(frame * 100 + i));
        RenderFrame(surface.painter(), Color::Black());
    }
    state.SetItemsProcessed(state.iterations() * kLabels);
    ResetEngine();
}
BENCHMARK(BM_ChangingLabels)->Unit(benchmark::kMillisecond);

}  // namespace
