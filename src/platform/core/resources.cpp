#include "platform/core/resources.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/core/assert.h"
#include "platform/core/engine_reset.h"



namespace platform {
namespace {
struct Store {
    std::map<std::string, Resources::Factory, std::less<>> registered;
    std::map<std::string, Resources::FileLoader, std::less<>> fileLoaders;
    std::filesystem::path assetsRoot = LE_ASSETS_DIR;
};

Store& TheStore() {
    static Store store;
    return store;
}

bool IsTextExtension(std::string_view ext) { return ext == ".csv" || ext == ".json" || ext == ".txt"; }

std::shared_ptr<Asset> LoadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    std::ostringstream text;
    text << in.rdbuf();
    return std::make_shared<TextAsset>(text.str(), file.string());
}

std::shared_ptr<Asset> DecodeFile(const std::filesystem::path& file) {
    const std::string ext = file.extension().string();
    if (IsTextExtension(ext)) return LoadText(file);
    auto& loaders = TheStore().fileLoaders;
    if (auto it = loaders.find(ext); it != loaders.end()) return it->second(file);
    return nullptr;
}

// Asset paths never climb out of the assets folder, whatever a caller passes.
bool IsSafeRelativePath(std::string_view path) {
    const std::filesystem::path p(path);
    if (p.is_absolute()) return false;
    return std::none_of(p.begin(), p.end(), [](const std::filesystem::path& part) { return part == ".."; });
}

std::string WithoutExtension(const std::filesystem::path& relative) {
    std::filesystem::path p = relative;
    p.replace_extension();
    return p.generic_string();
}

bool IsUnderFolder(std::string_view path, std::string_view folder) {
    std::string prefix(folder);
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    return prefix.empty() || path.substr(0, prefix.size()) == prefix;
}
}  // namespace

void Resources::Register(std::string path, Factory factory) {
    LE_ASSERT_MAIN_THREAD();
    TheStore().registered[std::move(path)] = std::move(factory);
}

void Resources::SetAssetsRoot(std::filesystem::path root) {
    LE_ASSERT_MAIN_THREAD();
    TheStore().assetsRoot = std::move(root);
}

const std::filesystem::path& Resources::AssetsRoot() {
    LE_ASSERT_MAIN_THREAD();
    return TheStore().assetsRoot;
}

void Resources::RegisterFileLoader(std::string extension, FileLoader loader) {
    LE_ASSERT_MAIN_THREAD();
    TheStore().fileLoaders[std::move(extension)] = std::move(loader);
}

std::shared_ptr<Asset> Resources::LoadAsset(std::string_view path) {
    LE_ASSERT_MAIN_THREAD();
    auto& store = TheStore();
    if (auto it = store.registered.find(path); it != store.registered.end()) return it->second();
    return LoadFileAsset(path);
}

std::shared_ptr<Asset> Resources::LoadFileAsset(std::string_view path) {
    LE_ASSERT_MAIN_THREAD();
    auto& store = TheStore();
    if (path.empty() || !IsSafeRelativePath(path)) return nullptr;

    const std::filesystem::path base = store.assetsRoot / std::filesystem::path(path);
    std::error_code ec;
    const auto folder = base.parent_path();
    if (!std::filesystem::is_directory(folder, ec)) return nullptr;
    // The first file (by name) whose stem is the asset's name.
    std::vector<std::filesystem::path> candidates;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().stem() == base.filename()) candidates.push_back(entry.path());
    std::sort(candidates.begin(), candidates.end());
    for (const auto& file : candidates)
        if (auto asset = DecodeFile(file)) return asset;
    return nullptr;
}

std::vector<std::shared_ptr<Asset>> Resources::LoadAllAssets(std::string_view folder) {
    LE_ASSERT_MAIN_THREAD();
    auto& store = TheStore();
    std::map<std::string, std::shared_ptr<Asset>> byPath;
    for (const auto& [path, factory] : store.registered)
        if (IsUnderFolder(path, folder))
            if (auto asset = factory()) byPath.emplace(path, std::move(asset));

    if (IsSafeRelativePath(folder)) {
        const auto root = store.assetsRoot / std::filesystem::path(folder);
        std::error_code ec;
        if (std::filesystem::is_directory(root, ec)) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(root, ec)) {
                if (!entry.is_regular_file()) continue;
                const auto key = WithoutExtension(std::filesystem::relative(entry.path(), store.assetsRoot));
                if (byPath.contains(key)) continue;
                if (auto asset = DecodeFile(entry.path())) byPath.emplace(key, std::move(asset));
            }
        }
    }
    std::vector<std::shared_ptr<Asset>> all;
    all.reserve(byPath.size());
    for (auto& [path, asset] : byPath) all.push_back(std::move(asset));
    return all;
}

void Resources::ClearRegistrations() {
    LE_ASSERT_MAIN_THREAD();
    TheStore().registered.clear();
    TheStore().assetsRoot = LE_ASSETS_DIR;
}

const ResetRegistration kReset{ResetStage::ClearState, &Resources::ClearRegistrations};

}  // namespace platform
