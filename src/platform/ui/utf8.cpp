#include "platform/ui/utf8.h"

#include <cstdint>

namespace platform::ui {
namespace {

constexpr unsigned char kContinuationMask = 0xC0, kContinuation = 0x80;
constexpr char32_t kFirstPrintable = 0x20, kDelete = 0x7F, kLastC1Control = 0x9F;
constexpr char32_t kSurrogateFirst = 0xD800, kSurrogateLast = 0xDFFF, kLastCodePoint = 0x10FFFF;

bool IsContinuation(unsigned char c) {
    return (c & kContinuationMask) == kContinuation;
}

// Length of the well-formed sequence starting at `at`, or 0 when it is broken; `out` gets the
// code point.
std::size_t Decode(std::string_view text, std::size_t at, char32_t& out) {
    // Reads without a bounds check, so `at` must be less than the text's size; the callers' loop
    // conditions and the empty check ensure it.
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length;
    char32_t minimum;
    if (lead < 0x80) {
        out = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        // `minimum` is the smallest code point that needs this many bytes. It rejects overlong
        // forms: C0 AF would decode to 0x2F, below 0x80.
        length = 2, out = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, out = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, out = lead & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto c = static_cast<unsigned char>(text[at + i]);
        if (!IsContinuation(c)) return 0;
        // Each continuation byte adds six low bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        out = (out << 6) | (c & 0x3F);
    }
    if (out < minimum || out > kLastCodePoint || (out >= kSurrogateFirst && out <= kSurrogateLast)) return 0;
    return length;
}

}  // namespace

std::size_t Utf8Length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) {
        char32_t c;
        const std::size_t length = Decode(text, i, c);
        i += length ? length : 1;
    }
    return count;
}

std::string Utf8Prefix(std::string_view text, std::size_t characters) {
    std::size_t i = 0;
    for (std::size_t n = 0; n < characters && i < text.size(); ++n) {
        char32_t c;
        const std::size_t length = Decode(text, i, c);
        i += length ? length : 1;
    }
    return std::string(text.substr(0, i));
}

std::string Utf8Suffix(std::string_view text, std::size_t characters) {
    const std::size_t total = Utf8Length(text);
    if (characters >= total) return std::string(text);
    return std::string(text.substr(Utf8Prefix(text, total - characters).size()));
}

void Utf8PopBack(std::string& text) {
    if (text.empty()) return;
    std::size_t start = text.size() - 1;
    // Backs up over continuation bytes to a possible lead, at most four bytes from the end, the
    // longest sequence.
    while (start > 0 && text.size() - start < 4 && IsContinuation(static_cast<unsigned char>(text[start])))
        --start;
    char32_t c;
    // The sequence must end exactly where the text does. For "a" followed by a stray 80, Decode
    // returns 1 rather than 2, so only the stray byte goes.
    if (Decode(text, start, c) == text.size() - start)
        text.erase(start);
    else
        text.pop_back();  // a broken tail goes byte by byte
}

std::string Utf8Printable(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        char32_t c;
        const std::size_t length = Decode(text, i, c);
        if (length == 0) {
            ++i;
            continue;
        }
        const bool control = c < kFirstPrintable || (c >= kDelete && c <= kLastC1Control);
        if (!control) out.append(text.substr(i, length));
        i += length;
    }
    return out;
}

}  // namespace platform::ui
