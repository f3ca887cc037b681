#pragma once
// Cached loading of the game's assets by path. Each path is read from the resource store at most once
// per run: the first answer, none included, is kept (strongly, until the application ends) under the
// path alone, whatever type was asked for; asking a path for a type other than what it holds gives
// none. A missing asset is not an error and is not logged: each caller decides what none means.
// Main thread only; the caches take no lock.
#include <concepts>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <fmt/format.h>

#include "framework/path_utils.h"
#include "framework/string_utils.h"
#include "platform/audio/audio.h"
#include "platform/core/object_template.h"
#include "platform/core/resources.h"
#include "platform/render/sprite.h"

namespace game::rules {
class GameLevelDatas;
}  // namespace game::rules
namespace game::leaderboard {
class RankViewDatas;
}  // namespace game::leaderboard

namespace game::framework {

// An enumeration whose members name assets. Its header offers `ToString(member)` beside it (found by
// argument-dependent lookup) giving the exact, case-sensitive member name, as `BoosterType` does.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E member) {
    { ToString(member) } -> std::convertible_to<std::string_view>;
};

class LoadResourceController {
public:
    LoadResourceController() = delete;

    // The file name that means "no file name": the path is used as it stands.
    static constexpr std::string_view kNoFileName = " ";

    // One asset of type T at `path` (joined with `fileName`), cached; none when there is none.
    template <class T>
    static std::shared_ptr<T> LoadFromResource(std::string_view path,
                                               std::string_view fileName = kNoFileName);
    // Every asset of type T under the folder `path`, cached; none when the folder was first loaded as a
    // type whose assets are not T.
    template <class T>
    static std::optional<std::vector<std::shared_ptr<T>>> LoadFromResources(
        std::string_view path, std::string_view fileName = kNoFileName);
    // Every asset of type T under the folder `path`, read from the store on every call, no cache touched.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadFromResourcesWithNoCache(
        std::string_view path, std::string_view fileName = kNoFileName);

    // Typed accessors: each builds its path and loads it with no file name. Those of types that higher
    // layers define are templates, so that this header needs no more than the enumeration or the
    // asset's declaration.
    // "Icons/Booster/<member name>" (E is BoosterType); none for its None, without asking the store.
    template <NamedEnum E>
    static std::shared_ptr<platform::Sprite> GetIconBooster(E boosterType);
    // "Effects/<nameEffect>", the effect's template.
    static std::shared_ptr<platform::ObjectTemplate> GetEffect(std::string_view nameEffect);
    // "Boosters/<nameBooster>", the template that carries the booster component.
    static std::shared_ptr<platform::ObjectTemplate> GetBooster(std::string_view nameBooster);
    // "Monsters/<member name>", the template that carries the monster component.
    template <NamedEnum E>
    static std::shared_ptr<platform::ObjectTemplate> GetMonster(E monsterType);
    // "Icons/Player/lv_<id>".
    static std::shared_ptr<platform::Sprite> GetAvatarPlayerIcon(int id);
    // "Gameplay/GameLevelDatas", the level table; call it as GetGameLevelDatas().
    template <class Datas = rules::GameLevelDatas>
    static std::shared_ptr<Datas> GetGameLevelDatas();
    // "Rank/RankDatas", the leaderboard asset; call it as GetRankViewDatas().
    template <class Datas = leaderboard::RankViewDatas>
    static std::shared_ptr<Datas> GetRankViewDatas();
    // "Audio/SoundUI/<lower-cased member name>" and likewise for play sounds and music.
    template <NamedEnum E>
    static std::shared_ptr<platform::AudioClip> GetSoundUI(E soundType);
    template <NamedEnum E>
    static std::shared_ptr<platform::AudioClip> GetSoundGamePlay(E soundGamePlay);
    template <NamedEnum E>
    static std::shared_ptr<platform::AudioClip> GetMusic(E musicType);

    // `path` with `fileName` joined as a path component: "Dir" + "a" and "Dir/" + "a" give "Dir/a"; no
    // file name or an empty one leaves `path` as it is.
    static std::string FullPath(std::string_view path, std::string_view fileName);

    // What has been loaded so far, by full path.
    using ResourceCache = std::map<std::string, std::shared_ptr<platform::Asset>, std::less<>>;
    struct CachedFolder {
        std::type_index loadedAs;
        std::vector<std::shared_ptr<platform::Asset>> assets;
    };
    using ResourcesCache = std::map<std::string, CachedFolder, std::less<>>;
    static const ResourceCache& resourceCache();
    static const ResourcesCache& resourcesCache();

