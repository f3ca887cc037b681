#pragma once
// A text label in the world (a monster's level, say): the text centred vertically on its object's
// position and placed by `alignment`, `fontSize` world units tall at scale 1 and growing with the
// object's y scale, in `color`. The text may use the rich-text subset of platform/rich_text.h and
// line breaks. Labels do not turn with their object. Drawn at the drawing step through the main
// camera; the text is parsed and measured when it or its drawn size, colour or weight changes,
// not at every drawing.
#include <string>
#include <string_view>

#include "platform/painter.h"
#include "platform/renderer.h"
#include "platform/rich_text.h"

namespace platform {

class TextRenderer : public Renderer {
public:
    static constexpr float kDefaultFontSize = 0.5f;

    float fontSize = kDefaultFontSize;  // world units
    Color color = Color::White();
    TextAlign alignment = TextAlign::Center;
    bool bold = false;

    const std::string& text() const { return block_.text(); }
    void SetText(std::string_view text) { block_.SetText(text); }

    void Render(Painter& painter) override;
    // The box of the text as last drawn (empty before the first drawing).
    Bounds bounds() const override;

private:
    RichTextBlock block_;
    Vector2 drawnSize_;  // world units
};

}  // namespace platform
