#pragma once
// The game's drawing style on top of the canvas: one ink colour for every bold outline, a palette
// of bright named colours, shaded fills (a lighter top, a darker bottom, a gloss highlight kept
// inside the shape) and a small deterministic hash for scattering decorations. Every piece of art
// draws through these, so that icons, creatures and screens look like one game. Pure functions.
#include <cstdint>
#include <vector>

#include "content/art/art_canvas.h"

namespace content::art::cartoon {

// The outline ink and the shadow below raised things.
inline constexpr Color kInk = Color::Hex(0x2A1E4A);
inline constexpr Color kShadow = Color::Hex(0x1A1030, 0.35f);

// The palette.
inline constexpr Color kWhite = Color::Hex(0xFFFFFF);
inline constexpr Color kCream = Color::Hex(0xFFF4DC);
inline constexpr Color kRed = Color::Hex(0xFF4A5C);
inline constexpr Color kOrange = Color::Hex(0xFF9A2E);
inline constexpr Color kYellow = Color::Hex(0xFFD23F);
inline constexpr Color kGold = Color::Hex(0xFFC21A);
inline constexpr Color kLime = Color::Hex(0x9BE33C);
inline constexpr Color kGreen = Color::Hex(0x3CCB5A);
inline constexpr Color kMint = Color::Hex(0x6FF0C4);
inline constexpr Color kCyan = Color::Hex(0x3AD6F5);
inline constexpr Color kSky = Color::Hex(0x5FB4FF);
inline constexpr Color kBlue = Color::Hex(0x3A6DF0);
inline constexpr Color kNavy = Color::Hex(0x24307A);
inline constexpr Color kPurple = Color::Hex(0x9B59F0);
inline constexpr Color kViolet = Color::Hex(0x6A3BC9);
inline constexpr Color kPink = Color::Hex(0xFF7EC8);
inline constexpr Color kMagenta = Color::Hex(0xE0309A);
inline constexpr Color kBrown = Color::Hex(0x9A5B34);
inline constexpr Color kSilver = Color::Hex(0xC9D3E3);
inline constexpr Color kSteel = Color::Hex(0x7D8BA6);
inline constexpr Color kCharcoal = Color::Hex(0x3A3550);
inline constexpr Color kSkin = Color::Hex(0xFFCFA0);

// How strongly fills are shaded and how the gloss sits.
inline constexpr float kTopLight = 0.35f;
inline constexpr float kBottomShade = 0.25f;
inline constexpr float kGlossOpacity = 0.45f;

// A fill shaded from a lighter top to a darker bottom across `box` (top-left and size).
Paint Shaded(Color base, Rect box);
// The full look: shadow (when `shadowDrop` > 0, that far below), outline of `outline` width,
// shaded fill, and a gloss highlight in the upper part of the shape.
void DrawShape(ArtCanvas& canvas, const Shape& shape, Color base, float outline, float shadowDrop = 0);
// The same without the gloss, for flat details (stripes, patches, faces).
void DrawFlat(ArtCanvas& canvas, const Shape& shape, Color fill, float outline);
// A soft white highlight in the upper left of the shape, clipped to it.
void DrawGloss(ArtCanvas& canvas, const Shape& shape, float opacity = kGlossOpacity);
// A glow: `color` fading out from `centre` to `radius`.
void DrawGlow(ArtCanvas& canvas, Vector2 centre, float radius, Color color);

// Points of a quadratic curve from `from` to `to` bent towards `control`, both ends included.
std::vector<Vector2> CurvePoints(Vector2 from, Vector2 control, Vector2 to, int count);
// A heart filling a box of `width` centred on `centre`.
Shape Heart(Vector2 centre, float width);

// Drawing in a square design space: art designed on a `designSize` square is placed centred on
// `centre` with side `size` while the object lives.
class DesignSpace {
public:
    DesignSpace(ArtCanvas& canvas, Vector2 centre, float size, float designSize);
    ~DesignSpace();
    DesignSpace(const DesignSpace&) = delete;
    DesignSpace& operator=(const DesignSpace&) = delete;

private:
    ArtCanvas& canvas_;
};

// A repeatable pseudo-random value in [0, 1) for (seed, index): decorations scatter the same way
// on every run and never touch the game's random generator.
float Hash01(std::uint32_t seed, std::uint32_t index);

}  // namespace content::art::cartoon
