#include "platform/ui/ui_text.h"

#include <algorithm>
#include <vector>

#include "platform/render/painter.h"
#include "platform/render/rich_text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/utf8.h"

namespace platform::ui {
namespace {

// A word that overshoots the line by less than this still fits (rounding of the rectangle).
constexpr float kFitSlackPixels = 0.5f;

// Text of one colour and size on one line, with its measured width in pixels.
struct Piece {
    std::string text;
    Color color;
    float pixelSize;
    float width;
};

struct Line {
    std::vector<Piece> pieces;
    float width = 0;
    float height = 0;
};

// Lays the parsed lines out again into lines no wider than `maxWidth` (when wrapping), over the
// lines already in `lines`: their pieces and strings are reused, so that laying a label out again
// allocates nothing once it has held text of that shape.
class LineBreaker {
public:
    LineBreaker(Painter& painter, float maxWidth, bool wrap, bool bold, float lineHeightFactor,
                std::vector<Line>& lines)
        : painter_(painter),
          maxWidth_(maxWidth),
          wrap_(wrap),
          bold_(bold),
          lineHeightFactor_(lineHeightFactor),
          lines_(lines) {}

    void Break(const std::vector<TextRunLine>& parsed, float basePixelSize) {
        lineCount_ = 0;
        for (const TextRunLine& runs : parsed) {
            StartLine();
            for (const TextRun& run : runs) AddWords(run);
        }
        if (lineCount_ > 0) current().pieces.resize(pieceCount_);
        lines_.resize(lineCount_);
        for (Line& line : lines_)
            if (line.height <= 0) line.height = basePixelSize * lineHeightFactor_;
    }

private:
    Line& current() { return lines_[lineCount_ - 1]; }

    void StartLine() {
        if (lineCount_ > 0) current().pieces.resize(pieceCount_);
        if (lineCount_ == lines_.size()) lines_.emplace_back();
        ++lineCount_;
        current().width = 0;
        current().height = 0;
        pieceCount_ = 0;
    }

    void AddWords(const TextRun& run) {
        const std::string_view text = run.text;
        std::size_t i = 0;
        while (i < text.size()) {
            // A word carries the spaces after it: "ab  cd" gives "ab  " and "cd". Spaces at the
            // start of a run stand alone.
            std::size_t end = text.find(' ', i);
            end = end == std::string_view::npos ? text.size() : text.find_first_not_of(' ', end);
            if (end == std::string_view::npos) end = text.size();
            AddWord(text.substr(i, end - i), run);
            i = end;
        }
    }

    void AddWord(std::string_view word, const TextRun& run) {
        if (wrap_ && current().width > 0) {
            const std::string_view bare = word.substr(0, word.find_last_not_of(' ') + 1);
            if (current().width + Measure(bare, run.pixelSize) > maxWidth_ + kFitSlackPixels) {
                EndLine();
                StartLine();
            }
        }
        Line& line = current();
        const float width = Measure(word, run.pixelSize);
        Piece* last = pieceCount_ > 0 ? &line.pieces[pieceCount_ - 1] : nullptr;
        if (last && last->color == run.color && last->pixelSize == run.pixelSize) {
            last->text += word;
            last->width += width;
        } else if (pieceCount_ < line.pieces.size()) {
            Piece& reused = line.pieces[pieceCount_++];
            reused.text.assign(word);
            reused.color = run.color;
            reused.pixelSize = run.pixelSize;
            reused.width = width;
        } else {
            line.pieces.push_back({std::string(word), run.color, run.pixelSize, width});
            ++pieceCount_;
        }
        line.width += width;
        line.height = std::max(line.height, run.pixelSize * lineHeightFactor_);
    }

    // Spaces where a line wraps take no room at its end.
    void EndLine() {
        if (pieceCount_ == 0) return;
        Line& done = current();
        Piece& last = done.pieces[pieceCount_ - 1];
        const std::size_t keep = last.text.find_last_not_of(' ');
        if (keep + 1 >= last.text.size()) return;
        last.text.erase(keep == std::string::npos ? 0 : keep + 1);
        const float width = Measure(last.text, last.pixelSize);
        done.width += width - last.width;
        last.width = width;
    }

