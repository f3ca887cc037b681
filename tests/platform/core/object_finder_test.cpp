#include "platform/core/object_finder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/scene.h"
#include "support/engine_fixture.h"

namespace {

using platform::Component;
using platform::GameObject;

class Tag : public Component {
public:
    explicit Tag(std::string name) : name(std::move(name)) {}
    std::string name;
};

std::vector<std::string> FoundTags() {
    std::vector<std::string> names;
    for (const Tag* tag : platform::FindObjectsOfType<Tag>()) names.push_back(tag->name);
    return names;
}

class ObjectFinderTest : public testing_support::EngineFixture {};

TEST_F(ObjectFinderTest, FindsLoadedScenesInLoadOrderThePersistentOneLastEachDepthFirst) {
    platform::SceneManager::Register(
        "First", [](platform::Scene&) { GameObject::Create("Keeper")->AddComponent<Tag>("first"); });
    platform::SceneManager::Register("Level", [](platform::Scene&) {
        GameObject* a = GameObject::Create("A");
        a->AddComponent<Tag>("a");
        GameObject::Create("A1", a)->AddComponent<Tag>("a1");
        a->AddComponent<Tag>("a second");
        GameObject::Create("B")->AddComponent<Tag>("b");
        GameObject::DontDestroyOnLoad(GameObject::Create("Survivor"));
        GameObject* off = GameObject::Create("Off");
        off->AddComponent<Tag>("inactive object");
        off->SetActive(false);
        GameObject::Create("Disabled")->AddComponent<Tag>("disabled")->SetEnabled(false);
        GameObject::Create("Going")->AddComponent<Tag>("destroyed");
    });
    platform::SceneManager::LoadFirstScene("First");
    platform::SceneManager::LoadSceneAsync("Level");
    Step();
    const auto& level = platform::SceneManager::GetSceneByName("Level")->rootObjects();
    level.front()->AddComponent<Tag>("added later");
    GameObject::Destroy(level.back().get());  // "Going": found no more once its destruction is asked for
    for (const auto& root : platform::SceneManager::PersistentScene()->rootObjects())
        if (root->name() == "Survivor") root->AddComponent<Tag>("persistent");

    EXPECT_EQ(FoundTags(),
              (std::vector<std::string>{"first", "a", "a second", "added later", "a1", "b", "persistent"}));
    ASSERT_NE(platform::FindObjectOfType<Tag>(), nullptr);
    EXPECT_EQ(platform::FindObjectOfType<Tag>()->name, "first");
}

}  // namespace
