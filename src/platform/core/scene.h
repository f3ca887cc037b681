#pragma once
// Scenes by name. A scene description (registered by content) builds the scene's objects.
// Loading is additive and asynchronous in form: LoadSceneAsync returns an operation that is
// polled; the scene is built at the scene step of a later frame and the operation reports done
// from then on. Unloading destroys the scene's objects at that step too. The first scene is
// permanent, and objects marked with DontDestroyOnLoad survive every load and unload.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }
    const std::vector<std::unique_ptr<GameObject>>& rootObjects() const { return roots_; }

private:
    friend class SceneManager;
    friend class GameObject;
    friend class World;
    std::string name_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

// Polled by the caller until isDone.
class AsyncOperation {
public:
    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : 0.0f; }

private:
    friend class SceneManager;
    bool done_ = false;
};

class SceneManager {
public:
    using Description = std::function<void(Scene&)>;

    // Content registers each scene's description by name.
    static void Register(std::string name, Description description);
    static bool IsRegistered(std::string_view name);
    static void ClearRegistrations();

    // Builds the permanent first scene at once and makes it active.
    static Scene* LoadFirstScene(std::string_view name);
    // None (and an error logged) for an unknown name; loading a scene that is already loaded
    // adds another copy, as additive loading does.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    // None (and a warning) when no such scene is loaded or it is the first scene.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

    static Scene* GetSceneByName(std::string_view name);
    static Scene* GetActiveScene();
    static void SetActiveScene(Scene* scene);
    static std::vector<Scene*> LoadedScenes();
    // The same one by one, without making a list (walks that may run every frame).
    static std::size_t LoadedSceneCount();
    static Scene* LoadedScene(std::size_t index);
    // The scene of objects marked DontDestroyOnLoad.
    static Scene* PersistentScene();

    // Engine only: where an object made with no parent goes (the scene being built, else the
    // active scene; a default scene is made when none is loaded).
    static Scene* TargetForNewRoots();
    // Engine only: advances pending loads and unloads (frame step 3).
    static void AdvanceOperations();
    static void Reset();

private:
    static Scene* Build(std::string_view name);
    static void DestroyScene(Scene* scene);
};

}  // namespace platform
