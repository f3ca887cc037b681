#pragma once
// A Painter that draws nothing and records every call, for tests of what renderers draw and in what
// order. Text measures as kGlyphWidth × pixelSize per byte and pixelSize high.
#include <optional>
#include <string>
#include <vector>

#include "platform/render/painter.h"

namespace testing_support {

struct PaintCall {
    enum class Kind { Clear, FillRect, DrawSprite, DrawSpritePart, DrawText, DrawTextOutline, SetClip };

    explicit PaintCall(Kind k = Kind::Clear) : kind(k) {}

    Kind kind;
    platform::Rect rect;    // FillRect, DrawSprite(Part), SetClip
    platform::Color color;  // Clear, FillRect, tint, text colour
    float rotation = 0;
    platform::Vector2 pivot;
    bool flipX = false;
    const platform::Sprite* sprite = nullptr;
    std::string text;
    platform::Vector2 position;  // DrawText(Outline)
    platform::TextStyle style;   // DrawText(Outline)
    bool clipCleared = false;    // SetClip(none)
};

class RecordingPainter : public platform::Painter {
public:
    static constexpr float kGlyphWidth = 0.5f;

    explicit RecordingPainter(platform::Vector2 size = {1080, 1920}) : size_(size) {}

    std::vector<PaintCall> calls;
    int measureCalls = 0;  // not recorded in `calls`: layout, not drawing
    // Calls of one kind, in order.
    std::vector<PaintCall> Of(PaintCall::Kind kind) const;

    platform::Vector2 screenSize() const override { return size_; }
    void Clear(platform::Color color) override;
    void FillRect(platform::Rect rect, platform::Color color, float rotation,
                  platform::Vector2 pivot) override;
    void DrawSprite(const platform::Sprite& sprite, platform::Rect rect, platform::Color tint, float rotation,
                    platform::Vector2 pivot, bool flipX) override;
    void DrawSpritePart(const platform::Sprite& sprite, platform::Rect rect, platform::Color tint,
                        float fromX, float toX) override;
    void DrawText(std::string_view utf8, platform::Vector2 position,
                  const platform::TextStyle& style) override;
    void DrawTextOutline(std::string_view utf8, platform::Vector2 position,
                         const platform::TextStyle& style) override;
    platform::Vector2 MeasureText(std::string_view utf8, float pixelSize, bool bold) override;
    void SetClip(std::optional<platform::Rect> clip) override;

private:
    platform::Vector2 size_;
};

}  // namespace testing_support
