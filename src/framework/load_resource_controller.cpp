#include "framework/load_resource_controller.h"

#include "platform/core/assert.h"
#include "platform/core/engine_reset.h"

namespace game::framework {
namespace {
// Created empty on first use and cleared only by the engine reset: what is loaded stays for the life of
// the application.
LoadResourceController::ResourceCache& ResourceCacheStorage() {
    static LoadResourceController::ResourceCache cache;
    return cache;
}

LoadResourceController::ResourcesCache& ResourcesCacheStorage() {
    static LoadResourceController::ResourcesCache cache;
    return cache;
}
}  // namespace

std::string LoadResourceController::FullPath(std::string_view path, std::string_view fileName) {
    std::string full(path);
    if (fileName == kNoFileName || fileName.empty()) return full;
    // The slash is added only between two non-empty parts: an empty path with "a" gives "a", not
    // "/a".
    if (!full.empty() && full.back() != '/') full += '/';
    full += fileName;
    return full;
}

const LoadResourceController::ResourceCache& LoadResourceController::resourceCache() {
    LE_ASSERT_MAIN_THREAD();
    return ResourceCacheStorage();
}

const LoadResourceController::ResourcesCache& LoadResourceController::resourcesCache() {
    LE_ASSERT_MAIN_THREAD();
    return ResourcesCacheStorage();
}

const std::shared_ptr<platform::Asset>& LoadResourceController::CachedAsset(const std::string& fullPath,
                                                                            AssetLoader load) {
    LE_ASSERT_MAIN_THREAD();
    auto& cache = ResourceCacheStorage();
    auto it = cache.find(fullPath);
    if (it == cache.end()) it = cache.emplace(fullPath, load(fullPath)).first;
    return it->second;
}

const LoadResourceController::CachedFolder& LoadResourceController::CachedFolderAssets(
    const std::string& fullPath, std::type_index type, FolderLoader load) {
    LE_ASSERT_MAIN_THREAD();
    auto& cache = ResourcesCacheStorage();
    auto it = cache.find(fullPath);
    if (it == cache.end()) it = cache.emplace(fullPath, CachedFolder{type, load(fullPath)}).first;
    return it->second;
}

std::shared_ptr<platform::ObjectTemplate> LoadResourceController::GetEffect(std::string_view nameEffect) {
    return LoadFromResource<platform::ObjectTemplate>(std::string(PathUtils::effect) +
                                                      std::string(nameEffect));
}

std::shared_ptr<platform::ObjectTemplate> LoadResourceController::GetBooster(std::string_view nameBooster) {
    return LoadFromResource<platform::ObjectTemplate>(std::string(PathUtils::booster) +
                                                      std::string(nameBooster));
}

std::shared_ptr<platform::Sprite> LoadResourceController::GetAvatarPlayerIcon(int id) {
    // The number is appended without padding, so id 3 ends the path in "lv_3".
    return LoadFromResource<platform::Sprite>(std::string(PathUtils::avatarPlayer) + std::to_string(id));
}

const platform::ResetRegistration kReset{platform::ResetStage::ClearState, [] {
    ResourceCacheStorage().clear();
    ResourcesCacheStorage().clear();
}};

}  // namespace game::framework
