#include "platform/renderer.h"

#include <algorithm>
#include <vector>

#include "platform/camera.h"
#include "platform/world.h"

namespace platform {
namespace {
// Sorting keeps the live order (oldest first) among equal sorting orders.
void DrawInOrder(std::vector<Renderer*>& renderers, Painter& painter) {
    std::stable_sort(renderers.begin(), renderers.end(),
                     [](const Renderer* a, const Renderer* b) { return a->sortingOrder < b->sortingOrder; });
    for (Renderer* renderer : renderers)
        World::Invoke(*renderer, "Render", [&] { renderer->Render(painter); });
}
}  // namespace

void RenderFrame(Painter& painter, Color background) {
    const Camera* camera = Camera::main();
    painter.SetClip(std::nullopt);
    painter.Clear(camera ? camera->backgroundColor : background);

    std::vector<Renderer*> world, interface;
    for (Renderer* renderer : World::LiveRenderers())
        (renderer->layer() == RenderLayer::World ? world : interface).push_back(renderer);
    // World renderers place themselves through the main camera; with none there is no view.
    if (camera) DrawInOrder(world, painter);
    DrawInOrder(interface, painter);
    painter.SetClip(std::nullopt);
}

}  // namespace platform
