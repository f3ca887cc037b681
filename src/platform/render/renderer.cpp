#include "platform/render/renderer.h"

#include <algorithm>
#include <vector>

#include "platform/render/camera.h"
#include "platform/core/world.h"

namespace platform {
namespace {

// A renderer in the drawing order: by sorting order, ties in the order they came alive.
struct DrawEntry {
    int sortingOrder;
    std::size_t liveIndex;
    Renderer* renderer;
    bool operator<(const DrawEntry& other) const {
        return sortingOrder != other.sortingOrder ? sortingOrder < other.sortingOrder
                                                  : liveIndex < other.liveIndex;
    }
};

// The frame's lists, kept between frames so that a steady frame allocates nothing. An in-place sort
// with the live index as the tie-break keeps the order stable without the buffer a stable sort takes.
struct DrawLists {
    std::vector<DrawEntry> world, interface;
};

void DrawInOrder(std::vector<DrawEntry>& entries, Painter& painter) {
    std::sort(entries.begin(), entries.end());
    for (const DrawEntry& entry : entries)
        World::Invoke(*entry.renderer, "Render", [&] { entry.renderer->Render(painter); });
}

}  // namespace

Renderer::Renderer() { KeepOnLiveList(LiveRenderers()); }

LiveList<Renderer>& Renderer::LiveRenderers() {
    static LiveList<Renderer> list;
    return list;
}

void RenderFrame(Painter& painter, Color background) {
    static DrawLists lists;
    const Camera* camera = Camera::main();
    painter.SetClip(std::nullopt);
    painter.Clear(camera ? camera->backgroundColor : background);

    lists.world.clear();
    lists.interface.clear();
    const std::vector<Renderer*>& live = Renderer::LiveRenderers().members();
    for (std::size_t i = 0; i < live.size(); ++i) {
        Renderer* renderer = live[i];
        auto& list = renderer->layer() == RenderLayer::World ? lists.world : lists.interface;
        list.push_back({renderer->sortingOrder, i, renderer});
    }
    // World renderers place themselves through the main camera; with none there is no view.
    if (camera) DrawInOrder(lists.world, painter);
    DrawInOrder(lists.interface, painter);
    painter.SetClip(std::nullopt);
}

}  // namespace platform
