#include "app/page_options.h"

#include <charconv>

namespace app {
namespace {
constexpr int kHexBase = 16;

// %XX as the byte XX and + as a space; a % without two hexadecimal digits stays as it is.
std::string Decoded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
            continue;
        }
        unsigned value = 0;
        if (text[i] == '%' && i + 2 < text.size()) {
            const char* first = text.data() + i + 1;
            const auto [end, error] = std::from_chars(first, first + 2, value, kHexBase);
            if (error == std::errc{} && end == first + 2) {
                out += static_cast<char>(value);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}
}  // namespace

std::vector<std::string> QueryToArguments(std::string_view query) {
    std::vector<std::string> arguments{"level-eater"};
    if (query.starts_with('?')) query.remove_prefix(1);
    while (!query.empty()) {
        const std::size_t end = query.find('&');
        const std::string_view pair = query.substr(0, end);
        query = end == std::string_view::npos ? std::string_view{} : query.substr(end + 1);
        if (pair.empty()) continue;
        const std::size_t equals = pair.find('=');
        std::string argument = "--" + Decoded(pair.substr(0, equals));
        if (equals != std::string_view::npos) argument += "=" + Decoded(pair.substr(equals + 1));
        arguments.push_back(std::move(argument));
    }
    return arguments;
}

std::optional<std::string> RefusedOnPage(const Options& options) {
    const struct {
        bool given;
        const char* option;
        const char* instead;
    } refused[] = {
        {options.headless, "--headless", "the page always draws; fixed-step=1 runs the headless step"},
        {!options.recordFile.empty(), "--record", "a page keeps no recording files"},
        {!options.replayFile.empty(), "--replay", "a page has no recording files to play"},
        {!options.dataDir.empty() && options.dataDir != kKeptDataDir, "--data-dir",
         "the page keeps its data in the browser: data-dir=kept lets the bot play on it"},
        {!options.picturesDir.empty(), "--pictures-dir", "the page hands shared pictures over as downloads"},
        {!options.screenshotDir.empty(), "--screenshot-dir", "a page has no folder to write screenshots to"},
        {options.windowGiven, "--window", "the page takes the size of the browser's window"},
        {options.fullscreen, "--fullscreen", "the browser's own fullscreen does that"},
    };
    for (const auto& [given, option, instead] : refused)
        if (given) return std::string(option) + ": only the desktop program has it (" + instead + ")";
    return std::nullopt;
}

}  // namespace app
