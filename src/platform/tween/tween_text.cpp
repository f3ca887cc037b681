#include "platform/tween/tween_text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

namespace platform {

namespace {

constexpr int kDigitsPerGroup = 3;
constexpr char kThousandsSeparator = ',';

// One piece of a rich text: a tag, or one visible character.
struct Token {
    std::string_view bytes;
    bool tag = false;
};

// Bytes of the UTF-8 sequence starting with `lead`, or 1 for a byte that cannot start one.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Length of a tag at `at` ("<name...>" or "</name>"), or 0 when the '<' there starts none.
std::size_t TagLength(std::string_view text, std::size_t at) {
    std::size_t i = at + 1;
    if (i < text.size() && text[i] == '/') ++i;
    if (i >= text.size() || !std::isalpha(static_cast<unsigned char>(text[i]))) return 0;
    for (; i < text.size(); ++i) {
        if (text[i] == '>') return i + 1 - at;
        if (text[i] == '<' || text[i] == '\n' || text[i] == ' ') return 0;
    }
    return 0;
}

std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            if (const std::size_t tag = TagLength(text, i)) {
                tokens.push_back({text.substr(i, tag), true});
                i += tag;
                continue;
            }
        }
        std::size_t length = SequenceLength(static_cast<unsigned char>(text[i]));
        // A truncated or broken sequence: take only the bytes that belong to it.
        std::size_t valid = 1;
        while (valid < length && i + valid < text.size() &&
               IsContinuation(static_cast<unsigned char>(text[i + valid])))
            ++valid;
        if (valid < length) length = 1;
        tokens.push_back({text.substr(i, length), false});
        i += length;
    }
    return tokens;
}

}  // namespace

std::string TweenText::FormatThousands(std::int64_t value) {
    // Through the unsigned magnitude, so the most negative value has a magnitude too.
    const std::uint64_t magnitude =
        value < 0 ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
    const std::string digits = std::to_string(magnitude);
    std::string out = value < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % kDigitsPerGroup == 0) out += kThousandsSeparator;
        out += digits[i];
    }
    return out;
}

std::size_t TweenText::VisibleLength(std::string_view richText) {
    const auto tokens = Tokenize(richText);
    return static_cast<std::size_t>(
        std::count_if(tokens.begin(), tokens.end(), [](const Token& t) { return !t.tag; }));
}

std::string TweenText::TypeOver(std::string_view start, std::string_view text, std::size_t count) {
    std::string out;
    std::size_t shown = 0;
    for (const Token& t : Tokenize(text)) {
        if (t.tag) {
            out += t.bytes;
        } else if (shown < count) {
            out += t.bytes;
            ++shown;
        }
    }
    std::size_t skipped = 0;
    for (const Token& t : Tokenize(start)) {
        if (t.tag) continue;
        if (skipped < shown)
            ++skipped;
        else
            out += t.bytes;
    }
    return out;
}

namespace Tweens {

namespace {

// Writes through the setter only when the text changes.
class TextValue : public TweenValue {
protected:
    explicit TextValue(std::function<void(const std::string&)> setText) : setText_(std::move(setText)) {}
    void Show(std::string text) {
        if (written_ && text == last_) return;
        written_ = true;
        last_ = std::move(text);
        setText_(last_);
    }

private:
    std::function<void(const std::string&)> setText_;
    std::string last_;
    bool written_ = false;
};

class CounterValue final : public TextValue {
public:
    CounterValue(std::function<void(const std::string&)> setText, std::int64_t from, std::int64_t to)
        : TextValue(std::move(setText)), from_(from), to_(to) {}
    void Capture(bool) override {}
    void Apply(float eased) override {
        const double value =
            static_cast<double>(from_) + (static_cast<double>(to_) - static_cast<double>(from_)) * eased;
        Show(TweenText::FormatThousands(eased >= 1 ? to_ : std::llround(value)));
    }

private:
    std::int64_t from_, to_;
};

class TypingValue final : public TextValue {
public:
    TypingValue(std::function<std::string()> getText, std::function<void(const std::string&)> setText,
                std::string text)
        : TextValue(std::move(setText)),
          getText_(std::move(getText)),
          text_(std::move(text)),
          length_(TweenText::VisibleLength(text_)) {}
    void Capture(bool) override { start_ = getText_(); }
    void Apply(float eased) override {
        const double typed = std::round(std::clamp(eased, 0.0f, 1.0f) * static_cast<double>(length_));
        Show(TweenText::TypeOver(start_, text_, static_cast<std::size_t>(typed)));
    }

private:
    std::function<std::string()> getText_;
    std::string text_;
    std::size_t length_;
    std::string start_;
};

}  // namespace

Tween Counter(TweenTarget target, std::function<void(const std::string&)> setText, std::int64_t from,
              std::int64_t to, float duration) {
    return TweenManager::Create(std::move(target),
                                std::make_unique<CounterValue>(std::move(setText), from, to), duration);
}

Tween Typing(TweenTarget target, std::function<std::string()> getText,
             std::function<void(const std::string&)> setText, std::string text, float duration) {
    return TweenManager::Create(
        std::move(target),
        std::make_unique<TypingValue>(std::move(getText), std::move(setText), std::move(text)), duration);
}

}  // namespace Tweens

}  // namespace platform
