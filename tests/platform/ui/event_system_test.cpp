// Pointer events on interface objects: hit-testing order, bubbling, what makes a click, exits,
// buttons that are not interactable, and drags that take the press away from a click.
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/object_finder.h"
#include "platform/core/scene.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_event.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

using Log = std::vector<std::string>;

// Writes "<object> <event>" for every pointer event it gets.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler {
public:
    explicit Recorder(Log* log) : log_(log) {}
    void OnPointerDown(const PointerEventData&) override { Note("down"); }
    void OnPointerUp(const PointerEventData&) override { Note("up"); }
    void OnPointerClick(const PointerEventData&) override { Note("click"); }
    void OnPointerEnter(const PointerEventData&) override { Note("enter"); }
    void OnPointerExit(const PointerEventData&) override { Note("exit"); }

private:
    void Note(const char* what) { log_->push_back(gameObject().name() + " " + what); }
    Log* log_;
};

class DownOnly : public Component, public IPointerDownHandler {
public:
    explicit DownOnly(Log* log) : log_(log) {}
    void OnPointerDown(const PointerEventData&) override { log_->push_back(gameObject().name() + " down"); }

private:
    Log* log_;
};

class Throwing : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(const PointerEventData&) override { throw std::runtime_error("broken handler"); }
};

class PointerEventTest : public UiFixture {
protected:
    RectTransform* Target(const std::string& name, GameObject* parent, const RectLayout& layout) {
        UIImage* image = Image(name, parent, layout);
        image->gameObject().AddComponent<Recorder>(&log);
        return &image->rectTransform();
    }
    void Click(Vector2 at) {
        testing_support::QueueClick(backend(), at);
        Step(2);
    }
    std::string HitName(Vector2 at) {
        Graphic* hit = EventSystem::RaycastAll(at);
        return hit ? hit->gameObject().name() : "none";
    }

    Log log;
    const Vector2 centre{540, 960};
};

TEST_F(PointerEventTest, TheTopmostCanvasTakesThePointer) {
    Target("Bottom", nullptr, FullStretch());
    auto* top = GameObject::Create("Top canvas")->AddComponent<Canvas>();
    top->SetWorldCamera(camera);
    top->sortingOrder = 5;
    RectTransform::Create("Top", &top->gameObject(), FullStretch())->gameObject().AddComponent<UIImage>();
    top->gameObject().FindChild("Top")->AddComponent<Recorder>(&log);

    Click(centre);
    EXPECT_EQ(log, (Log{"Top enter", "Top down", "Top up", "Top click", "Top exit"}));

    log.clear();
    top->sortingOrder = -1;
    Click(centre);
    EXPECT_EQ(log, (Log{"Bottom enter", "Bottom down", "Bottom up", "Bottom click", "Bottom exit"}));
}

TEST_F(PointerEventTest, OnlyLiveCanvasesTakeThePointerAndOfEqualOrdersTheLastToComeAliveIsOnTop) {
    Image("Bottom", nullptr, FullStretch());
    auto* top = GameObject::Create("Top canvas")->AddComponent<Canvas>();
    top->SetWorldCamera(camera);
    RectTransform::Create("Top", &top->gameObject(), FullStretch())->gameObject().AddComponent<UIImage>();
    EXPECT_EQ(HitName(centre), "Top");

    top->SetEnabled(false);
    EXPECT_EQ(HitName(centre), "Bottom");
    top->SetEnabled(true);
    EXPECT_EQ(HitName(centre), "Top");
    // Back to life, the first canvas is now the later one.
    canvas->SetEnabled(false);
    canvas->SetEnabled(true);
    EXPECT_EQ(HitName(centre), "Bottom");
    canvas->sortingOrder = -1;
    EXPECT_EQ(HitName(centre), "Top");
    top->gameObject().SetActive(false);
    EXPECT_EQ(HitName(centre), "Bottom");
    top->gameObject().SetActive(true);
    GameObject::Destroy(&top->gameObject());
    Step();
    EXPECT_EQ(HitName(centre), "Bottom");
}

