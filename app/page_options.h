#pragma once
// The program's options on a page. The page's address is the command line: each pair of its query
// becomes an option the program's parser (options.h) reads as it reads the desktop's, with the same
// checks and messages.
// "?seed=7&autoplay=1&ads=instant" gives --seed=7 --autoplay=1 --ads=instant; a name without a
// value ("?autoplay") is the bare flag; names and values are decoded as a form sends them (%XX,
// and + for a space). Empty pairs are skipped.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"

namespace app {

// data-dir=kept names the one folder a page has, the one the browser keeps: a bot run plays on
// the player's kept game then (the fault trials do), as --data-dir lets it on the desktop.
inline constexpr std::string_view kKeptDataDir = "kept";

// `query` with or without its leading "?". The first argument is the program's name.
std::vector<std::string> QueryToArguments(std::string_view query);

// Why the page cannot do what the options ask (what only the desktop has: a headless run, record
// and replay, folders of its own but the kept one, a window's size), as a line to show; none when it can.
std::optional<std::string> RefusedOnPage(const Options& options);

}  // namespace app
