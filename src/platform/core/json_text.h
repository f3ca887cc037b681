#pragma once
// Reading JSON that a player, a damaged disk or a hand edit may have shaped: the stored records, the
// notifications, a replay, the network settings. The JSON library reads a NUL as the end of the
// text, and copying or writing out a value recurses once per level of nesting, so a small file of
// deeply nested brackets would overflow the stack. Every such text is read here, refused when it
// holds a NUL or nests deeper than any file of the game ever does. Any thread.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace platform {

// Arrays and objects within one another; the game's own files nest a handful deep.
inline constexpr std::size_t kMaxJsonDepth = 64;

struct JsonRead {
    nlohmann::json value;  // null unless read
    std::string error;     // why the text was refused; empty when read
    bool ok() const { return error.empty(); }
};

// How deep the arrays and objects of `text` nest, counting no further than `limit` + 1; a scan of
// the text that builds nothing.
std::size_t JsonNestingDepth(std::string_view text, std::size_t limit = kMaxJsonDepth);

// Why `text` must not be given to the JSON library (a NUL, nesting deeper than kMaxJsonDepth), or
// empty when it may; for a reader that parses into a JSON type of its own.
std::string JsonTextRefusal(std::string_view text);

// `text` parsed whole, or why it cannot be. Never throws.
JsonRead ReadJsonText(std::string_view text);

}  // namespace platform