    float Measure(std::string_view text, float pixelSize) {
        return text.empty() ? 0 : painter_.MeasureText(text, pixelSize, bold_).x;
    }

    Painter& painter_;
    float maxWidth_;
    bool wrap_;
    bool bold_;
    float lineHeightFactor_;
    std::vector<Line>& lines_;
    std::size_t lineCount_ = 0;
    std::size_t pieceCount_ = 0;  // pieces in use in the current line
};

// The lines as one, each break a space.
std::vector<TextRunLine> OneLine(std::vector<TextRunLine> lines) {
    TextRunLine joined;
    for (TextRunLine& line : lines) {
        if (&line != &lines.front()) {
            if (!line.empty())
                line.front().text.insert(0, " ");
            else if (!joined.empty())
                joined.back().text += ' ';
        }
        for (TextRun& run : line) joined.push_back(std::move(run));
    }
    return {std::move(joined)};
}

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";  // …

// Cuts `line` to `maxWidth` with an ellipsis where it is wider, keeping its start or its end.
class LineCutter {
public:
    LineCutter(Painter& painter, bool bold) : painter_(painter), bold_(bold) {}

    void Cut(Line& line, float maxWidth, bool keepEnd) {
        if (line.width <= maxWidth + kFitSlackPixels || line.pieces.empty()) return;
        std::vector<Piece> pieces = std::move(line.pieces);
        if (keepEnd) std::reverse(pieces.begin(), pieces.end());
        const Piece style = pieces.front();
        float room = maxWidth - Measure(kEllipsis, style.pixelSize);
        std::vector<Piece> kept;
        for (Piece& piece : pieces) {
            if (piece.width <= room + kFitSlackPixels) {
                room -= piece.width;
                kept.push_back(std::move(piece));
                continue;
            }
            if (Piece part = LongestPart(piece, room, keepEnd); !part.text.empty())
                kept.push_back(std::move(part));
            break;
        }
        if (kept.empty()) kept.push_back({"", style.color, style.pixelSize, 0});
        Piece& edge = kept.back();
        Trim(edge.text, keepEnd);
        edge.text = keepEnd ? std::string(kEllipsis) + edge.text : edge.text + std::string(kEllipsis);
        edge.width = Measure(edge.text, edge.pixelSize);
        if (keepEnd) std::reverse(kept.begin(), kept.end());
        line.pieces = std::move(kept);
        line.width = 0;
        for (const Piece& piece : line.pieces) line.width += piece.width;
    }

private:
    // The most characters from the kept side of `piece` that fit in `room`.
    Piece LongestPart(const Piece& piece, float room, bool keepEnd) {
        std::size_t fits = 0, tooMany = Utf8Length(piece.text);
        std::string best;
        while (tooMany - fits > 1) {
            const std::size_t middle = fits + (tooMany - fits) / 2;
            std::string part = keepEnd ? Utf8Suffix(piece.text, middle) : Utf8Prefix(piece.text, middle);
            if (Measure(part, piece.pixelSize) <= room + kFitSlackPixels) {
                fits = middle;
                best = std::move(part);
            } else {
                tooMany = middle;
            }
        }
        return {std::move(best), piece.color, piece.pixelSize, 0};
    }
    // Spaces next to the ellipsis.
    static void Trim(std::string& text, bool atStart) {
        if (atStart)
            text.erase(0, std::min(text.find_first_not_of(' '), text.size()));
        else
            text.erase(text.find_last_not_of(' ') + 1);
    }
    float Measure(std::string_view text, float pixelSize) {
        return text.empty() ? 0 : painter_.MeasureText(text, pixelSize, bold_).x;
    }

