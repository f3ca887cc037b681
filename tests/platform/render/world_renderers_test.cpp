#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/render/camera.h"
#include "platform/core/object.h"
#include "platform/render/renderer.h"
#include "platform/render/shape_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"
#include "support/engine_fixture.h"
#include "support/recording_painter.h"

namespace {

using namespace platform;
using testing_support::PaintCall;
using testing_support::RecordingPainter;

void ExpectRect(Rect actual, Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// The default screen (1080 × 1920) seen at 100 pixels per unit from (0, 0, -10).
class WorldRenderersTest : public testing_support::EngineFixture {
protected:
    WorldRenderersTest() {
        GameObject* camera = GameObject::Create("Camera");
        camera->transform().SetLocalPosition({0, 0, -10});
        camera->AddComponent<Camera>()->orthographicSize = 9.6f;
    }

    // A 2 × 1 unit sprite (200 × 100 pixels) at (1, 2).
    SpriteRenderer* AddSprite(Vector2 pivot = {0.5f, 0.5f}) {
        GameObject* object = GameObject::Create("Sprite");
        object->transform().SetLocalPosition({1, 2});
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->sprite = std::make_shared<Sprite>(std::make_shared<Image>(200, 100), 100.0f, pivot);
        return renderer;
    }

    PaintCall OnlyDrawn(PaintCall::Kind kind) {
        painter.calls.clear();
        RenderFrame(painter, Color::Black());
        const auto calls = painter.Of(kind);
        EXPECT_EQ(calls.size(), 1u);
        return calls.empty() ? PaintCall{kind} : calls.front();
    }

    RecordingPainter painter;
};

TEST_F(WorldRenderersTest, ASpriteLandsAtItsPivotThroughTheCamera) {
    SpriteRenderer* sprite = AddSprite();
    sprite->color = Color::Hex(0x00FF00, 0.5f);
    sprite->transform().SetLocalRotation(30);
    const PaintCall call = OnlyDrawn(PaintCall::Kind::DrawSprite);
    ExpectRect(call.rect, {540, 1110, 200, 100});
    EXPECT_EQ(call.color, sprite->color);
    EXPECT_FLOAT_EQ(call.rotation, 30);
    EXPECT_FALSE(call.flipX);
}

TEST_F(WorldRenderersTest, MirroringTurnsAboutThePivot) {
    struct Case {
        float scaleX;
        bool flipX;
        float rectX;  // the pivot at x = 640 pixels
        bool drawnFlipped;
    };
    const Case cases[] = {
        {1, false, 640 - 0.25f * 200, false},
        {1, true, 640 - 0.75f * 200, true},
        {-2, false, 640 - 0.75f * 400, true},
        {-2, true, 640 - 0.25f * 400, false},  // mirrored twice
    };
    SpriteRenderer* sprite = AddSprite({0.25f, 0.5f});
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scaleX << " flipX " << c.flipX);
        sprite->transform().SetLocalScale({c.scaleX, 1, 1});
        sprite->flipX = c.flipX;
        const PaintCall call = OnlyDrawn(PaintCall::Kind::DrawSprite);
        EXPECT_NEAR(call.rect.x, c.rectX, 1e-3f);
        EXPECT_NEAR(call.rect.width, 200 * std::abs(c.scaleX), 1e-3f);
        EXPECT_EQ(call.flipX, c.drawnFlipped);
        const Bounds bounds = sprite->bounds();
        EXPECT_NEAR(bounds.Min().x, 1 + (call.rect.x - 640) / 100, 1e-4f);
    }
}

TEST_F(WorldRenderersTest, BoundsFollowScaleRotationAndParents) {
    SpriteRenderer* sprite = AddSprite();
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().SetLocalScale({2, 2, 1});
    sprite->gameObject().SetParent(parent);  // local (1, 2) under a parent at the origin scaled 2

    Bounds b = sprite->bounds();
    EXPECT_NEAR(b.center.x, 2, 1e-4f);
    EXPECT_NEAR(b.center.y, 4, 1e-4f);
    EXPECT_NEAR(b.size.x, 4, 1e-4f);
    EXPECT_NEAR(b.size.y, 2, 1e-4f);

    sprite->transform().SetLocalRotation(90);
    b = sprite->bounds();
    EXPECT_NEAR(b.size.x, 2, 1e-4f);
    EXPECT_NEAR(b.size.y, 4, 1e-4f);

    sprite->sprite.reset();
    EXPECT_EQ(sprite->bounds().size, Vector2{});
}

TEST_F(WorldRenderersTest, SpritesOffTheScreenAreNotDrawn) {
    SpriteRenderer* sprite = AddSprite();
    sprite->transform().SetLocalPosition({20, 0});
    painter.calls.clear();
    RenderFrame(painter, Color::Black());
    EXPECT_TRUE(painter.Of(PaintCall::Kind::DrawSprite).empty());

    // Partly on screen (its left edge inside the right border) still draws.
    sprite->transform().SetLocalPosition({6.3f, 0});
    OnlyDrawn(PaintCall::Kind::DrawSprite);
}

