#include "platform/render/rich_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include "platform/core/from_chars.h"

namespace platform {
namespace {
struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};
constexpr std::array<NamedColor, 8> kNamedColors{{{"red", 0xFF0000},
                                                  {"white", 0xFFFFFF},
                                                  {"black", 0x000000},
                                                  {"blue", 0x0000FF},
                                                  {"green", 0x00FF00},
                                                  {"yellow", 0xFFFF00},
                                                  {"orange", 0xFF8000},
                                                  {"purple", 0xA020F0}}};
constexpr float kPercent = 100.0f;

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

std::string_view Unquoted(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

std::optional<Color> ParseColor(std::string_view value) {
    value = Unquoted(value);
    if (!value.empty() && value.front() == '#') {
        const std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        std::uint32_t bits = 0;
        const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), bits, 16);
        if (error != std::errc{} || end != hex.data() + hex.size()) return std::nullopt;
        if (hex.size() == 6) return Color::Hex(bits);
        return Color::Hex(bits >> 8, static_cast<float>(bits & 0xFF) / 255.0f);
    }
    const std::string name = Lower(value);
    for (const auto& named : kNamedColors)
        if (named.name == name) return Color::Hex(named.rgb);
    return std::nullopt;
}

// "65%" as 0.65.
std::optional<float> ParsePercent(std::string_view value) {
    value = Unquoted(value);
    if (value.size() < 2 || value.back() != '%') return std::nullopt;
    const std::string_view number = value.substr(0, value.size() - 1);
    float percent = 0;
    const auto [end, error] = FloatFromChars(number.data(), number.data() + number.size(), percent);
    // from_chars also reads "inf" and "nan", which are no size.
    if (error != std::errc{} || end != number.data() + number.size() || !std::isfinite(percent) ||
        percent < 0)
        return std::nullopt;
    return percent / kPercent;
}

// Walks the text, telling the visitor about text, line breaks and recognised tags.
class Scanner {
public:
    struct Style {
        Color color;
        float sizeScale = 1;
        bool fromTag = false;  // the colour comes from a tag, not the label
    };

    explicit Scanner(Color base) { Reset(base); }
    // Back to no tag open over `base`, keeping the stacks' room for the next text.
    void Reset(Color base) {
        colors_.assign(1, base);
        sizes_.assign(1, 1.0f);
    }

    Style style() const { return {colors_.back(), sizes_.back(), colors_.size() > 1}; }

    // Applies the tag inside "<...>"; false when it is not one of the subset.
    bool Apply(std::string_view tag) {
        const std::string lower = Lower(tag);
        if (lower == "/color") return Pop(colors_);
        if (lower == "/size") return Pop(sizes_);
        const auto eq = tag.find('=');
        if (eq == std::string_view::npos) return false;
        const std::string name = Lower(tag.substr(0, eq));
        const std::string_view value = tag.substr(eq + 1);
        if (name == "color") {
            if (auto color = ParseColor(value)) {
                colors_.push_back(*color);
                return true;
            }
        } else if (name == "size") {
            if (auto scale = ParsePercent(value)) {
                sizes_.push_back(*scale);
                return true;
            }
        }
        return false;
    }

