#pragma once
// Bubbly letters drawn as thick rounded strokes, for the few words baked into the art (the logo,
// "XP", "MAX", "AD", the multiplier zones). Knows the capital letters A to Z, the digits, space,
// '+' and '!'; other characters draw as a space. Screens draw their texts with the font of the
// interface, not with this.
#include <string_view>

#include "content/art/art_canvas.h"

namespace content::art {

struct LetterLook {
    Color fill = Color::White();
    Color fillBottom = Color::White();  // the fill shades down to this
    Color outline = Color::Black();
    float strokeWidth = 0.2f;    // in letter heights
    float outlineWidth = 0.08f;  // in letter heights, outside the stroke
    float spacing = 0.12f;       // between letters, in letter heights
};

class StrokeFont {
public:
    StrokeFont() = delete;

    // Width of `text` at `height`, strokes included.
    static float Width(std::string_view text, float height, const LetterLook& look);
    // Draws `text` centred on `centre`, the capitals `height` tall (strokes reach a little beyond).
    static void Draw(ArtCanvas& canvas, std::string_view text, Vector2 centre, float height,
                     const LetterLook& look);
};

}  // namespace content::art
