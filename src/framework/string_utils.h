#pragma once
// Small text helpers shared by the framework and the rules. Pure; any thread.
#include <algorithm>
#include <string>
#include <string_view>

namespace game::framework {

// Lower-cases the ASCII letters and leaves every other byte as it is, whatever the user's locale.
inline std::string ToLowerAscii(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower;
}

}  // namespace game::framework
