#pragma once
// The rich-text subset of the game's labels: <color=#RRGGBB>, <color=#RRGGBBAA> or
// <color=name> ... </color>, <size=NN%> (of the label's font size) or <size=NN> (in the label's
// units) ... </size>, and <b> ... </b>. Tags nest; an unclosed tag lasts to the end, so
// "<size=65%>x<size=100%>7" shows a small x and a full-size 7. Anything that is not one of these
// tags, or has a value that does not parse, is shown as typed; a closing tag with nothing open is
// dropped. (Kept in its own namespace, apart from the world labels' text layout.)
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace platform::rich_text {

// A stretch of text drawn in one style.
struct Run {
    std::string text;
    Color color;
    float size = 0;  // font size in the label's units
    bool bold = false;

    bool operator==(const Run&) const = default;
};

// Splits `text` into runs, starting from the label's colour and font size. Adjacent runs always
// differ in style.
std::vector<Run> Parse(std::string_view text, Color color, float size, bool bold = false);
// The text with every recognised tag removed.
std::string Strip(std::string_view text);
// A colour by name (red, white, yellow, ...), case-insensitive, or none.
std::optional<Color> NamedColor(std::string_view name);

}  // namespace platform::rich_text
