#pragma once
// Small UTF-8 helpers for typed text: counting and cutting by characters (code points), never in
// the middle of one.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform::ui {

// Characters in `text` (a broken sequence counts as one per byte).
std::size_t Utf8Length(std::string_view text);
// The first `characters` characters of `text`.
std::string Utf8Prefix(std::string_view text, std::size_t characters);
// The last `characters` characters of `text`.
std::string Utf8Suffix(std::string_view text, std::size_t characters);
// Removes the last character, if any.
void Utf8PopBack(std::string& text);
// The printable characters of `text`: well-formed sequences only, control characters dropped.
std::string Utf8Printable(std::string_view text);

}  // namespace platform::ui
