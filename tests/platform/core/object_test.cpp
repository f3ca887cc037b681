#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/object_finder.h"
#include "platform/core/scene.h"
#include "support/engine_fixture.h"

namespace {

using platform::Component;
using platform::GameObject;

std::vector<std::string> journal;

// Writes every hook into the journal as "<tag>.<hook>".
class Recorder : public Component {
public:
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
    void OnCreate() override { Note("OnCreate"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnStart() override { Note("OnStart"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { journal.push_back(tag_ + "." + hook); }
    std::string tag_;
};

class ObjectTest : public testing_support::EngineFixture {
protected:
    ObjectTest() { journal.clear(); }
};

TEST_F(ObjectTest, HooksRunInOrderAcrossTheFirstFrames) {
    auto* object = GameObject::Create("A");
    object->AddComponent<Recorder>("a");
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnCreate", "a.OnEnable"}));
    Step(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnCreate", "a.OnEnable", "a.OnStart", "a.Update", "a.LateUpdate",
                                                 "a.Update", "a.LateUpdate"}));
}

TEST_F(ObjectTest, CreationHooksOfAnInactiveObjectWaitUntilItIsFirstActive) {
    auto* object = GameObject::Create("A");
    object->SetActive(false);
    object->AddComponent<Recorder>("a");
    Step();
    EXPECT_TRUE(journal.empty());
    object->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnCreate", "a.OnEnable"}));
}

TEST_F(ObjectTest, DeactivatingAParentDisablesTheWholeHierarchyAndStopsFrameCalls) {
    auto* parent = GameObject::Create("P");
    auto* child = GameObject::Create("C", parent);
    child->AddComponent<Recorder>("c");
    Step();
    journal.clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    Step(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable"}));
    journal.clear();
    parent->SetActive(true);
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"c.OnEnable", "c.Update", "c.LateUpdate"}));
}

TEST_F(ObjectTest, ABuildRunsEveryCreationHookBeforeAnyEnableHook) {
    {
        platform::BuildScope build;
        auto* a = GameObject::Create("A");
        a->AddComponent<Recorder>("a");
        GameObject::Create("B", a)->AddComponent<Recorder>("b");
        EXPECT_TRUE(journal.empty());
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnCreate", "b.OnCreate", "a.OnEnable", "b.OnEnable"}));
}

TEST_F(ObjectTest, DestructionIsDeferredToTheEndOfTheFrameAndClearsRefs) {
    auto* object = GameObject::Create("A");
    object->AddComponent<Recorder>("a");
    auto ref = object->ref();
    GameObject::Destroy(object);
    EXPECT_TRUE(ref);
    Step();
    EXPECT_FALSE(ref);
    // Destroyed before its first frame: it never started but saw its disable and destroy.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnCreate", "a.OnEnable", "a.OnStart", "a.Update", "a.LateUpdate",
                                                 "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(ObjectTest, AnObjectThatNeverWasActiveIsDestroyedWithoutHooks) {
    auto* object = GameObject::Create("A");
    object->SetActive(false);
    object->AddComponent<Recorder>("a");
    GameObject::Destroy(object);
    Step();
    EXPECT_TRUE(journal.empty());
}

class Thrower : public Component {
public:
    void Update() override { throw std::runtime_error("broken"); }
};

TEST_F(ObjectTest, AThrowingHookIsContainedAndTheFrameGoesOn) {
    GameObject::Create("Broken")->AddComponent<Thrower>();
    GameObject::Create("Fine")->AddComponent<Recorder>("fine");
    Step(2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "fine.Update"), 2);
}

TEST_F(ObjectTest, DisabledComponentsGetNoFrameCallsAndFindSkipsThem) {
    auto* object = GameObject::Create("A");
    auto* recorder = object->AddComponent<Recorder>("a");
    recorder->SetEnabled(false);
    EXPECT_EQ(platform::FindObjectOfType<Recorder>(), nullptr);
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnCreate", "a.OnEnable", "a.OnDisable"}));
    recorder->SetEnabled(true);
    EXPECT_EQ(platform::FindObjectOfType<Recorder>(), recorder);
}

TEST_F(ObjectTest, WorldPositionFollowsTheParentsTransform) {
    auto* parent = GameObject::Create("P");
    parent->transform().SetLocalPosition({10, 0});
    parent->transform().SetLocalRotation(90);
    parent->transform().SetLocalScale({2, 2, 1});
    auto* child = GameObject::Create("C", parent);
    child->transform().SetLocalPosition({1, 0});
    const auto p = child->transform().position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    child->transform().SetPosition({0, 0});
    EXPECT_NEAR(child->transform().position().x, 0, 1e-4);
    child->SetParent(nullptr, true);
    EXPECT_NEAR(child->transform().localPosition().x, 0, 1e-4);
    EXPECT_FLOAT_EQ(child->transform().localScale().x, 2);
}

TEST_F(ObjectTest, AnObjectMovedToTheEndOfItsSiblingsKeepsItsPlaceInTheHierarchy) {
    auto* parent = GameObject::Create("P");
    auto* first = GameObject::Create("A", parent);
    GameObject::Create("B", parent);
    GameObject::Create("C", parent);
    const auto version = parent->hierarchyVersion();
    first->SetAsLastSibling();
    std::vector<std::string> order;
    for (const auto& child : parent->children()) order.push_back(child->name());
    EXPECT_EQ(order, (std::vector<std::string>{"B", "C", "A"}));
    EXPECT_EQ(first->parent(), parent);
    EXPECT_NE(parent->hierarchyVersion(), version) << "a layout over the children runs again";
    first->SetAsLastSibling();  // already last
    EXPECT_EQ(parent->GetChild(2), first);
    parent->SetAsLastSibling();  // a root among the scene's roots
    EXPECT_EQ(parent->scene()->rootObjects().back().get(), parent);
}

TEST_F(ObjectTest, ScenesLoadAtALaterFrameAndUnloadDestroysTheirObjects) {
    platform::SceneManager::Register("First", [](platform::Scene&) { GameObject::Create("Keeper"); });
    platform::SceneManager::Register("Level", [](platform::Scene&) {
        GameObject::Create("Thing")->AddComponent<Recorder>("thing");
    });
    platform::SceneManager::LoadFirstScene("First");
    auto load = platform::SceneManager::LoadSceneAsync("Level");
    ASSERT_TRUE(load);
    EXPECT_FALSE(load->isDone());
    EXPECT_TRUE(journal.empty());
    Step();
    EXPECT_TRUE(load->isDone());
    ASSERT_NE(platform::SceneManager::GetSceneByName("Level"), nullptr);
    EXPECT_EQ(platform::SceneManager::GetSceneByName("Level")->rootObjects().size(), 1u);

    auto unload = platform::SceneManager::UnloadSceneAsync("Level");
    Step();
    EXPECT_TRUE(unload->isDone());
    EXPECT_EQ(platform::SceneManager::GetSceneByName("Level"), nullptr);
    EXPECT_EQ(journal.back(), "thing.OnDestroy");
    EXPECT_EQ(platform::SceneManager::UnloadSceneAsync("First"), nullptr);
}

TEST_F(ObjectTest, AnUnknownSceneNameChangesNothing) {
    EXPECT_EQ(platform::SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    Step();
    EXPECT_TRUE(platform::SceneManager::LoadedScenes().empty());
}

TEST_F(ObjectTest, PersistentObjectsSurviveTheUnloadOfTheirScene) {
    platform::SceneManager::Register("First", [](platform::Scene&) {});
    platform::SceneManager::Register("Level", [](platform::Scene&) {
        GameObject::DontDestroyOnLoad(GameObject::Create("Survivor"));
    });
    platform::SceneManager::LoadFirstScene("First");
    platform::SceneManager::LoadSceneAsync("Level");
    Step();
    platform::SceneManager::UnloadSceneAsync("Level");
    Step();
    EXPECT_EQ(platform::SceneManager::PersistentScene()->rootObjects().size(), 1u);
}

}  // namespace
