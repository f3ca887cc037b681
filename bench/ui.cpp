// Costs of an interface frame over a leaderboard-sized list: drawing the canvas, scrolling the
// recycling list (rows recycled and refilled), and a hit test from the topmost canvas down.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/render/camera.h"
#include "platform/core/engine_reset.h"
#include "platform/core/object.h"
#include "platform/core/object_template.h"
#include "platform/render/painter.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/recycling_list.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace {

using namespace platform;
using namespace platform::ui;

constexpr int kRows = 5000;
constexpr float kRowHeight = 117;
// Fits about 12.8 rows of 117: 13 are at least partly in view at the top of the list, and 14 once
// it is scrolled by 39.
constexpr float kViewHeight = 1500;

// Counts draw calls and paints nothing, so the time measured is the canvas's own work. Clearing
// and clipping are left out of the count.
class NullPainter : public Painter {
public:
    Vector2 screenSize() const override { return {1080, 1920}; }
    void Clear(Color) override {}
    void FillRect(Rect, Color, float, Vector2) override { ++calls; }
    void DrawSprite(const Sprite&, Rect, Color, float, Vector2, bool) override { ++calls; }
    void DrawSpritePart(const Sprite&, Rect, Color, float, float) override { ++calls; }
    void DrawText(std::string_view, Vector2, const TextStyle&) override { ++calls; }
    void DrawTextOutline(std::string_view, Vector2, const TextStyle&) override { ++calls; }
    // Stands in for font metrics with half the pixel size per byte: 10 bytes at size 40 measure
    // 200 by 40.
    Vector2 MeasureText(std::string_view text, float pixelSize, bool) override {
        return {static_cast<float>(text.size()) * pixelSize / 2, pixelSize};
    }
    void SetClip(std::optional<Rect>) override {}
    long calls = 0;
};

// Keeps direct pointers to the three labels, set by the template's builder in Scene, so that
// filling a row needs no search for them.
class Row : public ListRowView {
public:
    UIText* rank = nullptr;
    UIText* name = nullptr;
    UIText* score = nullptr;
};

// Makes up each row's text from its index, so no table of entries is stored. It holds the template
// by reference, and the template must outlive it.
class Board : public IListDataSource {
public:
    explicit Board(const ObjectTemplate& row) : row_(row) {}
    int GetRowCount(RecyclingList&) override { return kRows; }
    float GetRowHeight(RecyclingList&, int) override { return kRowHeight; }
    ListRowView* GetRowView(RecyclingList& list, int index) override {
        Row* row = list.GetRecycledRow<Row>(row_);
        // A recycled row may still show another index, so all three labels are rewritten. Index 0
        // gives "#1", "Player 0" and "5000"; index 4999 gives "#5000", "Player 4999" and "1".
        row->rank->SetText("#" + std::to_string(index + 1));
        row->name->SetText("Player " + std::to_string(index));
        row->score->SetText(std::to_string(kRows - index));
        return row;
    }

private:
    const ObjectTemplate& row_;
};

UIText* Label(GameObject* parent, Vector2 position) {
    auto* label =
        RectTransform::Create("Label", parent, {.anchoredPosition = position, .sizeDelta = {300, 80}})
            ->gameObject()
            .AddComponent<UIText>();
    label->color = Color::Black();
    return label;
}

// Builds the whole list afresh for each benchmark function, before its timed loop, so set-up is
// not part of the measured time.
struct Scene {
    Scene() {
        ResetEngine();
        auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->orthographicSize = 9.6f;
        canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
        canvas->SetWorldCamera(camera);
        auto* area = RectTransform::Create("List", &canvas->gameObject(), {.sizeDelta = {1000, kViewHeight}});
        auto* scroll = area->gameObject().AddComponent<ScrollRect>();
        scroll->SetContent(RectTransform::Create("Content", &area->gameObject(), {}));
        list = area->gameObject().AddComponent<RecyclingList>();
        rowTemplate = std::make_shared<ObjectTemplate>("Row", [](GameObject* parent) {
            auto* rt = RectTransform::Create("Row", parent,
                                             {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}});
            rt->gameObject().AddComponent<UIImage>();
            auto* row = rt->gameObject().AddComponent<Row>();
            row->rank = Label(&rt->gameObject(), {-350, 0});
            row->name = Label(&rt->gameObject(), {0, 0});
            row->score = Label(&rt->gameObject(), {350, 0});
            return &rt->gameObject();
        });
        board = std::make_unique<Board>(*rowTemplate);
        // The source is set before the reload, so the list has a board to ask for its rows.
        list->SetDataSource(board.get());
        list->ReloadData();
        scroll->LateUpdate();  // gives the viewport its mask
    }
    // Runs before the members are destroyed, so the board and the row template still exist while
    // the engine is reset.
    ~Scene() { ResetEngine(); }

    Canvas* canvas = nullptr;
    RecyclingList* list = nullptr;
    // Declared before the board that refers to it: members are destroyed in reverse order, so the
    // board goes first.
    std::shared_ptr<ObjectTemplate> rowTemplate;
    std::unique_ptr<Board> board;
};

void DrawCanvas(benchmark::State& state) {
    Scene scene;
    NullPainter painter;
    for (auto _ : state) scene.canvas->Render(painter);
    // The painter's count runs on over all iterations, so dividing by them gives the average for
    // one frame.
    state.counters["drawCalls/frame"] =
        static_cast<double>(painter.calls) / static_cast<double>(state.iterations());
}
BENCHMARK(DrawCanvas);

void ScrollList(benchmark::State& state) {
    Scene scene;
    // The furthest offset that still fills the view: a content height of 585000, which is 5000
    // rows of 117, would give 583500.
    const float end = scene.list->contentHeight() - kViewHeight;
    float position = 0;
    for (auto _ : state) {
        // Moves by 39 each iteration. Past the end it jumps back to the top, so the list keeps
        // moving however many iterations are run.
        position += kRowHeight / 3;  // a new row every third frame, as a fast fling does
        if (position > end) position = 0;
        scene.list->SetScrollPosition(position);
    }
}
BENCHMARK(ScrollList);

void HitTest(benchmark::State& state) {
    Scene scene;
    // The point is the centre of a 1080 by 1920 screen. DoNotOptimize keeps the otherwise unused
    // result from being optimised away.
    for (auto _ : state) benchmark::DoNotOptimize(EventSystem::RaycastAll({540, 960}));
}
BENCHMARK(HitTest);

}  // namespace
