#include "save/stored_flag.h"

#include <gtest/gtest.h>

#include "platform/storage/paths.h"
#include "platform/storage/player_prefs.h"
#include "save/key_utils.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace {

using game::save::KeyUtils;
using game::save::StoredFlag;
using platform::PlayerPrefs;

class StoredFlagTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::UseMemoryStore(); }
    // Leaves the store that the restart test opened and then clears the folder override, so that
    // neither carries over into the next test. The temporary folder object is already destroyed by
    // the time this runs.
    void TearDown() override {
        PlayerPrefs::UseMemoryStore();
        platform::Paths::SetDataDirOverride({});
    }
};

TEST_F(StoredFlagTest, OnlyTheInteger1CountsAsSet) {
    testing_support::LogCapture reads;
    EXPECT_FALSE(StoredFlag::IsSet(KeyUtils::Rate));
    // These integers read as unset without a warning. The float 1.0 and the text 1 used further
    // down are unset too, but each adds a warning, hence the count of two.
    for (int value : {0, 2, -1}) {
        PlayerPrefs::SetInt(KeyUtils::Rate, value);
        EXPECT_FALSE(StoredFlag::IsSet(KeyUtils::Rate)) << value;
    }
    EXPECT_TRUE(reads.AtLeast(spdlog::level::warn).empty()) << "any integer is a flag's own type";
    PlayerPrefs::SetFloat(KeyUtils::Rate, 1.0f);
    EXPECT_FALSE(StoredFlag::IsSet(KeyUtils::Rate));
    PlayerPrefs::SetString(KeyUtils::Rate, "1");
    EXPECT_FALSE(StoredFlag::IsSet(KeyUtils::Rate));
    EXPECT_EQ(reads.AtLeast(spdlog::level::warn).size(), 2u) << "a flag of another type says so";

    // A second capture separates what Set logs from the two warnings before it. The key still
    // holds the text 1 here, so Set has a value of the wrong type to replace.
    testing_support::LogCapture log;
    StoredFlag::Set(KeyUtils::Rate);
    EXPECT_TRUE(StoredFlag::IsSet(KeyUtils::Rate));
    EXPECT_EQ(PlayerPrefs::GetInt(KeyUtils::Rate), 1);
    // The read above warned already; replacing the text is the mend, said at info.
    EXPECT_TRUE(log.AtLeast(spdlog::level::warn).empty());
    const auto said = log.AtLeast(spdlog::level::info);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("replaced by 1"), std::string::npos) << said[0];
}

TEST_F(StoredFlagTest, ADismissedTutorialStaysDismissedAfterARestart) {
    testing_support::TempFolder data;
    // The override must come before OpenDefault, or the store would open in the real data folder.
    platform::Paths::SetDataDirOverride(data.Path());
    PlayerPrefs::OpenDefault();
    EXPECT_FALSE(StoredFlag::IsSet(KeyUtils::TutorialEnable));  // a fresh installation shows it
    StoredFlag::Set(KeyUtils::TutorialEnable);

    // Stands in for the restart: the opened store is given up for a memory store, so after
    // reopening the flag can come only from what was written to the folder.
    PlayerPrefs::UseMemoryStore();
    PlayerPrefs::OpenDefault();
    EXPECT_TRUE(StoredFlag::IsSet(KeyUtils::TutorialEnable));
}

}  // namespace