    template <class OnText, class OnBreak>
    void Scan(std::string_view text, OnText&& onText, OnBreak&& onBreak) {
        std::size_t i = 0;
        while (i < text.size()) {
            const char c = text[i];
            if (c == '\n') {
                onBreak();
                ++i;
                continue;
            }
            if (c == '<') {
                const auto close = text.find('>', i + 1);
                if (close != std::string_view::npos && Apply(text.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            // Plain text up to the next character that may start something.
            const auto next = text.find_first_of("<\n", i + 1);
            const auto end = next == std::string_view::npos ? text.size() : next;
            onText(text.substr(i, end - i), style());
            i = end;
        }
    }

private:
    // A closing tag with nothing open is swallowed, as a stray closing tag is no text.
    template <class T>
    static bool Pop(std::vector<T>& stack) {
        if (stack.size() > 1) stack.pop_back();
        return true;
    }

    std::vector<Color> colors_;
    std::vector<float> sizes_;
};

struct LineLayout {
    std::vector<Vector2> runSizes;
    Vector2 size;
};

// Writes lines of runs over the ones already in `lines`, reusing their strings and lists, and
// merges adjacent runs of the same style.
class LineFiller {
public:
    explicit LineFiller(std::vector<TextRunLine>& lines) : lines_(lines) {
        if (lines_.empty()) lines_.emplace_back();
    }

    void Add(std::string_view part, Color color, float pixelSize) {
        TextRunLine& line = lines_[lineCount_ - 1];
        if (runCount_ > 0 && line[runCount_ - 1].color == color &&
            line[runCount_ - 1].pixelSize == pixelSize) {
            line[runCount_ - 1].text += part;
            return;
        }
        if (runCount_ < line.size()) {
            line[runCount_].text.assign(part);
            line[runCount_].color = color;
            line[runCount_].pixelSize = pixelSize;
        } else {
            line.push_back({std::string(part), color, pixelSize});
        }
        ++runCount_;
    }
    void Break() {
        lines_[lineCount_ - 1].resize(runCount_);
        if (++lineCount_ > lines_.size()) lines_.emplace_back();
        runCount_ = 0;
    }
    void Finish() {
        lines_[lineCount_ - 1].resize(runCount_);
        lines_.resize(lineCount_);
    }

private:
    std::vector<TextRunLine>& lines_;
    std::size_t lineCount_ = 1;
    std::size_t runCount_ = 0;  // runs in use in lines_[lineCount_ - 1]
};

// Fills `lines` with the text's lines of runs (see LineFiller); the scanner's stacks are reused too.
void ParseInto(std::string_view text, Color baseColor, float basePixelSize, Scanner& scanner,
               std::vector<TextRunLine>& lines) {
    LineFiller filler(lines);
    scanner.Reset(baseColor);
    scanner.Scan(
        text,
        [&](std::string_view part, const Scanner::Style& style) {
            const Color color =
                style.fromTag ? style.color.WithAlpha(style.color.a * baseColor.a) : style.color;
            filler.Add(part, color, basePixelSize * style.sizeScale);
        },
        [&] { filler.Break(); });
    filler.Finish();
}

struct BlockLayout {
    RichTextParser parser;
    std::vector<LineLayout> layouts;
    Vector2 size;
};

// Lays `text` out into `block`, reusing its lists (see ParseInto).
void LayOutInto(BlockLayout& block, Painter& painter, std::string_view text, const TextStyle& base) {
    const std::vector<TextRunLine>& lines = block.parser.Parse(text, base.color, base.pixelSize);
    block.layouts.resize(lines.size());
    block.size = {};
    // An empty line is as tall as a line of the label's own size.
    const float emptyLineHeight = painter.MeasureText(" ", base.pixelSize, base.bold).y;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const TextRunLine& line = lines[l];
        LineLayout& layout = block.layouts[l];
        layout.runSizes.clear();
        layout.size = {};
        for (const TextRun& run : line) {
            const Vector2 size = painter.MeasureText(run.text, run.pixelSize, base.bold);
            layout.runSizes.push_back(size);
            layout.size.x += size.x;
            layout.size.y = std::max(layout.size.y, size.y);
        }
        if (line.empty()) layout.size.y = emptyLineHeight;
        block.size.x = std::max(block.size.x, layout.size.x);
        block.size.y += layout.size.y;
    }
}

// Calls draw(run text, position, style) for each run of a laid-out block, placed as RichText::Draw
// places them.
template <class DrawRun>
void ForEachRun(const BlockLayout& block, Vector2 position, const TextStyle& base, DrawRun&& draw) {
    const std::vector<TextRunLine>& lines = block.parser.lines();
    float top = position.y + block.size.y / 2;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const LineLayout& layout = block.layouts[l];
        const float centreY = top - layout.size.y / 2;
        float x = position.x;
        if (base.align == TextAlign::Center) x -= layout.size.x / 2;
        if (base.align == TextAlign::Right) x -= layout.size.x;
        for (std::size_t r = 0; r < lines[l].size(); ++r) {
            const TextRun& run = lines[l][r];
            TextStyle style = base;
            style.pixelSize = run.pixelSize;
            style.color = run.color;
            style.align = TextAlign::Left;
            // A label fading out fades its outline with it.
            style.outlineColor = base.outlineColor.WithAlpha(base.outlineColor.a * run.color.a);
            draw(run.text, Vector2{x, centreY}, style);
            x += layout.runSizes[r].x;
        }
        top -= layout.size.y;
    }
}

// Draws a laid-out block; see RichText::Draw. Every outline goes under every run, so that the
// outline of one run never covers the letters of its neighbour.
void DrawBlock(Painter& painter, const BlockLayout& block, Vector2 position, const TextStyle& base) {
    if (base.outlineWidth > 0)
        ForEachRun(block, position, base, [&](std::string_view text, Vector2 at, const TextStyle& style) {
            painter.DrawTextOutline(text, at, style);
        });
    ForEachRun(block, position, base, [&](std::string_view text, Vector2 at, const TextStyle& style) {
        painter.DrawText(text, at, style);
    });
}
}  // namespace

