#include "framework/load_resource_controller.h"

#include <gtest/gtest.h>

#include <functional>

#include "rules/game_level_datas.h"
#include "support/main_thread_contract.h"

namespace {

using game::framework::LoadResourceController;
using game::rules::BoosterType;
using platform::Asset;
using platform::Resources;

// Enumerations and an asset shaped like those other subsystems own.
namespace owned_elsewhere {
enum class MonsterType { Monster, Boss };
// The overload shares a namespace with its enum, so an unqualified call inside a template can find
// it by argument-dependent lookup. The same holds for the overloads below.
std::string_view ToString(MonsterType type) {
    return type == MonsterType::Boss ? "Boss" : "Monster";
}
enum class SoundUI { SFX_UI_BUTTON };
// The name is in upper case while the expected path is in lower case, so SFX_UI_BUTTON has to end
// up as sfx_ui_button. Monster names keep their case.
std::string_view ToString(SoundUI) {
    return "SFX_UI_BUTTON";
}
enum class SoundGamePlay { SFX_GAMEPLAY_EAT };
std::string_view ToString(SoundGamePlay) {
    return "SFX_GAMEPLAY_EAT";
}
enum class MusicType { M_BACKGROUND = 1 };
std::string_view ToString(MusicType) {
    return "M_BACKGROUND";
}
class RankViewDatas : public Asset {};
}  // namespace owned_elsewhere

// A new sprite is made on each call, so equal pointers in a test mean one shared asset and not two
// similar ones.
std::shared_ptr<platform::Sprite> MakeSprite() {
    return std::make_shared<platform::Sprite>(std::make_shared<platform::Image>(1, 1));
}
// The tests only load the template and compare its pointer with null, so its build function can
// return nullptr.
std::shared_ptr<platform::ObjectTemplate> MakeTemplate() {
    return std::make_shared<platform::ObjectTemplate>("test", [](platform::GameObject*) { return nullptr; });
}

// Caches live for the whole process, so every test uses paths of its own.
class LoadResourceControllerTest : public ::testing::Test {
protected:
    // Only the registrations are reset here. A path cached by an earlier test would still answer
    // from the cache, without calling a factory registered later.
    void SetUp() override { Resources::ClearRegistrations(); }

