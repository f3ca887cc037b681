#pragma once
// What renderers draw with. Both backends implement it (SDL's renderer on a window, or a
// software renderer on a surface for headless screenshots). Coordinates are screen pixels with
// the origin at the lower left, like the pointer's; rotations are degrees counter-clockwise about
// the given pivot.
#include <optional>
#include <string_view>

#include "platform/core/math.h"
#include "platform/render/sprite.h"

namespace platform {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    float pixelSize = 32;
    Color color = Color::White();
    TextAlign align = TextAlign::Center;
    bool bold = false;
    // An outline drawn by DrawTextOutline; none while outlineWidth is 0.
    Color outlineColor = Color::Black();
    float outlineWidth = 0;  // pixels beyond each glyph's edge
};

class Painter {
public:
    virtual ~Painter() = default;

    virtual Vector2 screenSize() const = 0;
    virtual void Clear(Color color) = 0;
    // A filled rectangle rotated about its `pivot` (0..1 of the rectangle).
    virtual void FillRect(Rect rect, Color color, float rotation = 0, Vector2 pivot = {0.5f, 0.5f}) = 0;
    // The sprite's pixels stretched over `rect`, tinted, rotated about `pivot`; flipX mirrors it.
    virtual void DrawSprite(const Sprite& sprite, Rect rect, Color tint, float rotation = 0,
                            Vector2 pivot = {0.5f, 0.5f}, bool flipX = false) = 0;
    // A horizontal part of the sprite (0..1 from the left), for fill amounts.
    virtual void DrawSpritePart(const Sprite& sprite, Rect rect, Color tint, float fromX, float toX) = 0;
    // One line of UTF-8 text whose baseline box is placed at `position` by the alignment
    // (left edge, centre or right edge; vertically centred on position.y).
    virtual void DrawText(std::string_view utf8, Vector2 position, const TextStyle& style) = 0;
    // The outline of the line DrawText draws with the same arguments: each glyph widened by
    // style.outlineWidth pixels, in style.outlineColor. Drawn before the text, under it; nothing
    // when the width is 0.
    virtual void DrawTextOutline(std::string_view utf8, Vector2 position, const TextStyle& style) = 0;
    virtual Vector2 MeasureText(std::string_view utf8, float pixelSize, bool bold = false) = 0;
    // Drawing outside the clip rectangle is dropped until it is cleared.
    virtual void SetClip(std::optional<Rect> clip) = 0;
};

}  // namespace platform
