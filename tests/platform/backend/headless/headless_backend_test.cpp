#include "platform/backend/headless/headless_backend.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/input/input.h"
#include "platform/core/object.h"
#include "support/engine_fixture.h"

namespace {

using platform::Input;
using platform::Key;

class KeyWatcher : public platform::Component {
public:
    std::vector<bool> escapeDown, escapeHeld, f11Down;
    void Update() override {
        escapeDown.push_back(Input::GetKeyDown(Key::Escape));
        escapeHeld.push_back(Input::GetKey(Key::Escape));
        f11Down.push_back(Input::GetKeyDown(Key::F11));
    }
};

using HeadlessBackendTest = testing_support::EngineFixture;

TEST_F(HeadlessBackendTest, AScriptedKeyPressLastsOneFrame) {
    auto* watcher = platform::GameObject::Create("Watcher")->AddComponent<KeyWatcher>();
    Step();
    backend().QueueKeyPress(Key::Escape);
    Step(2);
    EXPECT_EQ(watcher->escapeDown, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(watcher->escapeHeld, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(watcher->f11Down, (std::vector<bool>{false, false, false}));
}

}  // namespace
