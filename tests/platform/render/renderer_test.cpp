#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/render/camera.h"
#include "platform/core/object.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "support/engine_fixture.h"
#include "support/recording_painter.h"

namespace {

using platform::Camera;
using platform::Color;
using platform::GameObject;
using platform::RenderLayer;
using testing_support::PaintCall;
using testing_support::RecordingPainter;

std::vector<std::string> drawn;

class Marker : public platform::Renderer {
public:
    RenderLayer drawnOn = RenderLayer::World;
    bool throws = false;
    RenderLayer layer() const override { return drawnOn; }
    void Render(platform::Painter&) override {
        if (throws) throw std::runtime_error("broken renderer");
        drawn.push_back(gameObject().name());
    }
};

class RenderFrameTest : public testing_support::EngineFixture {
protected:
    RenderFrameTest() { drawn.clear(); }

    Marker* Add(const char* name, int order, RenderLayer layer = RenderLayer::World) {
        auto* marker = GameObject::Create(name)->AddComponent<Marker>();
        marker->sortingOrder = order;
        marker->drawnOn = layer;
        return marker;
    }
    Camera* AddCamera(Color background = Color::Black()) {
        auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->backgroundColor = background;
        return camera;
    }

    RecordingPainter painter;
};

TEST_F(RenderFrameTest, WorldBySortingOrderThenInterfaceOnTop) {
    AddCamera();
    Add("late world", 2);
    Add("older tie", 0);
    Add("interface -5", -5, RenderLayer::Interface);
    Add("newer tie", 0);
    Add("interface -10", -10, RenderLayer::Interface);
    Add("back", -3);

    platform::RenderFrame(painter, Color::Black());

    EXPECT_EQ(drawn, (std::vector<std::string>{"back", "older tie", "newer tie", "late world",
                                               "interface -10", "interface -5"}));
}

TEST_F(RenderFrameTest, ClearsToTheCameraBackgroundAndSkipsTheWorldWithoutCamera) {
    Add("world", 0);
    Add("interface", 0, RenderLayer::Interface);
    const Color given = Color::Hex(0x102030);

    platform::RenderFrame(painter, given);
    EXPECT_EQ(drawn, std::vector<std::string>{"interface"});
    ASSERT_FALSE(painter.Of(PaintCall::Kind::Clear).empty());
    EXPECT_EQ(painter.Of(PaintCall::Kind::Clear).front().color, given);

    drawn.clear();
    painter.calls.clear();
    AddCamera(Color::Hex(0xFF8000));
    platform::RenderFrame(painter, given);
    EXPECT_EQ(drawn, (std::vector<std::string>{"world", "interface"}));
    EXPECT_EQ(painter.Of(PaintCall::Kind::Clear).front().color, Color::Hex(0xFF8000));
}

TEST_F(RenderFrameTest, OnlyLiveRenderersDrawAndABrokenOneDoesNotStopTheFrame) {
    AddCamera();
    Add("hidden", 0)->gameObject().SetActive(false);
    Add("disabled", 0)->SetEnabled(false);
    Add("broken", 1)->throws = true;
    Add("after broken", 2);

    platform::RenderFrame(painter, Color::Black());
    EXPECT_EQ(drawn, std::vector<std::string>{"after broken"});
}

TEST_F(RenderFrameTest, TheHeadlessBackendDrawsOnlyWhenAsked) {
    AddCamera();
    Add("world", 0);
    Step();
    EXPECT_TRUE(drawn.empty());
    EXPECT_EQ(backend().surface(), nullptr);

    backend().EnableDrawing();
    Step(2);
    EXPECT_EQ(drawn, (std::vector<std::string>{"world", "world"}));
    ASSERT_NE(backend().surface(), nullptr);
    EXPECT_EQ(backend().surface()->width(), platform::Screen::width());
}

}  // namespace
