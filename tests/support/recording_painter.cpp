/*
 * Turns each drawing call into a PaintCall appended to one list, so the list's order is the
 * drawing order. A record starts from the defaults and gets only the fields its kind uses.
 * Measuring text is computed from the byte count and just counted, leaving the list to drawing and
 * clip changes.
 */
#include "support/recording_painter.h"

namespace testing_support {

using platform::Color;
using platform::Rect;
using platform::Vector2;

// Returns copies, so later drawing does not change a result a test already holds.
std::vector<PaintCall> RecordingPainter::Of(PaintCall::Kind kind) const {
    std::vector<PaintCall> found;
    for (const auto& call : calls)
        if (call.kind == kind) found.push_back(call);
    return found;
}

void RecordingPainter::Clear(Color color) {
    PaintCall call{PaintCall::Kind::Clear};
    call.color = color;
    calls.push_back(call);
}

void RecordingPainter::FillRect(Rect rect, Color color, float rotation, Vector2 pivot) {
    PaintCall call{PaintCall::Kind::FillRect};
    call.rect = rect;
    call.color = color;
    call.rotation = rotation;
    call.pivot = pivot;
    calls.push_back(call);
}

void RecordingPainter::DrawSprite(const platform::Sprite& sprite, Rect rect, Color tint, float rotation,
                                  Vector2 pivot, bool flipX) {
    PaintCall call{PaintCall::Kind::DrawSprite};
    // Keeps the address, not a copy: tests can compare it with the sprite they passed, which must
    // still exist if they read through it.
    call.sprite = &sprite;
    call.rect = rect;
    call.color = tint;
    call.rotation = rotation;
    call.pivot = pivot;
    call.flipX = flipX;
    calls.push_back(call);
}

// The two unnamed range values are not recorded, and rotation and pivot keep their defaults.
void RecordingPainter::DrawSpritePart(const platform::Sprite& sprite, Rect rect, Color tint, float, float) {
    PaintCall call{PaintCall::Kind::DrawSpritePart};
    call.sprite = &sprite;
    call.rect = rect;
    call.color = tint;
    calls.push_back(call);
}

void RecordingPainter::DrawText(std::string_view utf8, Vector2 position, const platform::TextStyle& style) {
    PaintCall call{PaintCall::Kind::DrawText};
    // Copied because the view's text may be gone by the time a test looks.
    call.text = std::string(utf8);
    call.position = position;
    call.style = style;
    call.color = style.color;
    calls.push_back(call);
}

void RecordingPainter::DrawTextOutline(std::string_view utf8, Vector2 position,
                                       const platform::TextStyle& style) {
    PaintCall call{PaintCall::Kind::DrawTextOutline};
    call.text = std::string(utf8);
    call.position = position;
    call.style = style;
    // Takes the outline colour, where DrawText takes the fill colour, so `color` is the one meant
    // for that call.
    call.color = style.outlineColor;
    calls.push_back(call);
}

Vector2 RecordingPainter::MeasureText(std::string_view utf8, float pixelSize, bool) {
    ++measureCalls;
    // Counts bytes, not characters: "abcd" at size 20 is 4 × 0.5 × 20 = 40 wide and 20 high, and a
    // two-byte letter counts twice. Bold makes no difference.
    return {static_cast<float>(utf8.size()) * kGlyphWidth * pixelSize, pixelSize};
}

void RecordingPainter::SetClip(std::optional<Rect> clip) {
    PaintCall call{PaintCall::Kind::SetClip};
    // Tells a removed clip from an empty one, as `rect` just keeps its default when there is no
    // clip.
    call.clipCleared = !clip;
    if (clip) call.rect = *clip;
    calls.push_back(call);
}

}  // namespace testing_support
