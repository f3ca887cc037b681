#pragma once
// Words baked into the art (the logo, "XP", "MAX", "AD", the multiplier zones), in the game's
// typeface made bubbly: every letter is thickened to a round-edged stroke, shaded from top to
// bottom and ringed by a bold outline that merges where letters touch. Screens draw their texts
// with the font of the interface, not with this. Any thread: the preparation workers letter the art
// ahead of its first use, and the shared typeface is loaded once, under a lock, for all of them.
#include <string_view>

#include "content/art/art_canvas.h"

namespace content::art {

struct LetterLook {
    Color fill = Color::White();
    Color fillBottom = Color::White();  // the fill shades down to this
    Color outline = Color::Black();
    float strokeWidth = 0.2f;    // how thick the letters' strokes are, in letter heights
    float outlineWidth = 0.08f;  // in letter heights, outside the letters
    float spacing = 0.12f;       // added between letters, in letter heights
};

class Lettering {
public:
    Lettering() = delete;

    // Width of `text` at `height`, thickened letters included, outline not. Zero when the
    // typeface cannot be read (nothing is drawn then either).
    static float Width(std::string_view text, float height, const LetterLook& look);
    // Draws `text` centred on `centre`, the capitals `height` tall (the thickening and the outline
    // reach a little beyond).
    static void Draw(ArtCanvas& canvas, std::string_view text, Vector2 centre, float height,
                     const LetterLook& look);
};

}  // namespace content::art
