#pragma once
// A text label in the world (a monster's level, say): the text centred vertically on its object's
// position and placed by `alignment`, `fontSize` world units tall at scale 1 and growing with the
// object's y scale, in `color`. The text may use the rich-text subset of platform/rich_text.h and
// line breaks. Labels do not turn with their object. An outline (off unless `outlineWidth` is
// above 0) rings every letter in `outlineColor`, `outlineWidth` world units wide and scaling like
// the text, so that a label stays readable over any colour behind it. Drawn at the drawing step
// through the main camera; the text is parsed and measured when it or its drawn size, colour or
// weight changes, not at every drawing, and the painter keeps the outline as it keeps the text.
#include <string>
#include <string_view>

#include "platform/render/painter.h"
#include "platform/render/renderer.h"
#include "platform/render/rich_text.h"

namespace platform {

class TextRenderer : public Renderer {
public:
    static constexpr float kDefaultFontSize = 0.5f;

    float fontSize = kDefaultFontSize;  // world units
    Color color = Color::White();
    TextAlign alignment = TextAlign::Center;
    bool bold = false;
    Color outlineColor = Color::Black();
    float outlineWidth = 0;  // world units at scale 1; no outline while 0

    const std::string& text() const { return block_.text(); }
    void SetText(std::string_view text) { block_.SetText(text); }

    void Render(Painter& painter) override;
    // The box of the text as last drawn, outline included (empty before the first drawing).
    Bounds bounds() const override;

private:
    RichTextBlock block_;
    Vector2 drawnSize_;  // world units
};

}  // namespace platform
