// The scroll area: dragging along the switched-on axis, the ends, and the glide on real time.
#include "platform/time/time.h"
#include "platform/ui/scroll_rect.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

class ScrollRectTest : public UiFixture {
protected:
    ScrollRectTest() {
        RectTransform* area = Rect("Scroll", nullptr, Centered({0, 0}, {600, 600}));
        area->gameObject().AddComponent<UIImage>();
        scroll = area->gameObject().AddComponent<ScrollRect>();
        content =
            Rect("Content", &area->gameObject(),
                 {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .sizeDelta = {0, 2000}});
        scroll->SetContent(content);
        Step();
    }
    // Drags from the centre by `dy` pixels in four frames and releases.
    void Drag(float dy) {
        const Vector2 from{540, 960};
        testing_support::QueuePress(backend(), from);
        for (int i = 1; i <= 4; ++i) testing_support::QueueHold(backend(), from + Vector2{0, dy * i / 4});
        testing_support::QueueRelease(backend(), from + Vector2{0, dy});
        Step(6);
    }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, DraggingStopsAtBothEnds) {
    scroll->inertia = false;
    Drag(-300);  // pulling the content down at the top
    EXPECT_NEAR(scroll->verticalScrollPosition(), 0, 1e-2);
    Drag(2500);
    EXPECT_NEAR(scroll->verticalScrollPosition(), 1400, 1e-2);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4);
}

TEST_F(ScrollRectTest, DraggingThatIsSwitchedOffMovesNothing) {
    scroll->vertical = false;
    Drag(300);
    StepSeconds(1);
    EXPECT_NEAR(scroll->verticalScrollPosition(), 0, 1e-2);
}

TEST_F(ScrollRectTest, TheContentGlidesOnRealTimeAndSlowsToAStop) {
    Time::SetTimeScale(0);
    Drag(200);
    const float released = scroll->verticalScrollPosition();
    StepSeconds(0.5f);
    const float gliding = scroll->verticalScrollPosition();
    EXPECT_GT(gliding, released + 50);
    StepSeconds(5);
    EXPECT_EQ(scroll->velocity(), Vector2{});
    const float stopped = scroll->verticalScrollPosition();
    Step(10);
    EXPECT_EQ(scroll->verticalScrollPosition(), stopped);
    EXPECT_LE(stopped, 1400 + 1e-2);
}

TEST_F(ScrollRectTest, NormalisedPositionRunsFromTopToBottom) {
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(scroll->verticalScrollPosition(), 1400, 1e-2);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(scroll->verticalScrollPosition(), 700, 1e-2);
    content->SetSizeDelta({0, 300});  // shorter than the view: it stays at the top
    scroll->SetVerticalScrollPosition(100);
    EXPECT_NEAR(scroll->verticalScrollPosition(), 0, 1e-2);
}

}  // namespace
}  // namespace ui_test
