#pragma once
// The rich-text subset labels understand: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name> (red,
// white, black, blue, green, yellow, orange, purple) and </color>; <size=NN%> (of the label's size)
// and </size>; line breaks. Tags nest: a closing tag returns to what was in force before it. A tag
// outside the subset, or a malformed one, is shown as written. The label's opacity multiplies every
// colour, so fading a label fades its coloured parts too. Pure layout over a Painter; main thread.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/painter.h"

namespace platform {

// A stretch of text in one style.
struct TextRun {
    std::string text;
    Color color;
    float pixelSize = 0;

    bool operator==(const TextRun&) const = default;
};

using TextRunLine = std::vector<TextRun>;

class RichText {
public:
    // The text as lines of runs, adjacent runs of the same style merged. An empty line has no runs.
    static std::vector<TextRunLine> Parse(std::string_view text, Color baseColor, float basePixelSize);
    // What the reader sees: the text without the tags of the subset.
    static std::string StripTags(std::string_view text);

    // Size in pixels of the laid-out block.
    static Vector2 Measure(Painter& painter, std::string_view text, const TextStyle& base);
    // Draws the block: each line placed by the alignment (left edge, centre or right edge at
    // position.x), the lines stacked downwards and the block vertically centred on position.y.
    // Returns the block's size. With an outline in the style, the outlines of all runs are drawn
    // before the runs themselves.
    static Vector2 Draw(Painter& painter, std::string_view text, Vector2 position, const TextStyle& base);
};

// Parses as RichText::Parse does into lines it keeps. Parsing again reuses their strings and lists,
// and its own stacks of open tags, so that a label parsed again allocates nothing once it has held
// text of that shape.
class RichTextParser {
public:
    RichTextParser();
    ~RichTextParser();
    RichTextParser(const RichTextParser&) = delete;
    RichTextParser& operator=(const RichTextParser&) = delete;

    const std::vector<TextRunLine>& Parse(std::string_view text, Color baseColor, float basePixelSize);
    // The text as typed, tags shown as written: a run a line in one style (none on an empty line).
    const std::vector<TextRunLine>& ParsePlain(std::string_view text, Color color, float pixelSize);
    const std::vector<TextRunLine>& lines() const { return lines_; }

private:
    struct Tags;
    std::unique_ptr<Tags> tags_;
    std::vector<TextRunLine> lines_;
};

// A block of rich text that keeps its layout between drawings: it parses and measures again only
// when its text, or the size, colour or weight it is drawn with, changed since the last layout, so
// drawing a steady label costs only the painter's calls.
class RichTextBlock {
public:
    RichTextBlock();
    ~RichTextBlock();
    RichTextBlock(const RichTextBlock&) = delete;
    RichTextBlock& operator=(const RichTextBlock&) = delete;

    const std::string& text() const { return text_; }
    void SetText(std::string_view text);
    // Draws as RichText::Draw does; returns the block's size.
    Vector2 Draw(Painter& painter, Vector2 position, const TextStyle& base);

private:
    struct Layout;
    std::string text_;
    std::unique_ptr<Layout> layout_;
    bool textChanged_ = true;
};

}  // namespace platform
