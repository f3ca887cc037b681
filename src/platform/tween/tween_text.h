#pragma once
// Tweens of texts: a counter that writes a whole number with thousands separators, and typing
// that reveals a text character by character. Both write through a setter (a label's text) and
// call it only when the shown string changes. Text is UTF-8; rich-text tags ("<color=red>",
// "</size>") are never cut and count as no characters.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/tween/tween.h"

namespace platform {

class TweenText {
public:
    // Groups of three digits split by a comma: 12345 → "12,345", -1234567 → "-1,234,567". The
    // game's texts are English, and the comma reads the same on every device (no locale).
    static std::string FormatThousands(std::int64_t value);
    // Characters (code points) of `richText` outside its tags.
    static std::size_t VisibleLength(std::string_view richText);
    // The first `count` characters of `text` with all of its tags (so markup stays balanced),
    // followed by the characters of `start` beyond `count` (without their tags): typing over
    // what the label showed before. Malformed UTF-8 bytes count as one character each.
    static std::string TypeOver(std::string_view start, std::string_view text, std::size_t count);
};

namespace Tweens {

// Counts from `from` to `to` over `duration` seconds, rounding to whole numbers.
Tween Counter(TweenTarget target, std::function<void(const std::string&)> setText, std::int64_t from,
              std::int64_t to, float duration);
// Types `text` over what `getText` reads when the tween starts (restarting loops go back to it).
Tween Typing(TweenTarget target, std::function<std::string()> getText,
             std::function<void(const std::string&)> setText, std::string text, float duration);

}  // namespace Tweens

}  // namespace platform
