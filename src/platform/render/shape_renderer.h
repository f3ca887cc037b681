#pragma once
// A filled rectangle or ellipse in the world, for effects and placeholders that need no art: `size`
// world units at the object's position (centred on it), turned and scaled with the object, in
// `color`. Drawn at the drawing step through the main camera.
#include "platform/render/renderer.h"

namespace platform {

enum class ShapeKind { Rectangle, Ellipse };

class ShapeRenderer : public Renderer {
public:
    ShapeKind shape = ShapeKind::Rectangle;
    Vector2 size{1, 1};
    Color color = Color::White();

    void Render(Painter& painter) override;
    Bounds bounds() const override;
};

}  // namespace platform