private:
    using AssetLoader = std::shared_ptr<platform::Asset> (*)(std::string_view path);
    using FolderLoader = std::vector<std::shared_ptr<platform::Asset>> (*)(std::string_view path);

    // The cached entry for `fullPath`, asking `load` only when there is none yet.
    static const std::shared_ptr<platform::Asset>& CachedAsset(const std::string& fullPath, AssetLoader load);
    static const CachedFolder& CachedFolderAssets(const std::string& fullPath, std::type_index type,
                                                  FolderLoader load);

    template <class T>
    static std::vector<std::shared_ptr<platform::Asset>> LoadAllAsAssets(std::string_view path) {
        auto typed = platform::Resources::LoadAll<T>(path);
        return {typed.begin(), typed.end()};
    }
    template <NamedEnum E>
    static std::string LowerCasedName(E member) {
        return ToLowerAscii(std::string_view(ToString(member)));
    }
};

template <class T>
std::shared_ptr<T> LoadResourceController::LoadFromResource(std::string_view path,
                                                            std::string_view fileName) {
    const auto& asset = CachedAsset(FullPath(path, fileName), [](std::string_view fullPath) {
        return std::static_pointer_cast<platform::Asset>(platform::Resources::Load<T>(fullPath));
    });
    return std::dynamic_pointer_cast<T>(asset);
}

template <class T>
std::optional<std::vector<std::shared_ptr<T>>> LoadResourceController::LoadFromResources(
    std::string_view path, std::string_view fileName) {
    const CachedFolder& folder = CachedFolderAssets(FullPath(path, fileName), typeid(T), &LoadAllAsAssets<T>);
    // An array loaded as another type reads as T only when every element is a T (an empty one never).
    const bool sameType = folder.loadedAs == std::type_index(typeid(T));
    if (!sameType && folder.assets.empty()) return std::nullopt;
    std::vector<std::shared_ptr<T>> typed;
    typed.reserve(folder.assets.size());
    for (const auto& asset : folder.assets) {
        auto element = std::dynamic_pointer_cast<T>(asset);
        if (!element) return std::nullopt;
        typed.push_back(std::move(element));
    }
    return typed;
}

template <class T>
std::vector<std::shared_ptr<T>> LoadResourceController::LoadFromResourcesWithNoCache(
    std::string_view path, std::string_view fileName) {
    return platform::Resources::LoadAll<T>(FullPath(path, fileName));
}

template <NamedEnum E>
std::shared_ptr<platform::ObjectTemplate> LoadResourceController::GetMonster(E monsterType) {
    return LoadFromResource<platform::ObjectTemplate>(std::string(PathUtils::monster) +
                                                      std::string(std::string_view(ToString(monsterType))));
}

template <NamedEnum E>
std::shared_ptr<platform::Sprite> LoadResourceController::GetIconBooster(E boosterType) {
    const std::string_view name = ToString(boosterType);
    if (boosterType == E::None || name.empty()) return nullptr;
    return LoadFromResource<platform::Sprite>(std::string(PathUtils::iconBooster) + std::string(name));
}

template <class Datas>
std::shared_ptr<Datas> LoadResourceController::GetGameLevelDatas() {
    return LoadFromResource<Datas>(PathUtils::gameLevelDatas);
}

template <class Datas>
std::shared_ptr<Datas> LoadResourceController::GetRankViewDatas() {
    return LoadFromResource<Datas>(PathUtils::rankViewDatas);
}

template <NamedEnum E>
std::shared_ptr<platform::AudioClip> LoadResourceController::GetSoundUI(E soundType) {
    return LoadFromResource<platform::AudioClip>(
        fmt::format(PathUtils::soundUIPath, LowerCasedName(soundType)));
}

template <NamedEnum E>
std::shared_ptr<platform::AudioClip> LoadResourceController::GetSoundGamePlay(E soundGamePlay) {
    return LoadFromResource<platform::AudioClip>(
        fmt::format(PathUtils::soundGamePlayPath, LowerCasedName(soundGamePlay)));
}

template <NamedEnum E>
std::shared_ptr<platform::AudioClip> LoadResourceController::GetMusic(E musicType) {
    return LoadFromResource<platform::AudioClip>(
        fmt::format(PathUtils::musicPath, LowerCasedName(musicType)));
}

}  // namespace game::framework
