#pragma once
// The player's own creature wears the same looks as the monsters of its level, so the field tells
// it apart by two things wherever it stands: its colour, which its level label and its marker
// share (no monster's label is drawn in it), and the marker, a soft glow round the creature with a
// bright ring on the ground under its feet, drawn under every monster. The ring is edged in the
// art's ink, so that it reads over light and dark fields alike.
#include <memory>

#include "platform/render/sprite.h"

namespace content::art {

class PlayerMarker {
public:
    PlayerMarker() = delete;

    static constexpr platform::Color kColor = platform::Color::Hex(0xFFE36E);
    // The image's side in pixels, at 100 pixels per world unit: centred on the creature, it shows
    // round the creature's 1.8-unit box at scale 1.
    static constexpr int kSide = 240;

    static std::shared_ptr<platform::Image> Make();
};

}  // namespace content::art
