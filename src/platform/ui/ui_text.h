#pragma once
// UIText: a text label drawn inside the object's rectangle. The font size is in the label's own
// units (canvas units unless scaled), so text grows and shrinks with the canvas and the object's
// scale. Lines break at "\n" and, with wrap on, between words that would run past the right edge
// (a word longer than the line stays whole). The block of lines is placed by `alignment`; text
// that does not fit runs over the rectangle, unless `overflow` says to cut it: then the label is
// one line (its line breaks show as spaces, and it does not wrap), cut to the rectangle's width
// with an ellipsis where it is wider, keeping its start or its end. For text from outside the game
// (names), which may be of any length and hold any character. With richText on, the tags of
// platform/rich_text.h (colours and sizes) style parts of the text; the label's opacity fades the
// coloured parts too. Labels are drawn upright whatever their rotation. The lines break as at the
// label's resting size, without the scale of the label and its parents below the canvas: scaling
// draws the same lines larger or smaller. The text is parsed and broken into lines when it, the
// label's settings or the resting size of its rectangle change, not at every drawing, and into
// storage the label keeps: a label whose text changes (a counter, say) allocates nothing once it
// has shown text of that shape.
// (Named UIText to keep it apart from world-space labels.)
#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/graphic.h"

namespace platform::ui {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// What a label does with text wider than its rectangle.
enum class TextOverflow {
    RunOver,        // wraps (if `wrap`) and runs over the rectangle
    EllipsisEnd,    // one line, its start kept: "A long na…"
    EllipsisStart,  // one line, its end kept: "…ong name"
};

class UIText : public Graphic {
public:
    static constexpr float kDefaultFontSize = 40;
    // Line height as a multiple of the font size, before lineSpacing.
    static constexpr float kLineHeight = 1.15f;

    float fontSize = kDefaultFontSize;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool richText = true;
    bool wrap = true;
    bool bold = false;  // the whole label
    float lineSpacing = 1;
    TextOverflow overflow = TextOverflow::RunOver;

    UIText();
    ~UIText() override;

    const std::string& text() const { return text_; }
    void SetText(std::string_view text);

    void Draw(Painter& painter, float alpha) override;

private:
    struct Layout;
    // The lines for the current text and settings, laid out again only when one of them changed.
    const Layout& LayOut(Painter& painter, float maxWidth, float basePixelSize);

    std::string text_;
    bool textChanged_ = true;
    std::unique_ptr<Layout> layout_;
};

}  // namespace platform::ui
