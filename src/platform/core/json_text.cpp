#include "platform/core/json_text.h"

#include <fmt/format.h>

#include <algorithm>

namespace platform {

std::size_t JsonNestingDepth(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && deepest <= limit; ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;  // the escaped character, a quote included
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

std::string JsonTextRefusal(std::string_view text) {
    if (text.find('\0') != std::string_view::npos) return "it holds a NUL character";
    // The parser meets the brackets in the same order as the scan, so a text it would nest deeper
    // is refused before anything is built.
    if (JsonNestingDepth(text) > kMaxJsonDepth)
        return fmt::format("it nests arrays and objects deeper than {}", kMaxJsonDepth);
    return {};
}

JsonRead ReadJsonText(std::string_view text) {
    if (std::string why = JsonTextRefusal(text); !why.empty()) return {{}, std::move(why)};
    try {
        return {nlohmann::json::parse(text), {}};
    } catch (const nlohmann::json::exception& e) {
        return {{}, fmt::format("it is not valid JSON ({})", e.what())};
    }
}

}  // namespace platform
