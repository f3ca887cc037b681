#include "platform/storage/player_prefs.h"

#include <gtest/gtest.h>

#include "platform/storage/memory_settings_store.h"
#include "platform/storage/paths.h"
#include "platform/storage/sqlite_settings_store.h"
#include "support/main_thread_contract.h"
#include "support/temp_folder.h"

namespace {

using platform::PlayerPrefs;

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::UseMemoryStore(); }
    void TearDown() override {
        PlayerPrefs::UseMemoryStore();
        platform::Paths::SetDataDirOverride({});
    }
};

TEST_F(PlayerPrefsTest, AbsentOrMistypedKeysReadTheirDefault) {
    PlayerPrefs::SetString("KeyUtils.PlayerData", "{}");
    PlayerPrefs::SetInt("Rate", 1);

    EXPECT_EQ(PlayerPrefs::GetInt("TutorialEnable"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("TutorialEnable", 3), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("TroasCache"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetFloat("TroasCache", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("KeyUtils.PlayerName"), "");
    EXPECT_EQ(PlayerPrefs::GetString("KeyUtils.PlayerName", "You"), "You");
    EXPECT_EQ(PlayerPrefs::GetInt("KeyUtils.PlayerData", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("Rate", "none"), "none");
    EXPECT_TRUE(PlayerPrefs::HasKey("Rate"));
    EXPECT_FALSE(PlayerPrefs::HasKey("TutorialEnable"));
}

TEST_F(PlayerPrefsTest, CallsGoToTheInstalledStore) {
    PlayerPrefs::SetInt("Rate", 1);
    PlayerPrefs::UseMemoryStore();
    EXPECT_FALSE(PlayerPrefs::HasKey("Rate"));

    auto store = std::make_unique<platform::MemorySettingsStore>();
    store->SetFloat("TroasCache", 2.5f);
    PlayerPrefs::Install(std::move(store));
    EXPECT_EQ(PlayerPrefs::GetFloat("TroasCache"), 2.5f);

    PlayerPrefs::Install(nullptr);
    EXPECT_FALSE(PlayerPrefs::HasKey("TroasCache"));
    PlayerPrefs::SetInt("Rate", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Rate"), 1);
}

TEST_F(PlayerPrefsTest, TheDefaultStoreIsAFileInTheDataFolderThatOutlivesARestart) {
    testing_support::TempFolder data;
    platform::Paths::SetDataDirOverride(data.Path());
    PlayerPrefs::OpenDefault();
    PlayerPrefs::SetInt("TutorialEnable", 1);
    EXPECT_TRUE(std::filesystem::exists(data.Path() / platform::kSettingsFileName));

    PlayerPrefs::UseMemoryStore();  // closes the file, as quitting does
    PlayerPrefs::OpenDefault();
    EXPECT_EQ(PlayerPrefs::GetInt("TutorialEnable"), 1);
}

TEST_F(PlayerPrefsTest, EveryOperationIsCaughtOffTheMainThread) {
    testing_support::ExpectCaughtOffMainThread({
        {"GetInt", [] { (void)PlayerPrefs::GetInt("Rate"); }},
        {"SetInt", [] { PlayerPrefs::SetInt("Rate", 1); }},
        {"GetFloat", [] { (void)PlayerPrefs::GetFloat("TroasCache"); }},
        {"SetFloat", [] { PlayerPrefs::SetFloat("TroasCache", 1); }},
        {"GetString", [] { (void)PlayerPrefs::GetString("Name"); }},
        {"SetString", [] { PlayerPrefs::SetString("Name", "a"); }},
        {"HasKey", [] { (void)PlayerPrefs::HasKey("Rate"); }},
        {"GetValue", [] { (void)PlayerPrefs::GetValue("Rate"); }},
        {"SetValue", [] { PlayerPrefs::SetValue("Rate", 2); }},
        {"Keys", [] { (void)PlayerPrefs::Keys(); }},
        {"IsSaved", [] { (void)PlayerPrefs::IsSaved("Rate"); }},
        {"Install", [] { PlayerPrefs::Install(nullptr); }},
        {"UseMemoryStore", [] { PlayerPrefs::UseMemoryStore(); }},
    });
}

}  // namespace