    // Registers `make` at `path` and returns the number of times the store has called it.
    static std::shared_ptr<int> RegisterCounted(const std::string& path,
                                                std::function<std::shared_ptr<Asset>()> make) {
        auto reads = std::make_shared<int>(0);
        // The counter is captured as a shared pointer by value, so the stored factory and the test
        // see the same count and neither depends on this function's locals.
        Resources::Register(path, [reads, make = std::move(make)] {
            ++*reads;
            return make();
        });
        return reads;
    }
    static std::shared_ptr<int> RegisterCountedSprite(const std::string& path) {
        return RegisterCounted(path, MakeSprite);
    }
    // Looks for the key and not for a usable asset, so a path whose cached answer is null still
    // counts as cached.
    static bool IsCached(const std::string& path) {
        return LoadResourceController::resourceCache().contains(path);
    }
};

TEST_F(LoadResourceControllerTest, AccessorsReadTheirAssetFamilyPaths) {
    struct Case {
        std::string path;
        std::function<std::shared_ptr<Asset>()> make;
        std::function<std::shared_ptr<Asset>()> load;
    };
    const auto sprite = MakeSprite;
    const auto objectTemplate = MakeTemplate;
    const auto clip = [] { return std::make_shared<platform::AudioClip>(std::vector<float>{0.0f}, 1, 44100); };
    using namespace owned_elsewhere;
    // Each row pairs the literal path with the accessor call that should produce it; for example,
    // level 7 gives Icons/Player/lv_7.
    const std::vector<Case> cases = {
        {"Icons/Booster/ShieldBooster", sprite,
         [] { return LoadResourceController::GetIconBooster(BoosterType::ShieldBooster); }},
        {"Icons/Booster/MaxLevelBooster", sprite,
         [] { return LoadResourceController::GetIconBooster(BoosterType::MaxLevelBooster); }},
        {"Icons/Player/lv_7", sprite, [] { return LoadResourceController::GetAvatarPlayerIcon(7); }},
        {"Effects/KillEffect", objectTemplate,
         [] { return LoadResourceController::GetEffect("KillEffect"); }},
        {"Boosters/Chest", objectTemplate, [] { return LoadResourceController::GetBooster("Chest"); }},
        {"Monsters/Boss", objectTemplate,
         [] { return LoadResourceController::GetMonster(MonsterType::Boss); }},
        {"Audio/SoundUI/sfx_ui_button", clip,
         [] { return LoadResourceController::GetSoundUI(SoundUI::SFX_UI_BUTTON); }},
        {"Audio/SoundGamePlay/sfx_gameplay_eat", clip,
         [] { return LoadResourceController::GetSoundGamePlay(SoundGamePlay::SFX_GAMEPLAY_EAT); }},
        {"Audio/Music/m_background", clip,
         [] { return LoadResourceController::GetMusic(MusicType::M_BACKGROUND); }},
        {"Gameplay/GameLevelDatas", [] { return std::make_shared<game::rules::GameLevelDatas>(); },
         [] { return LoadResourceController::GetGameLevelDatas(); }},
        {"Rank/RankDatas", [] { return std::make_shared<RankViewDatas>(); },
         [] { return LoadResourceController::GetRankViewDatas<RankViewDatas>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto reads = RegisterCounted(c.path, c.make);
        EXPECT_NE(c.load(), nullptr);
        // One read shows that the accessor asked for exactly this path; had it built another, this
        // factory would not have been called.
        EXPECT_EQ(*reads, 1);
    }
}

TEST_F(LoadResourceControllerTest, ALoadedPathIsReadOnceAndSharedAfterwards) {
    const auto reads = RegisterCountedSprite("Icons/Booster/Chest");
    const auto first = LoadResourceController::GetIconBooster(BoosterType::Chest);
    const auto second = LoadResourceController::GetIconBooster(BoosterType::Chest);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(*reads, 1);
}

TEST_F(LoadResourceControllerTest, NoBoosterHasNoIconAndNeverAsksTheStore) {
    // The path is registered on purpose: if None were looked up like other boosters, it would find
    // a sprite. Null with zero reads shows that the accessor answers before reaching the cache or
    // the store.
    const auto reads = RegisterCountedSprite("Icons/Booster/None");
    EXPECT_EQ(LoadResourceController::GetIconBooster(BoosterType::None), nullptr);
    EXPECT_EQ(LoadResourceController::GetIconBooster(static_cast<BoosterType>(42)), nullptr);
    EXPECT_EQ(*reads, 0);
    EXPECT_FALSE(IsCached("Icons/Booster/None"));
}

TEST_F(LoadResourceControllerTest, AMissingAssetIsCachedAsNone) {
    // Two kinds of absence are covered: a registered factory that returns null, and a path with no
    // registration. Only the first can be counted, and three loads must call it once.
    const auto reads = RegisterCounted("Missing/registered", [] { return std::shared_ptr<Asset>(); });
    for (int call = 0; call < 3; ++call) {
        EXPECT_EQ(LoadResourceController::LoadFromResource<platform::TextAsset>("Missing/registered"),
                  nullptr);
        EXPECT_EQ(LoadResourceController::LoadFromResource<platform::TextAsset>("Missing/nowhere"), nullptr);
    }
    EXPECT_EQ(*reads, 1);
    EXPECT_TRUE(IsCached("Missing/nowhere"));

    // The first answer stays even when the asset appears later.
    Resources::Register("Missing/nowhere", [] { return std::make_shared<platform::TextAsset>("late"); });
    EXPECT_EQ(LoadResourceController::LoadFromResource<platform::TextAsset>("Missing/nowhere"), nullptr);
}

TEST_F(LoadResourceControllerTest, ThePathAloneKeysTheCache) {
    const auto reads =
        RegisterCounted("Mixed/text", [] { return std::make_shared<platform::TextAsset>("x"); });
    EXPECT_NE(LoadResourceController::LoadFromResource<platform::TextAsset>("Mixed/text"), nullptr);
    // The cached text is not a sprite, so this request gets null, but the entry is left alone and
    // the next load as Asset still finds it.
    EXPECT_EQ(LoadResourceController::LoadFromResource<platform::Sprite>("Mixed/text"), nullptr);
    EXPECT_NE(LoadResourceController::LoadFromResource<Asset>("Mixed/text"), nullptr);
    EXPECT_EQ(*reads, 1);

    // First asked as a sprite, the text is not one: none is what the path keeps.
    const auto otherReads =
        RegisterCounted("Mixed/first-as-sprite", [] { return std::make_shared<platform::TextAsset>("x"); });
    EXPECT_EQ(LoadResourceController::LoadFromResource<platform::Sprite>("Mixed/first-as-sprite"), nullptr);
    EXPECT_EQ(LoadResourceController::LoadFromResource<platform::TextAsset>("Mixed/first-as-sprite"),
              nullptr);
    EXPECT_EQ(*otherReads, 1);
}

TEST_F(LoadResourceControllerTest, AFileNameJoinsThePathAsAComponent) {
    struct Case {
        std::string_view path, fileName, full;
    };
    // An empty name and a single space both mean no file name, while two spaces are kept as a real
    // name. A trailing slash is not doubled, and an empty path adds no leading slash.
    for (const Case& c : std::vector<Case>{{"Dir", " ", "Dir"},
                                           {"Dir", "", "Dir"},
                                           {"Dir", "a", "Dir/a"},
                                           {"Dir/", "a", "Dir/a"},
                                           {"", "a", "a"},
                                           {"Dir", "  ", "Dir/  "}}) {
        EXPECT_EQ(LoadResourceController::FullPath(c.path, c.fileName), c.full)
            << '"' << c.path << "\" + \"" << c.fileName << '"';
    }
    const auto reads = RegisterCountedSprite("Joined/file");
    // Both spellings lead to the key Joined/file, so the second load is answered from the cache.
    EXPECT_NE(LoadResourceController::LoadFromResource<Asset>("Joined", "file"), nullptr);
    EXPECT_NE(LoadResourceController::LoadFromResource<Asset>("Joined/file"), nullptr);
    EXPECT_EQ(*reads, 1);
}

TEST_F(LoadResourceControllerTest, FoldersAreCachedByPathUnlessAskedNotTo) {
    const auto readsA = RegisterCountedSprite("Folder/a");
    const auto readsB = RegisterCountedSprite("Folder/sub/b");
    const auto first = LoadResourceController::LoadFromResources<platform::Sprite>("Folder");
    const auto second = LoadResourceController::LoadFromResources<platform::Sprite>("Folder");
    ASSERT_TRUE(first && second);
    // The second sprite lies in a subfolder, so a size of 2 shows that folder loading goes below
    // the top level.
    EXPECT_EQ(first->size(), 2u);
    EXPECT_EQ(*first, *second);
    EXPECT_EQ(*readsA, 1);
    // The cached sprites can be handed out as their base type. Asking for an unrelated type gives
    // a false result, not an empty list.
    EXPECT_EQ(LoadResourceController::LoadFromResources<Asset>("Folder")->size(), 2u);
    EXPECT_FALSE(LoadResourceController::LoadFromResources<platform::TextAsset>("Folder"));

    EXPECT_EQ(LoadResourceController::LoadFromResourcesWithNoCache<platform::Sprite>("Folder").size(), 2u);
    EXPECT_EQ(LoadResourceController::LoadFromResourcesWithNoCache<platform::Sprite>("Folder").size(), 2u);
    // One read came from the first cached load and two from the uncached loads, which neither use
    // the cached list nor spare the store.
    EXPECT_EQ(*readsB, 3);
    EXPECT_FALSE(LoadResourceController::resourcesCache().contains("Folder/sub"));
}

TEST_F(LoadResourceControllerTest, AnEmptyFolderKeepsTheTypeItWasLoadedAs) {
    const auto empty = LoadResourceController::LoadFromResources<platform::Sprite>("EmptyFolder");
    // A folder with nothing in it is still a successful load: the result is true and holds an
    // empty list.
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
    EXPECT_TRUE(LoadResourceController::LoadFromResources<platform::Sprite>("EmptyFolder"));
    // There are no elements to inspect, so this refusal can only come from an element type
    // remembered with the cached list.
    EXPECT_FALSE(LoadResourceController::LoadFromResources<platform::TextAsset>("EmptyFolder"));
}

TEST_F(LoadResourceControllerTest, LoadsAndTheCachesAreCaughtOffTheMainThread) {
    testing_support::ExpectCaughtOffMainThread({
        {"LoadFromResource", [] { (void)LoadResourceController::LoadFromResource<Asset>("Threads/One"); }},
        {"LoadFromResources", [] { (void)LoadResourceController::LoadFromResources<Asset>("Threads/All"); }},
        {"LoadFromResourcesWithNoCache",
         [] { (void)LoadResourceController::LoadFromResourcesWithNoCache<Asset>("Threads/All"); }},
        {"resourceCache", [] { (void)LoadResourceController::resourceCache(); }},
        {"resourcesCache", [] { (void)LoadResourceController::resourcesCache(); }},
    });
}

}  // namespace