TEST_F(WorldRenderersTest, ShapesFillTheirSize) {
    GameObject* object = GameObject::Create("Shape");
    object->transform().SetLocalPosition({-1, 0});
    auto* shape = object->AddComponent<ShapeRenderer>();
    shape->size = {1, 3};
    shape->color = Color::Hex(0xFF0000);
    PaintCall call = OnlyDrawn(PaintCall::Kind::FillRect);
    ExpectRect(call.rect, {390, 810, 100, 300});
    EXPECT_EQ(call.color, shape->color);

    shape->shape = ShapeKind::Ellipse;
    call = OnlyDrawn(PaintCall::Kind::DrawSprite);
    ExpectRect(call.rect, {390, 810, 100, 300});
}

TEST_F(WorldRenderersTest, TextLabelsScaleWithTheirObject) {
    GameObject* object = GameObject::Create("Label");
    object->transform().SetLocalPosition({1, 2});
    object->transform().SetLocalScale({2, 2, 1});
    auto* label = object->AddComponent<TextRenderer>();
    label->SetText("ab");
    label->fontSize = 0.5f;  // 100 pixels at scale 2
    label->color = Color::Hex(0x00FFFF);

    const PaintCall call = OnlyDrawn(PaintCall::Kind::DrawText);
    EXPECT_EQ(call.text, "ab");
    EXPECT_FLOAT_EQ(call.style.pixelSize, 100);
    EXPECT_EQ(call.color, label->color);
    // Centred on the object: the recording painter measures "ab" 100 pixels wide.
    EXPECT_NEAR(call.position.x, 640 - 50, 1e-3f);
    EXPECT_NEAR(call.position.y, 1160, 1e-3f);
    const Bounds b = label->bounds();
    EXPECT_NEAR(b.center.x, 1, 1e-4f);
    EXPECT_NEAR(b.size.x, 1, 1e-4f);
    EXPECT_NEAR(b.size.y, 1, 1e-4f);

    label->alignment = TextAlign::Left;
    EXPECT_NEAR(OnlyDrawn(PaintCall::Kind::DrawText).position.x, 640, 1e-3f);
    EXPECT_NEAR(label->bounds().center.x, 1.5f, 1e-4f);
}

TEST_F(WorldRenderersTest, ALabelIsLaidOutAgainOnlyWhenItsTextOrDrawnSizeChanges) {
    GameObject* object = GameObject::Create("Label");
    auto* label = object->AddComponent<TextRenderer>();
    label->SetText("<color=red>Lv</color> 2");
    const auto measuresOfOneDrawing = [&] {
        painter.measureCalls = 0;
        painter.calls.clear();
        RenderFrame(painter, Color::Black());
        return painter.measureCalls;
    };
    EXPECT_GT(measuresOfOneDrawing(), 0);
    EXPECT_EQ(measuresOfOneDrawing(), 0);

    label->SetText("<color=blue>Lv</color> 3");
    EXPECT_GT(measuresOfOneDrawing(), 0);
    const auto texts = painter.Of(PaintCall::Kind::DrawText);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Lv");
    EXPECT_EQ(texts[0].style.color, Color::Hex(0x0000FF));
    EXPECT_EQ(texts[1].text, " 3");

    object->transform().SetLocalScale({2, 2, 1});
    EXPECT_GT(measuresOfOneDrawing(), 0);
    EXPECT_EQ(measuresOfOneDrawing(), 0);
}

TEST_F(WorldRenderersTest, ALabelsOutlineGoesUnderAllItsRunsAndScalesWithIt) {
    GameObject* object = GameObject::Create("Label");
    object->transform().SetLocalScale({2, 2, 1});
    auto* label = object->AddComponent<TextRenderer>();
    label->SetText("<color=red>Lv</color> 3");
    label->fontSize = 0.5f;  // 100 pixels at scale 2
    painter.calls.clear();
    RenderFrame(painter, Color::Black());
    EXPECT_TRUE(painter.Of(PaintCall::Kind::DrawTextOutline).empty()) << "off unless asked for";
    const float plainWidth = label->bounds().size.x;

    label->outlineWidth = 0.05f;  // 10 pixels at scale 2
    label->outlineColor = Color::Hex(0x102030);
    label->color = Color::White().WithAlpha(0.5f);  // fading out
    painter.calls.clear();
    RenderFrame(painter, Color::Black());
    std::vector<PaintCall> text;
    for (const PaintCall& call : painter.calls)
        if (call.kind == PaintCall::Kind::DrawText || call.kind == PaintCall::Kind::DrawTextOutline)
            text.push_back(call);
    // Both outlines before either run, so neither outline covers the other run's letters.
    ASSERT_EQ(text.size(), 4u);
    const PaintCall::Kind outline = PaintCall::Kind::DrawTextOutline, letters = PaintCall::Kind::DrawText;
    EXPECT_EQ(text[0].kind, outline);
    EXPECT_EQ(text[1].kind, outline);
    EXPECT_EQ(text[2].kind, letters);
    EXPECT_EQ(text[3].kind, letters);
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        EXPECT_EQ(text[run].text, text[run + 2].text);
        EXPECT_EQ(text[run].position, text[run + 2].position);
        EXPECT_FLOAT_EQ(text[run].style.outlineWidth, 10);
        // A label fading out fades its outline with it.
        EXPECT_EQ(text[run].style.outlineColor, Color::Hex(0x102030, 0.5f));
    }
    EXPECT_NEAR(label->bounds().size.x, plainWidth + 2 * 0.1f, 1e-4f) << "the box holds the outline";
}

}  // namespace
