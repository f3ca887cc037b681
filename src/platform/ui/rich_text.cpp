/*
 * Splits marked-up text into runs that each have one colour, size and weight. Split copies plain
 * characters into the last run and hands bracketed tags to ApplyTag, which updates the colour
 * stack, the size stack or the bold depth; StartRun then derives the next run's style from them. A
 * tag that is not recognised stays in the text as written. Strip goes through the same parser, so
 * it removes exactly the tags that Parse would apply.
 */
#include "platform/ui/rich_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <utility>

namespace platform::rich_text {
namespace {

constexpr float kPercent = 100.0f;

struct NamedHex {
    std::string_view name;
    std::uint32_t rgb;
};
// Names must be in lower case, because NamedColor lowers its input before comparing.
constexpr std::array kColorNames{
    NamedHex{"aqua", 0x00FFFF},    NamedHex{"black", 0x000000},     NamedHex{"blue", 0x0000FF},
    NamedHex{"brown", 0xA52A2A},   NamedHex{"cyan", 0x00FFFF},      NamedHex{"darkblue", 0x0000A0},
    NamedHex{"fuchsia", 0xFF00FF}, NamedHex{"gray", 0x808080},      NamedHex{"green", 0x008000},
    NamedHex{"grey", 0x808080},    NamedHex{"lightblue", 0xADD8E6}, NamedHex{"lime", 0x00FF00},
    NamedHex{"magenta", 0xFF00FF}, NamedHex{"maroon", 0x800000},    NamedHex{"navy", 0x000080},
    NamedHex{"olive", 0x808000},   NamedHex{"orange", 0xFFA500},    NamedHex{"purple", 0x800080},
    NamedHex{"red", 0xFF0000},     NamedHex{"silver", 0xC0C0C0},    NamedHex{"teal", 0x008080},
    NamedHex{"white", 0xFFFFFF},   NamedHex{"yellow", 0xFFFF00},
};

std::string Lower(std::string_view s) {
    std::string out(s);
    // The unsigned parameter matters: tolower is undefined for negative char values, which bytes
    // outside ASCII can have.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

std::string_view Unquote(std::string_view v) {
    // The length check keeps a lone quote from matching itself as both ends. Unpaired quotes stay
    // and make the value fail to parse.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

std::optional<Color> ParseColor(std::string_view value) {
    if (value.empty()) return std::nullopt;
    if (value.front() != '#') return NamedColor(value);
    const std::string_view digits = value.substr(1);
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    std::uint32_t packed = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), packed, 16);
    // The end check refuses a partly valid value such as 12345G.
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    if (digits.size() == 6) return Color::Hex(packed);
    // Eight digits end in alpha: FF000080 gives the colour FF0000 and alpha 128 / 255, about 0.5.
    return Color::Hex(packed >> 8, static_cast<float>(packed & 0xFF) / 255.0f);
}

std::optional<float> ParseNumber(std::string_view value) {
    float number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The whole value must be a number, so 12px, an empty value and negative sizes are refused.
    if (error != std::errc{} || end != value.data() + value.size() || number < 0) return std::nullopt;
    return number;
}

class Parser {
public:
    Parser(Color color, float size, bool bold) : baseColor_(color), baseSize_(size), baseBold_(bold) {
        // Seeds one empty run, so that runs_.back() is valid from the start.
        runs_.push_back({"", color, size, bold});
    }

    std::vector<Run> Split(std::string_view text) {
        std::size_t i = 0;
        while (i < text.size()) {
            if (text[i] == '<') {
                const std::size_t close = text.find('>', i + 1);
                if (close != std::string_view::npos && ApplyTag(text.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            // After a refused tag only the bracket itself is copied and scanning resumes right
            // behind it. In "a < b <b>c" the first bracket stays as text and the bold tag is still
            // found.
            runs_.back().text += text[i++];
        }
        // Only the last run can be empty here, since StartRun adds a run only after one with text.
        // Empty input gives no runs.
        std::erase_if(runs_, [](const Run& r) { return r.text.empty(); });
        // Gives the runs away, so a Parser serves for one Split.
        return std::move(runs_);
    }

private:
    // True when the tag is one of ours (and was applied).
    bool ApplyTag(std::string_view tag) {
        const std::size_t equals = tag.find('=');
        const std::string name = Lower(tag.substr(0, equals));
        const std::string_view value =
            equals == std::string_view::npos ? std::string_view{} : Unquote(tag.substr(equals + 1));
        // Kept apart from the value, since "color=" has an empty value while "color" has none;
        // both are refused, by different branches.
        const bool hasValue = equals != std::string_view::npos;
        if (name == "color" && hasValue) {
            const auto color = ParseColor(value);
            if (!color) return false;
            colors_.push_back(*color);
        } else if (name == "size" && hasValue) {
            const bool percent = !value.empty() && value.back() == '%';
            const auto number = ParseNumber(percent ? value.substr(0, value.size() - 1) : value);
            if (!number) return false;
            // Percentages refer to the base size, not the enclosing tag: with base 20, 150% is 30
            // even inside a size of 40.
            sizes_.push_back(percent ? baseSize_ * *number / kPercent : *number);
        } else if (name == "b" && !hasValue) {
            // A depth rather than a flag, so nested bold ends only with the outermost closing tag.
            ++boldDepth_;
        } else if (name == "/color" && !hasValue) {
            // A closing tag with nothing open is still removed from the text but changes nothing.
            if (!colors_.empty()) colors_.pop_back();
        } else if (name == "/size" && !hasValue) {
            if (!sizes_.empty()) sizes_.pop_back();
        } else if (name == "/b" && !hasValue) {
            if (boldDepth_ > 0) --boldDepth_;
        } else {
            return false;
        }
        StartRun();
        return true;
    }

    void StartRun() {
        Run next{"", colors_.empty() ? baseColor_ : colors_.back(),
                 sizes_.empty() ? baseSize_ : sizes_.back(), baseBold_ || boldDepth_ > 0};
        // In "ab<b></b>c" the opening tag adds an empty bold run and the closing tag removes it
        // again, so "abc" comes out as one run.
        Run& current = runs_.back();
        if (SameStyle(current, next)) return;
        if (!current.text.empty()) {
            runs_.push_back(std::move(next));
        } else if (runs_.size() > 1 && SameStyle(runs_[runs_.size() - 2], next)) {
            runs_.pop_back();  // back to the style before an empty stretch: go on with that run
        } else {
            // An empty run is restyled in place, so several tags in a row produce a single run.
            current = std::move(next);
        }
    }

    static bool SameStyle(const Run& a, const Run& b) {
        return a.color == b.color && a.size == b.size && a.bold == b.bold;
    }

    Color baseColor_;
    float baseSize_;
    bool baseBold_;
    std::vector<Color> colors_;
    std::vector<float> sizes_;
    int boldDepth_ = 0;
    std::vector<Run> runs_;
};

}  // namespace

std::vector<Run> Parse(std::string_view text, Color color, float size, bool bold) {
    return Parser(color, size, bold).Split(text);
}

std::string Strip(std::string_view text) {
    std::string plain;
    // Colour and size are arbitrary here, as style has no effect on which characters are kept.
    for (const Run& run : Parse(text, Color::White(), 1)) plain += run.text;
    return plain;
}

std::optional<Color> NamedColor(std::string_view name) {
    const std::string lower = Lower(name);
    for (const NamedHex& entry : kColorNames)
        if (entry.name == lower) return Color::Hex(entry.rgb);
    // Through ParseColor, an unknown name makes ApplyTag refuse the tag, which then stays visible
    // in the text.
    return std::nullopt;
}

}  // namespace platform::rich_text