TEST_F(PointerEventTest, LaterSiblingsAndChildrenAreHitFirst) {
    Image("Back", nullptr, Centered({0, 0}, {400, 400}));
    UIImage* front = Image("Front", nullptr, Centered({0, 0}, {200, 200}));
    Image("Badge", &front->gameObject(), Centered({0, 0}, {50, 50}));
    Image("Ghost", nullptr, FullStretch())->raycastTarget = false;
    RectTransform* glass = Rect("Glass", nullptr, FullStretch());
    glass->gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Image("Pane", &glass->gameObject(), FullStretch());

    EXPECT_EQ(HitName(centre), "Badge");
    EXPECT_EQ(HitName(centre + Vector2{80, 0}), "Front");
    EXPECT_EQ(HitName(centre + Vector2{150, 0}), "Back");
    EXPECT_EQ(HitName(centre + Vector2{300, 0}), "none");
    front->gameObject().SetActive(false);
    EXPECT_EQ(HitName(centre), "Back");
}

TEST_F(PointerEventTest, EachEventGoesToTheNearestObjectHandlingIt) {
    UIImage* buttonImage = Image("Button", nullptr, Centered({0, 0}, {300, 100}));
    auto* button = buttonImage->gameObject().AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    UIImage* label = Image("Label", &buttonImage->gameObject(), Centered({0, 0}, {100, 50}));
    Image("Icon", &label->gameObject(), Centered({0, 0}, {20, 20}));
    label->gameObject().AddComponent<DownOnly>(&log);

    Click(centre);  // over the icon, which handles nothing itself
    EXPECT_EQ(log, (Log{"Label down"}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEventTest, AClickNeedsTheReleaseOverThePressedObject) {
    Target("A", nullptr, Centered({-200, 0}, {200, 200}));
    Target("B", nullptr, Centered({200, 0}, {200, 200}));
    const Vector2 a = centre + Vector2{-200, 0}, b = centre + Vector2{200, 0};

    testing_support::QueuePress(backend(), a);
    testing_support::QueueHold(backend(), b);
    testing_support::QueueHold(backend(), a);
    testing_support::QueueHold(backend(), b);
    testing_support::QueueRelease(backend(), b);
    Step(5);
    EXPECT_EQ(log, (Log{"A enter", "A down", "A exit", "B enter", "B exit", "A enter", "A exit", "B enter",
                        "A up", "B exit"}));

    log.clear();
    Click(a);
    EXPECT_EQ(log, (Log{"A enter", "A down", "A up", "A click", "A exit"}));
}

TEST_F(PointerEventTest, ATapWithinOneFrameStillClicks) {
    Target("A", nullptr, Centered({0, 0}, {200, 200}));
    backend().QueuePointer({true, true, true, centre});
    Step();
    EXPECT_EQ(log, (Log{"A enter", "A down", "A up", "A click", "A exit"}));
}

TEST_F(PointerEventTest, AButtonThatIsNotInteractableIgnoresClicks) {
    UIImage* image = Image("Close", nullptr, Centered({0, 0}, {200, 100}));
    auto* button = image->gameObject().AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    button->interactable = false;
    Click(centre);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(image->tint(), button->colors.disabled);

    button->interactable = true;
    auto* group = image->gameObject().AddComponent<CanvasGroup>();
    group->interactable = false;
    Click(centre);
    EXPECT_EQ(clicks, 0);

    group->interactable = true;
    Click(centre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(image->tint(), button->colors.normal);
}

// A mouse over the window hovers: enter and exit follow it without a press, and a button under it
// shows its highlighted colour; a finger, once lifted, is over nothing.
TEST_F(PointerEventTest, AHoveringMouseEntersAndExitsAndHighlightsTheButtonUnderIt) {
    UIImage* image = Image("Play", nullptr, Centered({0, 0}, {200, 100}));
    image->gameObject().AddComponent<Recorder>(&log);
    auto* button = image->gameObject().AddComponent<Button>();
    const Vector2 away{100, 100};
    auto hover = [&](Vector2 at) {
        backend().QueuePointer({false, false, false, at, true});
        Step();
    };

    hover(away);
    EXPECT_EQ(image->tint(), button->colors.normal);
    hover(centre);
    EXPECT_EQ(image->tint(), button->colors.highlighted);
    hover(centre);  // staying over it enters once
    EXPECT_EQ(log, (Log{"Play enter"}));
    backend().QueuePointer({true, true, false, centre, true});
    Step();
    EXPECT_EQ(image->tint(), button->colors.pressed);
    backend().QueuePointer({false, false, true, centre, true});
    Step();
    EXPECT_EQ(image->tint(), button->colors.highlighted) << "released under a mouse that still hovers";
    hover(away);
    EXPECT_EQ(image->tint(), button->colors.normal);

    log.clear();
    Click(centre);  // a finger: no hovering
    Step();
    EXPECT_EQ(image->tint(), button->colors.normal);
    EXPECT_EQ(log, (Log{"Play enter", "Play down", "Play up", "Play click", "Play exit"}));

    hover(centre);
    backend().QueuePointer({false, false, false, centre, false});  // the mouse left the window
    Step();
    EXPECT_EQ(image->tint(), button->colors.normal);
}

TEST_F(PointerEventTest, AHandlerThatThrowsDoesNotStopTheOthers) {
    RectTransform* target = Target("A", nullptr, Centered({0, 0}, {200, 200}));
    target->gameObject().AddComponent<Throwing>();
    target->gameObject().AddComponent<Recorder>(&log);  // a second recorder after the throwing one
    Click(centre);
    EXPECT_EQ(std::count(log.begin(), log.end(), "A click"), 2);
}

TEST_F(PointerEventTest, ADragOnAScrollAreaTakesThePressFromTheRowButton) {
    RectTransform* area = Rect("List", nullptr, Centered({0, 0}, {600, 600}));
    auto* scroll = area->gameObject().AddComponent<ScrollRect>();
    scroll->inertia = false;
    area->gameObject().AddComponent<UIImage>();
    RectTransform* content =
        Rect("Content", &area->gameObject(),
             {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .sizeDelta = {0, 2000}});
    scroll->SetContent(content);
    UIImage* row = Image("Row", &content->gameObject(),
                         {.anchorMin = {0, 1},
                          .anchorMax = {1, 1},
                          .pivot = {0.5f, 1},
                          .anchoredPosition = {0, -150},
                          .sizeDelta = {0, 300}});
    auto* button = row->gameObject().AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Step();

    const Vector2 start = testing_support::ScreenCentre(row->rectTransform());
    testing_support::QueuePress(backend(), start);
    for (int i = 1; i <= 4; ++i) testing_support::QueueHold(backend(), start + Vector2{0, 25.0f * i});
    testing_support::QueueRelease(backend(), start + Vector2{0, 100});
    Step(6);
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(scroll->verticalScrollPosition(), 100, 1e-2);

    // A wobble under the drag threshold is still a click.
    const Vector2 now = testing_support::ScreenCentre(row->rectTransform());
    testing_support::QueuePress(backend(), now);
    testing_support::QueueHold(backend(), now + Vector2{0, 3});
    testing_support::QueueRelease(backend(), now + Vector2{0, 3});
    Step(3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEventTest, TheFirstCanvasMakesOneEventSystemThatOutlivesScenes) {
    auto* other = GameObject::Create("Second canvas")->AddComponent<Canvas>();
    (void)other;
    const auto systems = FindObjectsOfType<EventSystem>();
    ASSERT_EQ(systems.size(), 1u);
    EXPECT_EQ(EventSystem::current(), systems[0]);
    EXPECT_EQ(systems[0]->gameObject().scene(), SceneManager::PersistentScene());
}

TEST(UIEventTest, ListenersRunInOrderAndCanBeRemovedEvenWhileRunning) {
    UIEvent<int> event;
    std::vector<int> calls;
    ListenerId second = 0;
    event.AddListener([&](int v) {
        calls.push_back(v);
        event.RemoveListener(second);  // removed before its turn: it does not run
    });
    second = event.AddListener([&](int v) { calls.push_back(v * 10); });
    event.AddListener([&](int v) { calls.push_back(v * 100); });

    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<int>{1, 100}));
    event.RemoveAllListeners();
    event.Invoke(2);
    EXPECT_EQ(calls.size(), 2u);
}

}  // namespace
}  // namespace ui_test
