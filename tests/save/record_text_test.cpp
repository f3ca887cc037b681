#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/storage/player_prefs.h"
#include "platform/storage/sqlite_settings_store.h"
#include "save/key_utils.h"
#include "save/player_country_data.h"
#include "save/player_save_load_data.h"
#include "save/setting_save_load_data.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace {

using game::save::KeyUtils;
using platform::PlayerPrefs;

// Constructs the loader of `key` and describes what it read: the coins, the country's value, or
// the music, sound and vibration switches as three digits.
std::string LoadWith(const char* key) {
    static const std::map<std::string, std::function<std::string()>> loaders = {
        {KeyUtils::PlayerData, [] { return std::to_string(game::save::PlayerSaveLoadData().GetCoins()); }},
        {KeyUtils::PlayerCountry,
         [] { return std::to_string(static_cast<int>(game::save::PlayerCountryData().GetCountry())); }},
        {KeyUtils::SettingData,
         [] {
             const game::save::SettingSaveLoadData settings;
             return std::to_string(settings.GetMusic()) + std::to_string(settings.GetSound()) +
                    std::to_string(settings.GetVibra());
         }},
    };
    return loaders.at(key)();
}

struct LoadCase {
    const char* name;
    const char* key;
    std::optional<std::string> stored;  // none: the key is absent
    std::string loaded;                 // what the loader reads (see LoadWith)
    std::string storedAfter;            // the text under the key after loading
    bool warns = false;
};
void PrintTo(const LoadCase& c, std::ostream* out) {
    *out << c.name;
}

constexpr const char* kCoins = KeyUtils::PlayerData;
constexpr const char* kSettings = KeyUtils::SettingData;
constexpr const char* kCountry = KeyUtils::PlayerCountry;
const std::string kNewCoins = R"({"0":0})";
const std::string kNewSettings = R"({"0":true,"1":true,"2":true})";
const std::string kNewCountry = R"({"0":0})";

class RecordLoading : public ::testing::TestWithParam<LoadCase> {
protected:
    void SetUp() override { PlayerPrefs::UseMemoryStore(); }
};

const char* BackupKeyOf(const char* key) {
    static const std::map<std::string, const char*> backups = {
        {KeyUtils::PlayerData, KeyUtils::PlayerDataBackup},
        {KeyUtils::SettingData, KeyUtils::SettingDataBackup},
        {KeyUtils::PlayerCountry, KeyUtils::PlayerCountryBackup}};
    return backups.at(key);
}