    Painter& painter_;
    bool bold_;
};

// Both helpers rely on TextAnchor listing three columns per row: MiddleRight is 5, so its column
// is 5 % 3 = 2 and its row 5 / 3 = 1.
int Column(TextAnchor a) {
    return static_cast<int>(a) % 3;
}  // 0 left, 1 centre, 2 right
int Row(TextAnchor a) {
    return static_cast<int>(a) / 3;
}  // 0 upper, 1 middle, 2 lower

// What a layout was made for.
struct LayoutInputs {
    Color opaque;
    float basePixelSize = 0;
    float maxWidth = 0;
    bool richText = false, wrap = false, bold = false;
    float lineSpacing = 0;
    TextOverflow overflow = TextOverflow::RunOver;
    // A new setting that affects parsing or breaking must become a field here, or LayOut keeps
    // returning the old lines.
    bool operator==(const LayoutInputs&) const = default;
};

}  // namespace

struct UIText::Layout {
    LayoutInputs inputs;
    RichTextParser parser;
    std::vector<Line> lines;
};

// Defined here because the unique_ptr member can destroy a Layout only where that type is
// complete.
UIText::UIText() = default;
UIText::~UIText() = default;

void UIText::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    textChanged_ = true;
}

const UIText::Layout& UIText::LayOut(Painter& painter, float maxWidth, float basePixelSize) {
    const LayoutInputs inputs{color.WithAlpha(1), basePixelSize, maxWidth, richText, wrap, bold,
                              lineSpacing,        overflow};
    if (!layout_) layout_ = std::make_unique<Layout>();
    if (!textChanged_ && layout_->inputs == inputs) return *layout_;
    const std::vector<TextRunLine>& parsed =
        richText ? layout_->parser.Parse(text_, inputs.opaque, basePixelSize)
                 : layout_->parser.ParsePlain(text_, inputs.opaque, basePixelSize);
    const bool cut = overflow != TextOverflow::RunOver;
    LineBreaker breaker(painter, maxWidth, wrap && !cut, bold, kLineHeight * lineSpacing, layout_->lines);
    if (cut) {
        breaker.Break(OneLine(parsed), basePixelSize);
        LineCutter(painter, bold).Cut(layout_->lines.front(), maxWidth, overflow == TextOverflow::EllipsisStart);
    } else {
        breaker.Break(parsed, basePixelSize);
    }
    layout_->inputs = inputs;
    textChanged_ = false;
    return *layout_;
}

void UIText::Draw(Painter& painter, float alpha) {
    // The label's opacity fades every part, also those a colour tag paints.
    const float opacity = drawColor(alpha).a;
    if (text_.empty() || opacity <= 0) return;
    const RectTransform& rt = rectTransform();
    const Rect area = rt.screenQuad().rect;
    // The lines break as at the label's resting size (no scale of its own or of its parents under
    // the canvas), and the scale only draws them larger or smaller: a label that an animation grows
    // or shrinks keeps its lines, while measuring at tiny sizes would break them elsewhere.
    const Canvas* canvas = rt.canvas();
    const float pixelsPerUnit = rt.pixelsPerUnit();
    const float restingPixelsPerUnit = canvas ? canvas->scaleFactor() : pixelsPerUnit;
    if (pixelsPerUnit <= 0 || restingPixelsPerUnit <= 0) return;
    const float scale = pixelsPerUnit / restingPixelsPerUnit;
    const std::vector<Line>& lines =
        LayOut(painter, area.width / scale, fontSize * restingPixelsPerUnit).lines;

    float total = 0;
    for (const Line& line : lines) total += line.height * scale;
    const float top = Row(alignment) == 0   ? area.y + area.height
                      : Row(alignment) == 1 ? area.y + area.height / 2 + total / 2
                                            : area.y + total;
    const float groupAlpha = color.a * alpha;
    float y = top;
    for (const Line& line : lines) {
        const float height = line.height * scale, width = line.width * scale;
        const float middle = y - height / 2;
        y -= height;
        float x = Column(alignment) == 0   ? area.x
                  : Column(alignment) == 1 ? area.x + (area.width - width) / 2
                                           : area.x + area.width - width;
        for (const Piece& piece : line.pieces) {
            const Color c = Tinted(piece.color, groupAlpha);
            if (c.a > 0)
                painter.DrawText(piece.text, {x, middle},
                                 TextStyle{piece.pixelSize * scale, c, TextAlign::Left, bold});
            x += piece.width * scale;
        }
    }
}

}  // namespace platform::ui
