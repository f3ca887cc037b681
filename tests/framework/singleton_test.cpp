#include "framework/singleton.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "framework/game_manager.h"
#include "platform/core/engine_reset.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"
#include "support/main_thread_contract.h"

// A manager as deep in the game's namespaces as the real ones (its own name avoids the real class).
namespace game::audio::singleton_probe {
class SoundManager : public game::framework::Singleton<SoundManager> {};
}  // namespace game::audio::singleton_probe

namespace singleton_test {

class Probe : public game::framework::Singleton<Probe> {};

// A manager whose creation hook asks for its own instance, as a manager's start-up code may.
class EagerProbe : public game::framework::Singleton<EagerProbe> {
public:
    EagerProbe* seenAtCreation = nullptr;
    // Runs while the outer Instance() call is still adding the component. The inner call must
    // therefore already find this object; otherwise it would make a second one or recurse.
    void OnCreate() override { seenAtCreation = Instance(); }
};

namespace {

using platform::GameObject;

// Counts root objects by exact name, so a child object with that name is not counted. The
// persistent scene is walked separately, and the expected counts of 1 rely on LoadedScenes() not
// listing it too.
std::size_t CountObjectsWith(const std::string& name) {
    std::size_t count = 0;
    for (auto* scene : platform::SceneManager::LoadedScenes())
        for (const auto& root : scene->rootObjects()) count += root->name() == name;
    for (const auto& root : platform::SceneManager::PersistentScene()->rootObjects())
        count += root->name() == name;
    return count;
}

using SingletonTest = testing_support::EngineFixture;

TEST_F(SingletonTest, TheFirstInstanceWithNoneInTheScenesMakesOneThatSurvivesSceneChanges) {
    Probe* made = Probe::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().name(), "Probe (Singleton)");
    EXPECT_EQ(made->gameObject().scene(), platform::SceneManager::PersistentScene());
    EXPECT_EQ(Probe::Instance(), made);
    Step();
    EXPECT_EQ(Probe::Instance(), made);
    EXPECT_EQ(CountObjectsWith("Probe (Singleton)"), 1u);
}

TEST_F(SingletonTest, AManagerAskingForItselfWhileBeingMadeGetsItself) {
    EagerProbe* made = EagerProbe::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->seenAtCreation, made);
    EXPECT_EQ(CountObjectsWith("EagerProbe (Singleton)"), 1u);
}

TEST_F(SingletonTest, AnInstancePlacedInTheScenesIsFoundAndNothingIsMade) {
    auto* placed = GameObject::Create("Managers")->AddComponent<Probe>();
    // The component sits on an object called "Managers", so a count of 0 for the generated name
    // proves that the lookup made nothing.
    EXPECT_EQ(Probe::Instance(), placed);
    EXPECT_EQ(CountObjectsWith("Probe (Singleton)"), 0u);
}

// Asks for the probe from its creation hook, as a neighbour in the same scene may.
class ProbeUser : public platform::Component {
public:
    Probe* seen = nullptr;
    void OnCreate() override { seen = Probe::Instance(); }
};

TEST_F(SingletonTest, AnInstancePlacedInTheSameBuildIsFoundByItsNeighboursCreationHooks) {
    ProbeUser* user = nullptr;
    Probe* placed = nullptr;
    {
        // Creation hooks wait until this scope closes. ProbeUser is added first, so if its hook
        // ran at once, Instance() would find no Probe and make one before the placed one existed.
        platform::BuildScope build;
        user = GameObject::Create("User")->AddComponent<ProbeUser>();
        placed = GameObject::Create("Managers")->AddComponent<Probe>();
    }
    EXPECT_EQ(user->seen, placed);
    EXPECT_EQ(CountObjectsWith("Probe (Singleton)"), 0u);
}

TEST_F(SingletonTest, AnInactiveInstanceIsNotFoundSoAnotherIsMade) {
    auto* holder = GameObject::Create("Managers");
    // Switched off before the component is added, so the Probe is inactive from the start.
    holder->SetActive(false);
    auto* asleep = holder->AddComponent<Probe>();
    Probe* found = Probe::Instance();
    EXPECT_NE(found, asleep);
    EXPECT_EQ(CountObjectsWith("Probe (Singleton)"), 1u);
}

TEST_F(SingletonTest, AfterQuitOrDestructionInstanceIsNoneWithAWarningOnEveryCall) {
    struct Case {
        const char* what;
        void (*shutDown)(Probe&);
    };
    const Case cases[] = {
        {"quit", [](Probe&) { platform::World::SendApplicationQuit(); }},
        {"destroyed", [](Probe& p) { GameObject::Destroy(&p.gameObject()); }},
    };
    for (const auto& c : cases) {
        // The previous case leaves Probe shut down, and Instance() would then return null. The
        // reset makes it available again, which the dereference on the next statement needs.
        platform::ResetEngine();
        c.shutDown(*Probe::Instance());
        Step();
        // Counted after the shutdown instead of expecting a fixed number, since the two cases need
        // not leave the same objects behind. The calls below must not change it.
        const std::size_t objects = CountObjectsWith("Probe (Singleton)");
        // Opened after the shutdown, so the two calls to Instance() below account for the expected
        // log lines.
        testing_support::LogCapture capture;
        EXPECT_EQ(Probe::Instance(), nullptr) << c.what;
        EXPECT_EQ(Probe::Instance(), nullptr) << c.what;
        const std::string warning = "[Singleton] Instance 'Probe' already destroyed. Returning null.";
        // Two calls must give two equal lines, so a warning logged just once would fail.
        EXPECT_EQ(capture.AtLeast(spdlog::level::warn), (std::vector<std::string>{warning, warning})) << c.what;
        EXPECT_EQ(CountObjectsWith("Probe (Singleton)"), objects) << c.what;
    }
}

TEST_F(SingletonTest, ManagersAreNamedWithoutAnyNamespace) {
    EXPECT_EQ(game::audio::singleton_probe::SoundManager::Instance()->gameObject().name(),
              "SoundManager (Singleton)");
    // Qualifiers inside template arguments belong to the name.
    EXPECT_EQ(game::framework::singleton_detail::FullNameOf(typeid(std::vector<Probe*>)),
              "vector<singleton_test::Probe*, std::allocator<singleton_test::Probe*> >");
}

TEST_F(SingletonTest, TheGameManagerIsNamedWithoutTheCodeNamespace) {
    EXPECT_EQ(game::framework::GameManager::Instance()->gameObject().name(), "GameManager (Singleton)");
    // Here the quit goes through the engine's own run of a frame instead of a direct
    // SendApplicationQuit(), and must shut the manager down just the same.
    engine().RequestQuit();
    engine().Run(1);
    testing_support::LogCapture capture;
    EXPECT_EQ(game::framework::GameManager::Instance(), nullptr);
    EXPECT_EQ(
        capture.AtLeast(spdlog::level::warn),
        (std::vector<std::string>{"[Singleton] Instance 'GameManager' already destroyed. Returning null."}));
}

TEST_F(SingletonTest, InstanceIsCaughtOffTheMainThread) {
    ASSERT_NE(Probe::Instance(), nullptr);
    testing_support::ExpectCaughtOffMainThread({{"Instance", [] { (void)Probe::Instance(); }}});
}

}  // namespace
}  // namespace singleton_test
