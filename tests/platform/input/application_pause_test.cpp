#include "platform/input/application_pause.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "support/engine_fixture.h"

namespace {

using platform::ApplicationPause;
using Source = ApplicationPause::Source;

class PauseListener : public platform::Component {
public:
    std::vector<bool> heard;
    void OnApplicationPause(bool paused) override { heard.push_back(paused); }
};

class ApplicationPauseTest : public testing_support::EngineFixture {
protected:
    PauseListener* listener = platform::GameObject::Create("Listener")->AddComponent<PauseListener>();
};

TEST_F(ApplicationPauseTest, ComponentsHearThePauseWhenTheFirstHolderTakesItAndTheResumeWhenTheLastLetsGo) {
    struct Case {
        const char* name;
        std::vector<std::pair<Source, bool>> changes;
        std::vector<bool> heard;
    };
    const std::vector<Case> cases{
        {"the window alone", {{Source::Window, true}, {Source::Window, false}}, {true, false}},
        {"the window comes back while the sheet is up",
         {{Source::ShareSheet, true}, {Source::Window, true}, {Source::Window, false}, {Source::ShareSheet, false}},
         {true, false}},
        {"the sheet closes while the window is away",
         {{Source::Window, true}, {Source::ShareSheet, true}, {Source::ShareSheet, false}, {Source::Window, false}},
         {true, false}},
        {"a holder repeating itself", {{Source::Window, true}, {Source::Window, true}, {Source::Window, false}},
         {true, false}},
        {"letting go of what was never held", {{Source::ShareSheet, false}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        listener->heard.clear();
        for (const auto& [source, paused] : c.changes) ApplicationPause::Set(source, paused);
        EXPECT_EQ(listener->heard, c.heard);
        EXPECT_FALSE(ApplicationPause::paused());
    }
}

TEST_F(ApplicationPauseTest, TheWindowsNoticesFromTheBackendGoThroughTheSameHolders) {
    ApplicationPause::Set(Source::ShareSheet, true);
    backend().PostPause(true);
    backend().PostPause(false);
    Step();
    EXPECT_EQ(listener->heard, std::vector<bool>{true});
    EXPECT_TRUE(ApplicationPause::paused());
}

}  // namespace
