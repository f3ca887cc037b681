#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "platform/storage/player_prefs.h"
#include "save/key_utils.h"
#include "save/player_country_data.h"
#include "save/player_save_load_data.h"
#include "save/setting_save_load_data.h"
#include "support/log_capture.h"

namespace {

using game::save::KeyUtils;
using platform::PlayerPrefs;

class RecordChanges : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::UseMemoryStore(); }
    static void StoreCoins(long long coins) {
        PlayerPrefs::SetString(KeyUtils::PlayerData, "{\"0\":" + std::to_string(coins) + "}");
    }
};

// The loader has to be constructed after StoreCoins, because construction is when it reads. The
// log capture starts after that, so only warnings from UpdateCoin are counted.
TEST_F(RecordChanges, UpdateCoinAddsAndSavesAtOnce) {
    struct Case {
        // 64 bits wide so that the sum start + change in the last check cannot overflow: INT_MAX -
        // 1 + 5 is 2147483651, which no int holds.
        long long start;
        int change;
        long long expected;
    };
    // Below 0 the balance would be unusable at the next load: it stops at 0, with a warning.
    for (const Case& c : {Case{100, -30, 70}, Case{0, -5, 0}, Case{3, -5, 0}, Case{0, INT_MIN, 0},
                          Case{0, 0, 0}, Case{INT_MAX - 1, 5, INT_MAX}}) {
        StoreCoins(c.start);
        game::save::PlayerSaveLoadData coins;
        testing_support::LogCapture log;
        coins.UpdateCoin(c.change);
        EXPECT_EQ(coins.GetCoins(), c.expected) << c.start << " + " << c.change;
        EXPECT_EQ(PlayerPrefs::GetString(KeyUtils::PlayerData), "{\"0\":" + std::to_string(c.expected) + "}");
        // A warning belongs only to sums below 0: 3 - 5 gives -2, so the balance becomes 0 and the
        // log is not empty. Stopping at INT_MAX is silent, since that sum is positive.
        EXPECT_EQ(log.AtLeast(spdlog::level::warn).empty(), c.start + c.change >= 0)
            << c.start << " + " << c.change;
    }
}

TEST_F(RecordChanges, ANewLoaderSeesTheLatestSave) {
    // Each temporary loader is gone at the end of its statement, so the second can reach 40 only
    // by reading the 20 that the first one stored.
    game::save::PlayerSaveLoadData().UpdateCoin(20);
    game::save::PlayerSaveLoadData().UpdateCoin(20);
    EXPECT_EQ(game::save::PlayerSaveLoadData().GetCoins(), 40);

    game::save::PlayerCountryData().SetCountry(game::save::Country::GERMANY);
    EXPECT_EQ(PlayerPrefs::GetString(KeyUtils::PlayerCountry), R"({"0":4})");
    EXPECT_EQ(game::save::PlayerCountryData().GetCountry(), game::save::Country::GERMANY);
}

TEST_F(RecordChanges, EachSwitchSavesTheWholeRecord) {
    struct Case {
        std::function<void(game::save::SettingSaveLoadData&)> change;
        const char* stored;
    };
    for (const Case& c : {
             Case{[](auto& s) { s.SetMusic(false); }, R"({"0":false,"1":true,"2":true})"},
             Case{[](auto& s) { s.SetSound(false); }, R"({"0":true,"1":false,"2":true})"},
             Case{[](auto& s) { s.SetVibra(false); }, R"({"0":true,"1":true,"2":false})"},
         }) {
        // Without a new store, the second case would load the record with music off that the first
        // case saved, and its expected text would not match. From an empty store all three
        // switches start as true.
        PlayerPrefs::UseMemoryStore();
        game::save::SettingSaveLoadData settings;
        c.change(settings);
        EXPECT_EQ(PlayerPrefs::GetString(KeyUtils::SettingData), c.stored);
    }
}

// Both loaders read before either writes, so both start from true, true, true. The second then
// saves its own whole copy, in which music is still on, and the first loader's change is lost from
// the store.
TEST_F(RecordChanges, OfTwoLoadersAliveTogetherTheLastWriterWins) {
    game::save::SettingSaveLoadData first;
    game::save::SettingSaveLoadData second;
    first.SetMusic(false);
    second.SetSound(false);
    EXPECT_EQ(PlayerPrefs::GetString(KeyUtils::SettingData), R"({"0":true,"1":false,"2":true})");
    EXPECT_FALSE(first.GetMusic());  // each keeps its own copy
}

}  // namespace