// An unusable text warns and is kept under the backup key; anything else leaves no backup.
TEST_P(RecordLoading, ReadsTheStoredTextOrStartsANewRecord) {
    const LoadCase& c = GetParam();
    if (c.stored) PlayerPrefs::SetString(c.key, *c.stored);
    testing_support::LogCapture log;
    EXPECT_EQ(LoadWith(c.key), c.loaded);
    EXPECT_EQ(PlayerPrefs::GetString(c.key, "<absent>"), c.storedAfter);
    EXPECT_EQ(log.AtLeast(spdlog::level::warn).size(), c.warns ? 1u : 0u);
    EXPECT_EQ(PlayerPrefs::GetString(BackupKeyOf(c.key), "<absent>"), c.warns ? *c.stored : "<absent>");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordLoading,
    ::testing::Values(
        // A first run, and what counts as one.
        LoadCase{"CoinsAbsent", kCoins, std::nullopt, "0", kNewCoins},
        LoadCase{"CoinsEmpty", kCoins, "", "0", kNewCoins},
        LoadCase{"CoinsNull", kCoins, "null", "0", kNewCoins},
        LoadCase{"SettingsAbsent", kSettings, std::nullopt, "111", kNewSettings},
        LoadCase{"SettingsNull", kSettings, "null", "111", kNewSettings},
        LoadCase{"CountryAbsent", kCountry, std::nullopt, "0", kNewCountry},
        // A stored record is used as it is and not written again; missing members read as a bare
        // record class has them, unknown members (field names among them) are ignored.
        LoadCase{"CoinsStored", kCoins, R"({"0":120})", "120", R"({"0":120})"},
        LoadCase{"CoinsUnderFieldName", kCoins, R"({"coins":50})", "0", R"({"coins":50})"},
        LoadCase{"CoinsWithUnknownMember", kCoins, R"({"0":7,"1":"x"})", "7", R"({"0":7,"1":"x"})"},
        LoadCase{"SettingsStored", kSettings, R"({"0":true,"1":false,"2":true})", "101",
                 R"({"0":true,"1":false,"2":true})"},
        LoadCase{"SettingsEmptyObject", kSettings, "{}", "000", "{}"},
        LoadCase{"SettingsPartial", kSettings, R"({"2":true})", "001", R"({"2":true})"},
        LoadCase{"SettingsUnderFieldNames", kSettings, R"({"isMusicOn":true})", "000",
                 R"({"isMusicOn":true})"},
        LoadCase{"CountryStored", kCountry, R"({"0":4})", "4", R"({"0":4})"},
        LoadCase{"CountryLastFlag", kCountry, R"({"0":20})", "20", R"({"0":20})"},
        // An unusable text is replaced by a new record, with a warning.
        LoadCase{"CoinsNotJson", kCoins, "coins: 120", "0", kNewCoins, true},
        LoadCase{"CoinsCutShort", kCoins, R"({"0":12)", "0", kNewCoins, true},
        LoadCase{"CoinsWithTextAfterANul", kCoins, std::string("{\"0\":120}\0{\"0\":9}", 17), "0", kNewCoins,
                 true},
        LoadCase{"CoinsAsText", kCoins, R"({"0":"120"})", "0", kNewCoins, true},
        LoadCase{"CoinsFractional", kCoins, R"({"0":1.5})", "0", kNewCoins, true},
        LoadCase{"CoinsBeyond32Bits", kCoins, R"({"0":2147483648})", "0", kNewCoins, true},
        LoadCase{"CoinsBelow32Bits", kCoins, R"({"0":-2147483649})", "0", kNewCoins, true},
        LoadCase{"CoinsNegative", kCoins, R"({"0":-5})", "0", kNewCoins, true},
        LoadCase{"CoinsMostNegative", kCoins, R"({"0":-2147483648})", "0", kNewCoins, true},
        LoadCase{"CoinsNotAnObject", kCoins, "[120]", "0", kNewCoins, true},
        // Copying a value recurses once per level: a deep one is refused before it is built.
        LoadCase{"CoinsNestedDeep", kCoins,
                 R"({"0":1,"x":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}", "0",
                 kNewCoins, true},
        LoadCase{"CoinsBareNumber", kCoins, "120", "0", kNewCoins, true},
        LoadCase{"SettingsNumberForSwitch", kSettings, R"({"0":1,"1":true,"2":true})", "111", kNewSettings,
                 true},
        LoadCase{"SettingsTrailingComma", kSettings, R"({"0":false,})", "111", kNewSettings, true},
        LoadCase{"CountryWithoutFlag", kCountry, R"({"0":21})", "0", kNewCountry, true},
        LoadCase{"CountryNegative", kCountry, R"({"0":-1})", "0", kNewCountry, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Written by another program, or an older game: a number where the text belongs.
TEST(RecordLoadingTypes, ARecordKeyHoldingANumberIsKeptAsABackupAndReplaced) {
    const std::vector<platform::SettingsStore::Value> numbers = {
        120, 1.5f, std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
    for (const auto& number : numbers) {
        PlayerPrefs::UseMemoryStore();
        PlayerPrefs::SetValue(KeyUtils::PlayerData, number);
        testing_support::LogCapture log;
        EXPECT_EQ(game::save::PlayerSaveLoadData().GetCoins(), 0);
        EXPECT_EQ(PlayerPrefs::GetString(KeyUtils::PlayerData), kNewCoins);
        EXPECT_EQ(PlayerPrefs::GetValue(KeyUtils::PlayerDataBackup), number);
        EXPECT_EQ(log.AtLeast(spdlog::level::warn).size(), 1u);
    }
}

// Numbers another program stored that no type of the store holds: backed up, as its text, before the
// fresh record replaces them.
TEST(RecordLoadingTypes, ANumberBeyondTheStoresTypesIsBackedUpToo) {
    const testing_support::TempFolder folder;
    const std::filesystem::path file = folder.Path() / platform::kSettingsFileName;
    for (const auto& [stored, kept] :
         {std::pair{"1.5e300", "1.5e+300"}, std::pair{"4611686018427387904", "4611686018427387904"}}) {
        SCOPED_TRACE(stored);
        std::filesystem::remove(file);
        {
            SQLite::Database other(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            other.exec("CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID");
            other.exec(fmt::format("INSERT INTO settings VALUES ('{}', {})", KeyUtils::PlayerData, stored));
        }
        PlayerPrefs::Install(platform::OpenSqliteSettingsStore(file));
        testing_support::LogCapture log;
        EXPECT_EQ(game::save::PlayerSaveLoadData().GetCoins(), 0);
        EXPECT_EQ(PlayerPrefs::GetString(KeyUtils::PlayerData), kNewCoins);
        EXPECT_EQ(PlayerPrefs::GetValue(KeyUtils::PlayerDataBackup),
                  platform::SettingsStore::Value(std::string(kept)));
        EXPECT_EQ(log.AtLeast(spdlog::level::warn).size(), 1u);
        PlayerPrefs::UseMemoryStore();
    }
}

TEST(RecordLoadingTypes, ASecondUnusableTextReplacesTheBackupAndSaysSo) {
    PlayerPrefs::UseMemoryStore();
    PlayerPrefs::SetString(KeyUtils::SettingData, "first");
    game::save::SettingSaveLoadData();
    PlayerPrefs::SetString(KeyUtils::SettingData, "second");
    testing_support::LogCapture log;
    game::save::SettingSaveLoadData();
    EXPECT_EQ(PlayerPrefs::GetString(KeyUtils::SettingDataBackup), "second");
    const auto warnings = log.AtLeast(spdlog::level::warn);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("replacing an older backup"), std::string::npos) << warnings[0];
}

}  // namespace
