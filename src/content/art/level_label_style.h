#pragma once
// How a monster's level label is drawn so that it reads over every creature skin. The label is red
// or white and lies over pale porcelain, red and white outfits, dark armour and bright auras alike,
// so no letter colour stands out everywhere on its own: a dark ring round every letter does, for
// both colours, whatever lies behind it. The monsters' and the creature's labels use it.
#include "content/art/cartoon.h"
#include "platform/render/text_renderer.h"

namespace content::art {

struct LevelLabelStyle {
    LevelLabelStyle() = delete;

    // The art's own ink: as dark as black behind red or white, and the colour of every other edge.
    static constexpr platform::Color kOutlineColor = cartoon::kInk;
    // The ring's width as a share of the label's font size: wide enough to part red letters from
    // red hair at the smallest monster's size, narrow enough to keep the letters' holes open.
    static constexpr float kOutlineShare = 0.14f;
    // World units: a little under half the 1.8-unit body box, above which the label sits.
    static constexpr float kFontSize = 0.42f;

    // Bold, ringed letters at the label's size.
    static void ApplyTo(platform::TextRenderer& label) {
        label.fontSize = kFontSize;
        label.bold = true;
        label.outlineColor = kOutlineColor;
        label.outlineWidth = kOutlineShare * label.fontSize;
    }
};

}  // namespace content::art
