#pragma once
// A headless engine with a camera (100 screen pixels per world unit on the 1080 × 1920 screen)
// and a canvas bound to it, so canvas units, screen pixels and world units convert by round
// numbers; plus a painter that records what is drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/camera.h"
#include "platform/core/object.h"
#include "platform/render/painter.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "support/engine_fixture.h"
#include "support/ui_driver.h"

namespace ui_test {

using namespace platform;
using namespace platform::ui;

// Half the screen's 1920 pixels at 100 pixels per world unit.
constexpr float kOrthographicSize = 9.6f;

struct DrawCall {
    enum class Kind { FillRect, Sprite, SpritePart, Text } kind;
    Rect rect;
    Color color;
    float rotation = 0;
    std::string text;
    float pixelSize = 0;
    float fromX = 0, toX = 1;
    std::optional<Rect> clip;
};

// Text is 0.5 × pixel size wide per byte.
class RecordingPainter : public Painter {
public:
    static constexpr float kGlyphWidth = 0.5f;

    std::vector<DrawCall> calls;
    std::vector<std::optional<Rect>> clips;
    int measureCalls = 0;  // layout, not drawing

    Vector2 screenSize() const override { return {1080, 1920}; }
    void Clear(Color) override {}
    void FillRect(Rect rect, Color color, float rotation, Vector2) override {
        calls.push_back({DrawCall::Kind::FillRect, rect, color, rotation, {}, 0, 0, 1, clip_});
    }
    void DrawSprite(const Sprite&, Rect rect, Color tint, float rotation, Vector2, bool) override {
        calls.push_back({DrawCall::Kind::Sprite, rect, tint, rotation, {}, 0, 0, 1, clip_});
    }
    void DrawSpritePart(const Sprite&, Rect rect, Color tint, float fromX, float toX) override {
        calls.push_back({DrawCall::Kind::SpritePart, rect, tint, 0, {}, 0, fromX, toX, clip_});
    }
    void DrawText(std::string_view utf8, Vector2 position, const TextStyle& style) override {
        calls.push_back({DrawCall::Kind::Text,
                         {position.x, position.y, 0, 0},
                         style.color,
                         0,
                         std::string(utf8),
                         style.pixelSize,
                         0,
                         1,
                         clip_});
    }
    // Interface text has no outline.
    void DrawTextOutline(std::string_view, Vector2, const TextStyle&) override {}
    Vector2 MeasureText(std::string_view utf8, float pixelSize, bool) override {
        ++measureCalls;
        return {static_cast<float>(utf8.size()) * pixelSize * kGlyphWidth, pixelSize};
    }
    void SetClip(std::optional<Rect> clip) override {
        clip_ = clip;
        clips.push_back(clip);
    }

private:
    std::optional<Rect> clip_;
};

class UiFixture : public testing_support::EngineFixture {
protected:
    UiFixture() {
        GameObject* eye = GameObject::Create("Main Camera");
        camera = eye->AddComponent<Camera>();
        camera->orthographicSize = kOrthographicSize;
        canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
        canvas->SetWorldCamera(camera);
    }
    GameObject& canvasObject() { return canvas->gameObject(); }

    RectTransform* Rect(const std::string& name, GameObject* parent, const RectLayout& layout = {}) {
        return RectTransform::Create(name, parent ? parent : &canvasObject(), layout);
    }
    UIImage* Image(const std::string& name, GameObject* parent, const RectLayout& layout = {}) {
        return Rect(name, parent, layout)->gameObject().AddComponent<UIImage>();
    }
    std::vector<DrawCall> Draw() {
        RecordingPainter painter;
        canvas->Render(painter);
        return painter.calls;
    }

    Camera* camera = nullptr;
    Canvas* canvas = nullptr;
};

// Rectangles equal up to the rounding of going through world units.
inline ::testing::AssertionResult RectsNear(platform::Rect actual, platform::Rect expected) {
    constexpr float kTolerance = 1e-2f;
    const bool near = std::abs(actual.x - expected.x) < kTolerance &&
                      std::abs(actual.y - expected.y) < kTolerance &&
                      std::abs(actual.width - expected.width) < kTolerance &&
                      std::abs(actual.height - expected.height) < kTolerance;
    if (near) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "rect {" << actual.x << ", " << actual.y << ", " << actual.width << ", " << actual.height
           << "}, expected {" << expected.x << ", " << expected.y << ", " << expected.width << ", "
           << expected.height << "}";
}

// Layouts used across the tests.
inline RectLayout Centered(Vector2 position, Vector2 size) {
    return {.anchoredPosition = position, .sizeDelta = size};
}
inline RectLayout FullStretch() {
    return {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}};
}

}  // namespace ui_test
