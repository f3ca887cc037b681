#include "platform/ui/ui_text.h"

#include <algorithm>
#include <vector>

#include "platform/painter.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rich_text.h"

namespace platform {
namespace {

// A word that overshoots the line by less than this still fits (rounding of the rectangle).
constexpr float kFitSlackPixels = 0.5f;

struct Piece {
    std::string text;
    const rich_text::Run* style;
    float pixelSize;
    float width;
};

struct Line {
    std::vector<Piece> pieces;
    float width = 0;
    float height = 0;
};

// Lays the runs out into lines no wider than `maxWidth` (when wrapping).
class LineBreaker {
public:
    LineBreaker(Painter& painter, float maxWidth, bool wrap, float lineHeightFactor)
        : painter_(painter), maxWidth_(maxWidth), wrap_(wrap), lineHeightFactor_(lineHeightFactor) {}

    std::vector<Line> Break(const std::vector<rich_text::Run>& runs, float basePixelSize,
                            float pixelsPerUnit) {
        lines_.assign(1, Line{});
        basePixelSize_ = basePixelSize;
        for (const rich_text::Run& run : runs) {
            const float pixelSize = run.size * pixelsPerUnit;
            std::size_t start = 0;
            while (true) {
                const std::size_t newline = run.text.find('\n', start);
                AddWords(std::string_view(run.text).substr(start, newline - start), run, pixelSize);
                if (newline == std::string::npos) break;
                NewLine();
                start = newline + 1;
            }
        }
        for (Line& line : lines_)
            if (line.height <= 0) line.height = basePixelSize_ * lineHeightFactor_;
        return std::move(lines_);
    }

private:
    void AddWords(std::string_view text, const rich_text::Run& run, float pixelSize) {
        std::size_t i = 0;
        while (i < text.size()) {
            std::size_t end = text.find(' ', i);
            end = end == std::string_view::npos ? text.size() : text.find_first_not_of(' ', end);
            if (end == std::string_view::npos) end = text.size();
            AddWord(text.substr(i, end - i), run, pixelSize);
            i = end;
        }
    }

    void AddWord(std::string_view word, const rich_text::Run& run, float pixelSize) {
        Line* line = &lines_.back();
        if (wrap_ && line->width > 0) {
            const std::string_view bare = word.substr(0, word.find_last_not_of(' ') + 1);
            if (line->width + Measure(bare, run, pixelSize) > maxWidth_ + kFitSlackPixels) {
                NewLine();
                line = &lines_.back();
            }
        }
        const float width = Measure(word, run, pixelSize);
        if (!line->pieces.empty() && line->pieces.back().style == &run) {
            line->pieces.back().text += word;
            line->pieces.back().width += width;
        } else {
            line->pieces.push_back({std::string(word), &run, pixelSize, width});
        }
        line->width += width;
        line->height = std::max(line->height, pixelSize * lineHeightFactor_);
    }

    void NewLine() {
        // Spaces where a line breaks take no room at its end.
        Line& done = lines_.back();
        if (!done.pieces.empty()) {
            Piece& last = done.pieces.back();
            const std::size_t keep = last.text.find_last_not_of(' ');
            if (keep + 1 < last.text.size()) {
                last.text.erase(keep == std::string::npos ? 0 : keep + 1);
                const float width = Measure(last.text, *last.style, last.pixelSize);
                done.width += width - last.width;
                last.width = width;
            }
        }
        lines_.push_back({});
    }

    float Measure(std::string_view text, const rich_text::Run& run, float pixelSize) {
        return text.empty() ? 0 : painter_.MeasureText(text, pixelSize, run.bold).x;
    }

    Painter& painter_;
    float maxWidth_;
    bool wrap_;
    float lineHeightFactor_;
    float basePixelSize_ = 0;
    std::vector<Line> lines_;
};

int Column(TextAnchor a) {
    return static_cast<int>(a) % 3;
}  // 0 left, 1 centre, 2 right
int Row(TextAnchor a) {
    return static_cast<int>(a) / 3;
}  // 0 upper, 1 middle, 2 lower

}  // namespace

void UIText::Draw(Painter& painter, float alpha) {
    // The label's opacity fades every part, also those a colour tag paints.
    const float opacity = drawColor(alpha).a;
    if (text.empty() || opacity <= 0) return;
    const RectTransform& rt = rectTransform();
    const Rect area = rt.screenQuad().rect;
    const float unit = rt.pixelsPerUnit();

    const Color opaque = color.WithAlpha(1);
    const std::vector<rich_text::Run> runs =
        richText ? rich_text::Parse(text, opaque, fontSize, bold)
                 : std::vector<rich_text::Run>{{text, opaque, fontSize, bold}};
    const std::vector<Line> lines =
        LineBreaker(painter, area.width, wrap, kLineHeight * lineSpacing).Break(runs, fontSize * unit, unit);

    float total = 0;
    for (const Line& line : lines) total += line.height;
    const float top = Row(alignment) == 0   ? area.y + area.height
                      : Row(alignment) == 1 ? area.y + area.height / 2 + total / 2
                                            : area.y + total;
    const float groupAlpha = color.a * alpha;
    float y = top;
    for (const Line& line : lines) {
        const float middle = y - line.height / 2;
        y -= line.height;
        float x = Column(alignment) == 0   ? area.x
                  : Column(alignment) == 1 ? area.x + (area.width - line.width) / 2
                                           : area.x + area.width - line.width;
        for (const Piece& piece : line.pieces) {
            const Color c = Tinted(piece.style->color, groupAlpha);
            if (c.a > 0)
                painter.DrawText(piece.text, {x, middle},
                                 TextStyle{piece.pixelSize, c, TextAlign::Left, piece.style->bold});
            x += piece.width;
        }
    }
}

}  // namespace platform
