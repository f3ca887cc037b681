#include "platform/core/scene.h"

#include <algorithm>
#include <map>

#include "platform/core/engine_reset.h"
#include "platform/core/log.h"
#include "platform/core/memory.h"
#include "platform/core/object.h"
#include "platform/time/time.h"
#include "platform/core/world.h"

namespace platform {
namespace {

constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";
constexpr const char* kDefaultSceneName = "Untitled";

struct PendingOperation {
    enum class Kind { Load, Unload } kind;
    std::string name;
    std::shared_ptr<AsyncOperation> operation;
    int requestedFrame;
};

struct State {
    std::map<std::string, SceneManager::Description, std::less<>> descriptions;
    std::vector<std::unique_ptr<Scene>> scenes;
    std::unique_ptr<Scene> persistent = std::make_unique<Scene>(kPersistentSceneName);
    Scene* active = nullptr;
    Scene* first = nullptr;
    Scene* building = nullptr;
    std::vector<PendingOperation> pending;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

Scene* SceneManager::Build(std::string_view name) {
    auto& s = S();
    auto it = s.descriptions.find(name);
    s.scenes.push_back(std::make_unique<Scene>(std::string(name)));
    Scene* scene = s.scenes.back().get();
    Scene* outer = std::exchange(s.building, scene);
    {
        BuildScope build;
        it->second(*scene);
    }
    s.building = outer;
    scene->loaded_ = true;
    LogInfo("scene '{}' loaded", scene->name());
    return scene;
}

void SceneManager::DestroyScene(Scene* scene) {
    auto& s = S();
    // Roots are destroyed one by one; hooks that run meanwhile still see the scene.
    while (!scene->roots_.empty()) {
        std::unique_ptr<GameObject> root = std::move(scene->roots_.back());
        scene->roots_.pop_back();
        World::DestroyNow(std::move(root));
    }
    if (s.active == scene) s.active = s.first;
    std::erase_if(s.scenes, [&](const auto& owned) { return owned.get() == scene; });
}

Scene::Scene(std::string name) : name_(std::move(name)) {}
Scene::~Scene() = default;

void SceneManager::Register(std::string name, Description description) {
    S().descriptions[std::move(name)] = std::move(description);
}

bool SceneManager::IsRegistered(std::string_view name) { return S().descriptions.contains(name); }

void SceneManager::ClearRegistrations() { S().descriptions.clear(); }

Scene* SceneManager::LoadFirstScene(std::string_view name) {
    if (!IsRegistered(name)) {
        LogError("Scene '{}' is not registered", name);
        return nullptr;
    }
    Scene* scene = Build(name);
    S().first = scene;
    S().active = scene;
    return scene;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    if (!IsRegistered(name)) {
        LogError("Scene '{}' couldn't be loaded because it is not registered", name);
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    S().pending.push_back({PendingOperation::Kind::Load, std::string(name), operation, Time::frameCount()});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    Scene* scene = GetSceneByName(name);
    if (!scene || scene == S().first) {
        LogWarning("Scene '{}' cannot be unloaded: {}", name, scene ? "it is the first scene" : "it is not loaded");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    S().pending.push_back({PendingOperation::Kind::Unload, std::string(name), operation, Time::frameCount()});
    return operation;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (auto& scene : S().scenes)
        if (scene->name() == name) return scene.get();
    return nullptr;
}

Scene* SceneManager::GetActiveScene() { return S().active; }

void SceneManager::SetActiveScene(Scene* scene) {
    if (scene) S().active = scene;
}

std::vector<Scene*> SceneManager::LoadedScenes() {
    std::vector<Scene*> loaded;
    for (auto& scene : S().scenes) loaded.push_back(scene.get());
    return loaded;
}

std::size_t SceneManager::LoadedSceneCount() { return S().scenes.size(); }

Scene* SceneManager::LoadedScene(std::size_t index) { return S().scenes.at(index).get(); }

Scene* SceneManager::PersistentScene() { return S().persistent.get(); }

Scene* SceneManager::TargetForNewRoots() {
    auto& s = S();
    if (s.building) return s.building;
    if (!s.active) {
        s.scenes.push_back(std::make_unique<Scene>(kDefaultSceneName));
        s.active = s.scenes.back().get();
        s.active->loaded_ = true;
    }
    return s.active;
}

void SceneManager::AdvanceOperations() {
    auto& s = S();
    // Operations asked for in this frame complete at a later one.
    std::vector<PendingOperation> due;
    std::erase_if(s.pending, [&](PendingOperation& p) {
        if (p.requestedFrame >= Time::frameCount()) return false;
        due.push_back(std::move(p));
        return true;
    });
    for (auto& p : due) {
        if (p.kind == PendingOperation::Kind::Load) {
            Build(p.name);
        } else if (Scene* scene = GetSceneByName(p.name)) {
            DestroyScene(scene);
            // A scene's objects are thousands of small blocks freed at once, and the allocator
            // keeps their pages: the next scene would start on a heap full of holes, and every
            // picture or burst of the scenes after it would raise the peak memory a little more.
            ReclaimMemory();
            LogInfo("scene '{}' unloaded", p.name);
        }
        p.operation->done_ = true;
    }
}

void SceneManager::Reset() {
    auto& s = S();
    s.pending.clear();
    while (!s.scenes.empty()) DestroyScene(s.scenes.back().get());
    while (!s.persistent->roots_.empty()) {
        std::unique_ptr<GameObject> root = std::move(s.persistent->roots_.back());
        s.persistent->roots_.pop_back();
        World::DestroyNow(std::move(root));
    }
    s.active = s.first = s.building = nullptr;
}

const ResetRegistration kReset{ResetStage::ClearState, &SceneManager::ClearRegistrations};

}  // namespace platform
