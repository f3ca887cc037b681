#pragma once
// Draws a sprite in the world: at its object's position (the sprite's pivot there), turned by the
// object's rotation, sized by the sprite's world size times the object's scale (a negative x scale
// mirrors it, like flipX), tinted by `color`. Drawn at the drawing step through the main camera;
// a renderer wholly off the screen costs nothing. bounds() is the world box around what it draws.
#include <memory>

#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace platform {

class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;

    void Render(Painter& painter) override;
    // Centre and size of the axis-aligned box around the drawn sprite; none without a sprite (an
    // empty box at the object's position).
    Bounds bounds() const override;
};

}  // namespace platform