std::vector<TextRunLine> RichText::Parse(std::string_view text, Color baseColor, float basePixelSize) {
    std::vector<TextRunLine> lines;
    Scanner scanner(baseColor);
    ParseInto(text, baseColor, basePixelSize, scanner, lines);
    return lines;
}

std::string RichText::StripTags(std::string_view text) {
    std::string plain;
    Scanner scanner(Color::White());
    scanner.Scan(
        text, [&](std::string_view part, const Scanner::Style&) { plain += part; }, [&] { plain += '\n'; });
    return plain;
}

Vector2 RichText::Measure(Painter& painter, std::string_view text, const TextStyle& base) {
    BlockLayout block;
    LayOutInto(block, painter, text, base);
    return block.size;
}

Vector2 RichText::Draw(Painter& painter, std::string_view text, Vector2 position, const TextStyle& base) {
    BlockLayout block;
    LayOutInto(block, painter, text, base);
    DrawBlock(painter, block, position, base);
    return block.size;
}

struct RichTextParser::Tags {
    Scanner scanner{Color::White()};
};

RichTextParser::RichTextParser() : tags_(std::make_unique<Tags>()) {}
RichTextParser::~RichTextParser() = default;

const std::vector<TextRunLine>& RichTextParser::Parse(std::string_view text, Color baseColor,
                                                      float basePixelSize) {
    ParseInto(text, baseColor, basePixelSize, tags_->scanner, lines_);
    return lines_;
}

const std::vector<TextRunLine>& RichTextParser::ParsePlain(std::string_view text, Color color,
                                                           float pixelSize) {
    LineFiller filler(lines_);
    for (std::size_t start = 0;;) {
        const std::size_t newline = text.find('\n', start);
        const std::string_view line = text.substr(start, newline - start);
        if (!line.empty()) filler.Add(line, color, pixelSize);
        if (newline == std::string_view::npos) break;
        filler.Break();
        start = newline + 1;
    }
    filler.Finish();
    return lines_;
}

struct RichTextBlock::Layout {
    BlockLayout block;
    // The style it was laid out for (the alignment only places it).
    float pixelSize = 0;
    Color color;
    bool bold = false;
};

// The layout is made with the block, so that a label's first drawing does not allocate it.
RichTextBlock::RichTextBlock() : layout_(std::make_unique<Layout>()) {}
RichTextBlock::~RichTextBlock() = default;

void RichTextBlock::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    textChanged_ = true;
}

Vector2 RichTextBlock::Draw(Painter& painter, Vector2 position, const TextStyle& base) {
    Layout& l = *layout_;
    if (textChanged_ || l.pixelSize != base.pixelSize || l.color != base.color || l.bold != base.bold) {
        LayOutInto(l.block, painter, text_, base);
        l.pixelSize = base.pixelSize;
        l.color = base.color;
        l.bold = base.bold;
        textChanged_ = false;
    }
    DrawBlock(painter, l.block, position, base);
    return l.block.size;
}

}  // namespace platform
