#include "framework/message_system.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "support/engine_fixture.h"
#include "support/main_thread_contract.h"

namespace {

using game::framework::Callback;
using game::framework::Event;
using game::framework::Listener;
using game::framework::MessageKey;
using game::framework::MessageSystem;

// The underlying type matches the integer listeners' argument, which lets a test show that an enum
// and its integer remain different argument types.
enum class Place : std::int32_t { None = 0, Field = 3 };

constexpr Event<> kEvent{"Test.Event"};
// The same name with one argument: a separate event.
constexpr Event<std::int32_t> kIntEvent{"Test.Event"};
constexpr Event<Place> kPlaceEvent{"Test.PlaceEvent"};

std::vector<std::string> journal;

// A plain object whose operations write "<tag>.<operation>[:argument]" into the journal.
struct Recorder {
    explicit Recorder(std::string name = "") : tag(std::move(name)) {}
    virtual ~Recorder() = default;
    std::string tag;
    void Ping() { journal.push_back(tag + ".Ping"); }
    void Pong() { journal.push_back(tag + ".Pong"); }
    void OnInt(std::int32_t value) { journal.push_back(tag + ".OnInt:" + std::to_string(value)); }
    // std::to_string() writes six decimals, so a value of 10 is recorded as 10.000000.
    void OnFloat(float value) { journal.push_back(tag + ".OnFloat:" + std::to_string(value)); }
    void OnText(const std::string& text) { journal.push_back(tag + ".OnText:" + text); }
    void OnPlace(Place place) {
        journal.push_back(tag + ".OnPlace:" + std::to_string(static_cast<int>(place)));
    }
    // The callback runs after this listener's own entry is written, so its entry comes directly
    // after that one in the journal.
    void OnWarning(bool isBoss, Callback callback) {
        journal.push_back(tag + ".OnWarning:" + (isBoss ? "boss" : "wave"));
        callback();
    }
    void OnExp(std::int32_t exp, std::int32_t before, std::int32_t after) {
        journal.push_back(tag + ".OnExp:" + std::to_string(exp) + "," + std::to_string(before) + "," +
                          std::to_string(after));
    }
    // Virtual, unlike Ping(), so that the tests can name one override through either class.
    virtual void Show() { journal.push_back(tag + ".Show"); }
};

struct DerivedRecorder : Recorder {
    void Show() override { journal.push_back(tag + ".DerivedShow"); }
    // Hides the base's operation of that name rather than overriding it.
    void Ping() { journal.push_back(tag + ".DerivedPing"); }
};

void FreePing() {
    journal.push_back("free.Ping");
}
void FreePong() {
    journal.push_back("free.Pong");
}

// Subscribes on enable and unsubscribes on disable, as the game's subscribers do.
class Subscriber : public platform::Component {
public:
    void OnEnable() override { MessageSystem::StartListening(kEvent, Listener::Of(this, &Subscriber::Hear)); }
    // This listener is built anew and is not the object passed to StartListening(). Removal works
    // because equality looks at the target object and operation.
    void OnDisable() override { MessageSystem::StopListening(kEvent, Listener::Of(this, &Subscriber::Hear)); }
    void Hear() { journal.push_back("subscriber.Hear"); }
};

// Subscribes and never unsubscribes.
class Forgetful : public platform::Component {
public:
    void OnCreate() override { MessageSystem::StartListening(kEvent, Listener::Of(this, &Forgetful::Hear)); }
    void Hear() { journal.push_back("forgetful.Hear"); }
};

// A popup's shape: the concrete popup subscribes its own override, the base unsubscribes its operation.
class PopupLike : public platform::Component {
public:
    virtual void Show() { journal.push_back("popup.Show"); }
    // Names the base operation although the subscription named the override. On a ConcretePopup
    // both lead to the same function, so the two listeners are equal and the removal succeeds.
    void OnDisable() override { MessageSystem::StopListening(kEvent, Listener::Of(this, &PopupLike::Show)); }
};
class ConcretePopup : public PopupLike {
public:
    void Show() override { journal.push_back("concrete.Show"); }
    void OnCreate() override {
        MessageSystem::StartListening(kEvent, Listener::Of(this, &ConcretePopup::Show));
    }
};

class MessageSystemTest : public testing_support::EngineFixture {
protected:
    // The journal is a global that outlives the fixture, so entries from an earlier test must be
    // dropped here.
    MessageSystemTest() { journal.clear(); }
    Recorder a{"a"};
    Recorder b{"b"};
};

using Journal = std::vector<std::string>;

TEST_F(MessageSystemTest, ATriggerWithoutListenersIsLostAndCreatesNoEntry) {
    MessageSystem::TriggerEvent(kEvent);
    MessageSystem::TriggerEvent(kIntEvent, 1);
    MessageSystem::StopListening(kEvent, Listener::Of(&a, &Recorder::Ping));
    EXPECT_EQ(MessageSystem::ListenerCount(kEvent), std::nullopt);
    EXPECT_EQ(MessageSystem::ListenerCount(kIntEvent), std::nullopt);
    EXPECT_TRUE(journal.empty());
}

TEST_F(MessageSystemTest, TheEntryStaysWithAnEmptyListAfterItsLastListenerLeaves) {
    MessageSystem::StartListening(kEvent, Listener::Of(&a, &Recorder::Ping));
    MessageSystem::StopListening(kEvent, Listener::Of(&a, &Recorder::Ping));
    EXPECT_EQ(MessageSystem::ListenerCount(kEvent), 0u);
    MessageSystem::TriggerEvent(kEvent);
    EXPECT_TRUE(journal.empty());
}

TEST_F(MessageSystemTest, ListenersRunInSubscriptionOrderAndDuplicatesRunEachTime) {
    MessageSystem::StartListening(kEvent, Listener::Of(&a, &Recorder::Ping));
    MessageSystem::StartListening(kEvent, Listener::Of(&b, &Recorder::Ping));
    MessageSystem::StartListening(kEvent, Listener::Of(&a, &Recorder::Ping));
    MessageSystem::TriggerEvent(kEvent);
    EXPECT_EQ(journal, (Journal{"a.Ping", "b.Ping", "a.Ping"}));
}

TEST_F(MessageSystemTest, StopListeningRemovesTheLastEqualListenerOnly) {
    MessageSystem::StartListening(kEvent, Listener::Of(&a, &Recorder::Ping));
    MessageSystem::StartListening(kEvent, Listener::Of(&b, &Recorder::Ping));
    MessageSystem::StartListening(kEvent, Listener::Of(&a, &Recorder::Ping));
    // The list is a, b, a. Removing the last match leaves a, b; removing the first would leave b,
    // a, and the journal order would show it.
    MessageSystem::StopListening(kEvent, Listener::Of(&a, &Recorder::Ping));
    MessageSystem::TriggerEvent(kEvent);
    EXPECT_EQ(journal, (Journal{"a.Ping", "b.Ping"}));
}

TEST_F(MessageSystemTest, StopListeningOfAnAbsentListenerLeavesTheListAsItWas) {
    MessageSystem::StartListening(kEvent, Listener::Of(&a, &Recorder::Ping));
    MessageSystem::StopListening(kEvent, Listener::Of(&b, &Recorder::Ping));
    MessageSystem::StopListening(kEvent, Listener::Of(&a, &Recorder::Pong));
    EXPECT_EQ(MessageSystem::ListenerCount(kEvent), 1u);
}

TEST_F(MessageSystemTest, ListenersAreEqualWhenTheyNameTheSameObjectAndOperation) {
    DerivedRecorder derived;
    // The same object seen through its base type, so the table can compare listeners built from
    // different static types.
    Recorder& base = derived;
    struct Case {
        const char* what;
        game::framework::MessageListener<> first, second;
        bool equal;
    };
    // Show() is virtual, so naming it through either class reaches the derived version and the
    // listeners are equal. Ping() is merely hidden, so the two names are different functions and
    // the listeners differ even on one object.
    const std::vector<Case> cases = {
        {"built afresh", Listener::Of(&a, &Recorder::Ping), Listener::Of(&a, &Recorder::Ping), true},
        {"another object", Listener::Of(&a, &Recorder::Ping), Listener::Of(&b, &Recorder::Ping), false},
        {"another operation", Listener::Of(&a, &Recorder::Ping), Listener::Of(&a, &Recorder::Pong), false},
        {"the object through its base", Listener::Of(&derived, &Recorder::Show),
         Listener::Of(&base, &Recorder::Show), true},
        {"an override named through its class and through the base",
         Listener::Of(&derived, &DerivedRecorder::Show), Listener::Of(&base, &Recorder::Show), true},
        {"the base's operation on another object", Listener::Of(&derived, &DerivedRecorder::Show),
         Listener::Of(&a, &Recorder::Show), false},
        {"a function hiding the base's", Listener::Of(&derived, &DerivedRecorder::Ping),
         Listener::Of(&base, &Recorder::Ping), false},
        {"free function built afresh", Listener::Of(&FreePing), Listener::Of(&FreePing), true},
        {"another free function", Listener::Of(&FreePing), Listener::Of(&FreePong), false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.first == c.second, c.equal) << c.what;
}

TEST_F(MessageSystemTest, AVirtualOperationRunsTheObjectsOwnOverride) {
    DerivedRecorder derived;
    derived.tag = "d";
    MessageSystem::StartListening(kEvent, Listener::Of(&derived, &Recorder::Show));
    MessageSystem::TriggerEvent(kEvent);
    EXPECT_EQ(journal, (Journal{"d.DerivedShow"}));
}

TEST_F(MessageSystemTest, ArgumentsConvertToTheEventsTypes) {
    MessageSystem::StartListening(MessageKey::Popup::ShowBottomNotifyPopup,
                                  Listener::Of(&a, &Recorder::OnText));
    MessageSystem::StartListening(MessageKey::ProgressBooster::ShowShieldProgress,
                                  Listener::Of(&a, &Recorder::OnFloat));
    MessageSystem::StartListening(MessageKey::GameUI::ShowWarningPanel,
                                  Listener::Of(&a, &Recorder::OnWarning));
    MessageSystem::StartListening(MessageKey::Player::PlayerUpdateExp, Listener::Of(&a, &Recorder::OnExp));

    MessageSystem::TriggerEvent(MessageKey::Popup::ShowBottomNotifyPopup, "Not enough coin");
    MessageSystem::TriggerEvent(MessageKey::ProgressBooster::ShowShieldProgress, 10.0f);
    MessageSystem::TriggerEvent(MessageKey::GameUI::ShowWarningPanel, true,
                                [] { journal.push_back("callback"); });
    MessageSystem::TriggerEvent(MessageKey::Player::PlayerUpdateExp, 10, 20, 30);

    EXPECT_EQ(journal, (Journal{"a.OnText:Not enough coin", "a.OnFloat:10.000000", "a.OnWarning:boss",
                                "callback", "a.OnExp:10,20,30"}));
}

// Wrong argument types fail to build (tests/framework/compile_fail). What is left at run time is a
// second event of a name and its number of arguments with other types: its triggers and listeners
// would never meet those of the first, so debug builds stop at its trigger, unsubscription or
// subscription, and release builds log it and keep both events' listeners.
TEST_F(MessageSystemTest, AnotherSignatureUnderANameAndItsNumberOfArgumentsIsAWiringMistake) {
    constexpr Event<std::int32_t> placeAsNumber{"Test.PlaceEvent"};
    constexpr Event<std::string> placeAsText{"Test.PlaceEvent"};
    MessageSystem::StartListening(kPlaceEvent, Listener::Of(&a, &Recorder::OnPlace));

    EXPECT_DEBUG_DEATH(MessageSystem::TriggerEvent(placeAsNumber, 3), "never meet");
    EXPECT_DEBUG_DEATH(MessageSystem::StopListening(placeAsNumber, Listener::Of(&a, &Recorder::OnInt)),
                       "never meet");
    EXPECT_DEBUG_DEATH(MessageSystem::StartListening(placeAsText, Listener::Of(&b, &Recorder::OnText)),
                       "never meet");

    MessageSystem::TriggerEvent(kPlaceEvent, Place::Field);
    EXPECT_EQ(journal, (Journal{"a.OnPlace:3"}));
    EXPECT_EQ(MessageSystem::ListenerCount(kPlaceEvent), 1u);
}

TEST_F(MessageSystemTest, TheSameNameInTwoAritiesNamesTwoSeparateEvents) {
    MessageSystem::StartListening(kEvent, Listener::Of(&a, &Recorder::Ping));
    MessageSystem::StartListening(kIntEvent, Listener::Of(&b, &Recorder::OnInt));
    MessageSystem::TriggerEvent(kEvent);
    MessageSystem::TriggerEvent(kIntEvent, 7);
    EXPECT_EQ(journal, (Journal{"a.Ping", "b.OnInt:7"}));
}

// Changes the bus from inside a dispatch.
struct Meddler {
    // Must be set before either subscription method runs. Fail() does not use it, so the failure
    // test leaves it null.
    Recorder* other = nullptr;
    void SubscribeOther() {
        journal.push_back("meddler.Subscribe");
        MessageSystem::StartListening(kEvent, Listener::Of(other, &Recorder::Ping));
    }
    void UnsubscribeOther() {
        journal.push_back("meddler.Unsubscribe");
        MessageSystem::StopListening(kEvent, Listener::Of(other, &Recorder::Ping));
    }
    void Fail() {
        journal.push_back("meddler.Fail");
        throw std::runtime_error("listener failed");
    }
};

TEST_F(MessageSystemTest, AListenerAddedDuringADispatchRunsFromTheNextTriggerOn) {
    Meddler meddler{&b};
    MessageSystem::StartListening(kEvent, Listener::Of(&meddler, &Meddler::SubscribeOther));
    MessageSystem::TriggerEvent(kEvent);
    EXPECT_EQ(journal, (Journal{"meddler.Subscribe"}));
    journal.clear();
    MessageSystem::TriggerEvent(kEvent);
    // The meddler subscribes b again during this second dispatch, so b is now listed twice, but
    // only the copy added by the first trigger runs here.
    EXPECT_EQ(journal, (Journal{"meddler.Subscribe", "b.Ping"}));
}

TEST_F(MessageSystemTest, AListenerRemovedDuringADispatchStillRunsInThatDispatch) {
    Meddler meddler{&b};
    MessageSystem::StartListening(kEvent, Listener::Of(&meddler, &Meddler::UnsubscribeOther));
    // b comes after the meddler, so it has already been unsubscribed when its turn arrives. It
    // still runs, because the dispatch keeps to the listeners it started with.
    MessageSystem::StartListening(kEvent, Listener::Of(&b, &Recorder::Ping));
    MessageSystem::TriggerEvent(kEvent);
    EXPECT_EQ(journal, (Journal{"meddler.Unsubscribe", "b.Ping"}));
    journal.clear();
    // b is gone by now, and the meddler's repeated removal finds nothing to remove and changes
    // nothing.
    MessageSystem::TriggerEvent(kEvent);
    EXPECT_EQ(journal, (Journal{"meddler.Unsubscribe"}));
}

TEST_F(MessageSystemTest, AFailingListenerEndsTheDispatchAndTheFailureReachesTheTrigger) {
    Meddler meddler;
    MessageSystem::StartListening(kEvent, Listener::Of(&a, &Recorder::Ping));
    MessageSystem::StartListening(kEvent, Listener::Of(&meddler, &Meddler::Fail));
    MessageSystem::StartListening(kEvent, Listener::Of(&b, &Recorder::Ping));
    EXPECT_THROW(MessageSystem::TriggerEvent(kEvent), std::runtime_error);
    EXPECT_EQ(journal, (Journal{"a.Ping", "meddler.Fail"}));
    EXPECT_EQ(MessageSystem::ListenerCount(kEvent), 3u);
}

TEST_F(MessageSystemTest, AComponentThatUnsubscribesWhenDisabledHearsNothingAfterwards) {
    auto* object = platform::GameObject::Create("Subscriber");
    object->AddComponent<Subscriber>();
    MessageSystem::TriggerEvent(kEvent);
    object->SetActive(false);
    MessageSystem::TriggerEvent(kEvent);
    EXPECT_EQ(journal, (Journal{"subscriber.Hear"}));
    EXPECT_EQ(MessageSystem::ListenerCount(kEvent), 0u);
}

TEST_F(MessageSystemTest, AnOverrideSubscribedByItsClassLeavesWhenTheBaseUnsubscribes) {
    auto* object = platform::GameObject::Create("Popup");
    object->AddComponent<ConcretePopup>();
    MessageSystem::TriggerEvent(kEvent);
    object->SetActive(false);
    MessageSystem::TriggerEvent(kEvent);
    EXPECT_EQ(journal, (Journal{"concrete.Show"}));
    EXPECT_EQ(MessageSystem::ListenerCount(kEvent), 0u);
}

TEST_F(MessageSystemTest, ADestroyedComponentIsNeverCalledEvenIfItForgotToUnsubscribe) {
    auto* object = platform::GameObject::Create("Forgetful");
    object->AddComponent<Forgetful>();
    MessageSystem::TriggerEvent(kEvent);
    platform::GameObject::Destroy(object);
    // A frame runs between Destroy() and the next trigger, so the test says nothing about a
    // trigger in the same frame. The component makes no StopListening() call, so the bus itself
    // has to pass over the listener of a destroyed component.
    Step();
    MessageSystem::TriggerEvent(kEvent);
    EXPECT_EQ(journal, (Journal{"forgetful.Hear"}));
}

TEST_F(MessageSystemTest, EveryOperationIsCaughtOffTheMainThread) {
    testing_support::ExpectCaughtOffMainThread({
        {"StartListening",
         [this] { MessageSystem::StartListening(kEvent, Listener::Of(&a, &Recorder::Ping)); }},
        {"StopListening",
         [this] { MessageSystem::StopListening(kEvent, Listener::Of(&a, &Recorder::Ping)); }},
        {"TriggerEvent", [] { MessageSystem::TriggerEvent(kEvent); }},
        {"ListenerCount", [] { (void)MessageSystem::ListenerCount(kEvent); }},
        {"Reset", [] { MessageSystem::Reset(); }},
    });
}

}  // namespace
