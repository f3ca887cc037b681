// Benchmarks of the art made by code: loading every asset without drawing it (what a headless
// run's loads cost: nothing reads the pixels), making and drawing every asset (what a window's
// preparation draws ahead, or the first frames that show them) and the largest one alone (the
// popup panel), posing and drawing a full field of creatures for one frame,
// and the canvas's fill of a large shape and of a word, beside the floor of clearing the image.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "content/art/art_canvas.h"
#include "content/art/art_paths.h"
#include "content/art/creature_skeleton.h"
#include "content/art/lettering.h"
#include "content/art/panels.h"
#include "content/art/register_art.h"
#include "platform/render/painter.h"
#include "platform/core/resources.h"
#include "platform/render/skeleton.h"
#include "platform/render/sprite.h"
#include "rules/game_constant.h"

namespace {
using namespace platform;

// Counts sprite draws and does nothing else.
class CountingPainter : public Painter {
public:
    int sprites = 0;
    Vector2 screenSize() const override { return {1080, 1920}; }
    void Clear(Color) override {}
    void FillRect(Rect, Color, float, Vector2) override {}
    void DrawSprite(const Sprite&, Rect, Color, float, Vector2, bool) override { ++sprites; }
    void DrawSpritePart(const Sprite&, Rect, Color, float, float) override {}
    void DrawText(std::string_view, Vector2, const TextStyle&) override {}
    void DrawTextOutline(std::string_view, Vector2, const TextStyle&) override {}
    Vector2 MeasureText(std::string_view, float, bool) override { return {}; }
    void SetClip(std::optional<Rect>) override {}
};

// Every sprite loaded afresh, and with `draw` drawn.
void LoadEverySprite(benchmark::State& state, bool draw) {
    const auto paths = content::art::ArtPaths::AllSpritePaths();
    for (auto _ : state) {
        Resources::ClearRegistrations();
        content::art::RegisterArt();
        for (const std::string& path : paths) {
            const auto sprite = Resources::Load<Sprite>(path);
            if (draw) sprite->MakeReady();
            benchmark::DoNotOptimize(sprite);
        }
    }
    state.counters["sprites"] = static_cast<double>(paths.size());
}

void BM_LoadEverySpriteUndrawn(benchmark::State& state) {
    LoadEverySprite(state, false);
}
BENCHMARK(BM_LoadEverySpriteUndrawn)->Unit(benchmark::kMillisecond);

void BM_MakeAndDrawEverySprite(benchmark::State& state) {
    LoadEverySprite(state, true);
}
BENCHMARK(BM_MakeAndDrawEverySprite)->Unit(benchmark::kMillisecond);

void BM_MakePopupPanel(benchmark::State& state) {
    for (auto _ : state) content::art::Panels::Popup()->Draw();
}
BENCHMARK(BM_MakePopupPanel)->Unit(benchmark::kMillisecond);

void BM_FirstDrawOfEveryCreatureSkin(benchmark::State& state) {
    CountingPainter painter;
    for (auto _ : state) {
        const auto data = content::art::CreatureSkeleton::MakeData();
        for (int skin = 1; skin <= game::rules::GameConstant::totalSkin; ++skin) {
            SkeletonPose pose;
            pose.skin = "lv" + std::to_string(skin);
            data->draw()(painter, pose, {0, 0, 200, 200});
        }
    }
}
BENCHMARK(BM_FirstDrawOfEveryCreatureSkin)->Unit(benchmark::kMillisecond);

// A busy frame: 40 monsters of mixed skins running, once their pictures exist.
void BM_DrawFieldOfCreatures(benchmark::State& state) {
    constexpr int kMonsters = 40;
    const auto data = content::art::CreatureSkeleton::MakeData();
    CountingPainter painter;
    std::vector<SkeletonPose> poses;
    for (int i = 0; i < kMonsters; ++i) {
        SkeletonPose pose;
        const int level = i % game::rules::GameConstant::totalSkin;
        pose.skin = "lv" + std::to_string(level + 1);
        pose.animation = game::rules::GameConstant::GetSkinName(level, "run");
        pose.time = 0.01f * i;
        pose.flipX = i % 2 == 0;
        poses.push_back(pose);
        data->draw()(painter, pose, {0, 0, 200, 200});
    }
    for (auto _ : state)
        for (const SkeletonPose& pose : poses) data->draw()(painter, pose, {100, 100, 180, 180});
    state.counters["sprites per frame"] =
        static_cast<double>(painter.sprites) / static_cast<double>(state.iterations() + 1);
}
BENCHMARK(BM_DrawFieldOfCreatures)->Unit(benchmark::kMicrosecond);

void BM_FillOutlinedCircle(benchmark::State& state) {
    Image image(512, 512);
    content::art::ArtCanvas canvas(image);
    content::art::Style style;
    style.fill = content::art::Paint::Radial({256, 256}, 240, Color::White(), Color::Black());
    style.outline = Color::Black();
    style.outlineWidth = 8;
    for (auto _ : state) canvas.Draw(content::art::Shape::Circle({256, 256}, 240), style);
}
BENCHMARK(BM_FillOutlinedCircle)->Unit(benchmark::kMillisecond);

void BM_DrawLogoWord(benchmark::State& state) {
    Image image(860, 420);
    content::art::ArtCanvas canvas(image);
    content::art::LetterLook look;
    look.outline = Color::Black();
    for (auto _ : state) content::art::Lettering::Draw(canvas, "LEVEL", {430, 210}, 128, look);
}
BENCHMARK(BM_DrawLogoWord)->Unit(benchmark::kMillisecond);

// The floor for the two above: every pixel of their images written once.
void BM_ClearImageFloor(benchmark::State& state) {
    Image image(512, 512);
    content::art::ArtCanvas canvas(image);
    for (auto _ : state) canvas.Clear(Color::White());
}
BENCHMARK(BM_ClearImageFloor)->Unit(benchmark::kMillisecond);

}  // namespace
