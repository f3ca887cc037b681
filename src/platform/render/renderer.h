#pragma once
// Renderers draw at the drawing step of the frame (after LateUpdate). World renderers are drawn
// first, by sorting order (ties in the order they came alive), through the main camera; then the
// interface canvases by their own sorting order, on top. A renderer draws nothing while it is not
// live. Render() must not change the world (no creation, destruction or activation).
#include "platform/core/component.h"
#include "platform/core/live_list.h"
#include "platform/core/math.h"
#include "platform/render/painter.h"

namespace platform {

enum class RenderLayer { World, Interface };

class Renderer : public Component {
public:
    Renderer();
    // Live renderers, oldest first: the drawing step's list.
    static LiveList<Renderer>& LiveRenderers();

    int sortingOrder = 0;

    virtual RenderLayer layer() const { return RenderLayer::World; }
    virtual void Render(Painter& painter) = 0;
    // World-space bounds of what it draws.
    virtual Bounds bounds() const { return {}; }
};

// Clears to the main camera's background colour (`background` when there is no camera), then
// draws every live renderer in order; with no camera the world renderers are skipped. The
// backends call it from their drawing step.
void RenderFrame(Painter& painter, Color background);

}  // namespace platform
